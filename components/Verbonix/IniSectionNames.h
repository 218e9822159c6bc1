#pragma once

#include <string>
#include <vector>

namespace qp {

// Appends the section names of an INI file to names, in file order, duplicates included, each
// as it stands between its brackets. A header counts at the start of a line, and as soon as its
// closing bracket is read: "[Deutsch] remark" names Deutsch, "[]" nothing, "[a][b]" a and b.
// The file is read in blocks and denied to writers meanwhile. Shows the file error and answers
// false when the file cannot be opened or read, also when it is missing.
bool ReadIniSectionNames(const std::string& fileName, std::vector<std::string>& names);

}  // namespace qp
