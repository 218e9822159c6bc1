#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/forms/FormError.h"

namespace qp {

// Writes root and the components nested in it as a form description that
// ReadComponentDescription reads back: design-mode saving.
//
// Root's children are the components it owns that have no parent (HasParent() false), followed
// by those that root's GetChildren gives; what nests in a child is what its own GetChildren
// gives. Each object writes its published properties in declaration order, leaving out read-only
// ones, ordinals equal to their default, unassigned events and events bound to another object
// than root, nil references, and empty string lists and collections. An object that a property
// holds is written by dotted path (Font.Name), a string list as Items.Strings = (...), a
// collection as <item ... end>, a component as a reference by name. The definition hook's binary
// properties follow the published ones.
//
// Texts are written as UTF-8 in quotes, control characters as #nnn.
//
// Raises EFormError for what could not be read back: a reference to a component that is not
// written or has no name, a component given twice, nesting deeper than kMaxFormNesting, a float
// that is not finite, an ordinal that has no name in its type, a text that is not UTF-8.
std::string WriteComponentDescription(TComponent& root);

// A binary property's value as the writer puts it after "Name = ": up to 32 bytes as one hex
// block, more as "{" followed by lines of 32 bytes, each after indent, the last one closing the
// block.
std::string BinaryValueText(std::string_view bytes, std::string_view indent);

}  // namespace qp
