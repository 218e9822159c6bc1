/*
 * Builds the located messages for TFileError and throws them, so neither function returns to its
 * caller.
 */
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {

void FailFile(const std::string& file, const std::string& cause) {
  throw TFileError(file + ": " + cause);
}

void FailLine(const std::string& file, int line, const std::string& cause) {
  throw TFileError(file + ":" + std::to_string(line) + ": " + cause);
}

}  // namespace qp::verbonix
