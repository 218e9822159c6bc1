#include "tools/verbonix/Arguments.h"

#include <algorithm>

#include "platform/system/Normalization.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {

TArguments::TArguments(const std::vector<std::string>& words,
                       const std::vector<TOptionSpec>& options) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--help" || word == "-h") {
      help_ = true;
      continue;
    }
    if (word.size() < 2 || word[0] != '-') {
      positional_.push_back(word);
      continue;
    }
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    const auto spec = std::find_if(options.begin(), options.end(),
                                   [&](const TOptionSpec& option) { return option.Name == name; });
    if (spec == options.end()) throw TUsageError("unknown option " + name);
    if (!spec->Repeatable && Has(name)) throw TUsageError(name + " is given twice");
    std::string value;
    if (spec->TakesValue) {
      if (equals != std::string::npos) {
        value = word.substr(equals + 1);
      } else if (i + 1 < words.size()) {
        value = words[++i];
      } else {
        throw TUsageError(name + " needs a value");
      }
    } else if (equals != std::string::npos) {
      throw TUsageError(name + " takes no value");
    }
    options_.emplace_back(name, std::move(value));
  }
}

bool TArguments::Has(std::string_view option) const {
  return std::any_of(options_.begin(), options_.end(),
                     [&](const auto& given) { return given.first == option; });
}

std::optional<std::string> TArguments::Value(std::string_view option) const {
  for (const auto& [name, value] : options_) {
    if (name == option) return value;
  }
  return std::nullopt;
}

std::optional<std::string> TArguments::Name(std::string_view option) const {
  std::optional<std::string> value = Value(option);
  if (value) value = NormalizeNfc(*value);
  return value;
}

std::vector<std::string> TArguments::Values(std::string_view option) const {
  std::vector<std::string> values;
  for (const auto& [name, value] : options_) {
    if (name == option) values.push_back(value);
  }
  return values;
}

}  // namespace qp::verbonix
