#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/forms/FormParser.h"

namespace qp::verbonix {

// A text of a form that a translator translates: a text property of a component, a line of one
// of its lists or the title of an item of one of its collections, as the form was designed.
struct TFormText {
  // The component's name; the form's class name for the form itself.
  std::string ComponentName;
  std::string PropertyName;
  // -1 for the property itself, else the line or item.
  std::int32_t SubIndex = -1;
  // The design value, in the program's code page.
  std::string Value;
  std::string ClassName;
};

// The texts of the form a description holds, in its order, that have a design value: the
// properties that hold text and the language engine translates. Names, the properties of the
// language engines themselves, nested objects' properties (a font's name) and the separators of
// menus are no texts. properties, when not empty, names the only properties offered (letter case
// ignored).
std::vector<TFormText> FormTexts(const TFormObject& tree,
                                 const std::vector<std::string>& properties);

}  // namespace qp::verbonix
