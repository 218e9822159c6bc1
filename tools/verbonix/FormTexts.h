#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/forms/FormParser.h"

namespace qp::verbonix {

// A text of a form that a translator translates: a text property of a component, a line of one
// of its lists or the title of an item of one of its collections, as the form was designed. The
// texts are those of the description's syntax tree, valid while it is.
struct TFormText {
  // The component's name; the form's class name for the form itself.
  std::string_view ComponentName;
  std::string_view PropertyName;
  // -1 for the property itself, else the line or item.
  std::int32_t SubIndex = -1;
  // The design value.
  std::string_view Value;
  std::string_view ClassName;
};

// The texts of the form a description holds, in its order, that have a design value: the
// properties that hold text and the language engine translates. Names, the properties of the
// language engines themselves, nested objects' properties (a font's name) and the separators of
// menus are no texts. properties, when not empty, names the only properties offered (letter case
// ignored). Each is handed to take in turn.
void ForEachFormText(const TFormObject& tree, const std::vector<std::string>& properties,
                     const std::function<void(const TFormText&)>& take);

}  // namespace qp::verbonix
