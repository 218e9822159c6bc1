#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qp::verbonix {

// Runs the command that words (the program's arguments) name, printing to out and err; answers
// the exit status: 0 done, 1 check found problems, 2 a file or the command line could not be
// used, with one line on err that says why.
int Run(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace qp::verbonix
