#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qp::verbonix {

// An option a command takes: "--json", or "--language" followed by its value.
struct TOptionSpec {
  std::string_view Name;
  bool TakesValue = false;
  bool Repeatable = false;
};

// The words of a command line after the command's own words: options (a value follows its
// option, or joins it with "=") and the positional arguments in order.
class TArguments {
 public:
  // TUsageError for an option the command does not take, a missing value or a repeated option
  // that may not be repeated. "--help" and "-h" are taken by every command.
  TArguments(const std::vector<std::string>& words, const std::vector<TOptionSpec>& options);

  const std::vector<std::string>& Positional() const { return positional_; }
  bool Has(std::string_view option) const;
  std::optional<std::string> Value(std::string_view option) const;
  std::vector<std::string> Values(std::string_view option) const;
  // The value of an option that names a language or section, composed as the tables hold their
  // names (NFC): some systems give decomposed characters on the command line.
  std::optional<std::string> Name(std::string_view option) const;
  bool WantsHelp() const { return help_; }

 private:
  std::vector<std::string> positional_;
  std::vector<std::pair<std::string, std::string>> options_;
  bool help_ = false;
};

}  // namespace qp::verbonix
