#include "components/Verbonix/IniSectionNames.h"

#include <optional>
#include <utility>

namespace qp {
namespace {

// The headers of a text that arrives byte by byte.
class THeaderScan {
 public:
  explicit THeaderScan(std::vector<std::string>& names) : names_(names) {}

  void Take(char byte) {
    if (byte == '\r' || byte == '\n') {
      Restart();
    } else if (atStart_) {
      atStart_ = false;
      if (byte == '[') header_.emplace();
    } else if (header_) {
      // A header needs a character between its brackets; "[]]" names "]".
      if (byte == ']' && !header_->empty()) {
        names_.push_back(std::move(*header_));
        Restart();
      } else {
        header_->push_back(byte);
      }
    }
  }

 private:
  void Restart() {
    atStart_ = true;
    header_.reset();
  }

  std::vector<std::string>& names_;
  bool atStart_ = true;
  // What follows the "[" that began the text since the last start; nothing for other texts.
  std::optional<std::string> header_;
};

}  // namespace

std::vector<std::string> IniSectionNames(std::string_view text) {
  std::vector<std::string> names;
  THeaderScan scan(names);
  for (const char byte : text)
    scan.Take(byte);
  return names;
}

}  // namespace qp
