#pragma once

#include <ostream>

#include "tools/verbonix/Arguments.h"

namespace qp::verbonix {

// The commands, each in a file of its own. They print their results to out and their notes to
// err, and answer the exit status: 0, or 1 when check found problems; files they cannot use
// raise TFileError.
int RunDump(const TArguments& arguments, std::ostream& out, std::ostream& err);
int RunConvert(const TArguments& arguments, std::ostream& out, std::ostream& err);
int RunCheck(const TArguments& arguments, std::ostream& out, std::ostream& err);
int RunPoExport(const TArguments& arguments, std::ostream& out, std::ostream& err);
int RunPoImport(const TArguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace qp::verbonix
