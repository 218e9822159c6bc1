#pragma once

#include <stdexcept>
#include <string>

namespace qp::verbonix {

// A file the tool cannot use. The message is the whole line the user sees after "verbonix: ":
// it names the file, the line where there is one, and the cause. Exit status 2.
class TFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A command line the tool does not understand. Exit status 2.
class TUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "file: cause".
[[noreturn]] void FailFile(const std::string& file, const std::string& cause);
// "file:line: cause".
[[noreturn]] void FailLine(const std::string& file, int line, const std::string& cause);

}  // namespace qp::verbonix
