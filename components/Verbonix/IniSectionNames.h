#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qp {

// The section names of an INI file's text, in file order, duplicates included, each as it stands
// between its brackets. A header counts at the start of a line, and as soon as its closing
// bracket is read: "[Deutsch] remark" names Deutsch, "[]" nothing, "[a][b]" a and b.
std::vector<std::string> IniSectionNames(std::string_view text);

}  // namespace qp
