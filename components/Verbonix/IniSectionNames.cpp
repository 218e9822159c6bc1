#include "components/Verbonix/IniSectionNames.h"

#include <optional>
#include <span>
#include <utility>

#include "components/Verbonix/OpenedFile.h"
#include "components/Verbonix/Verbonix.h"

namespace qp {
namespace {

constexpr std::size_t kBlockSize = 0x10000;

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

bool ReadIniSectionNames(const std::string& fileName, std::vector<std::string>& names) {
  TOpenedFile file(fileName, TFileAccess::Read, TFileShare::DenyWrite);
  if (file.Error() != FileError::Success) {
    TVerbonix::ShowFileError(fileName, file.Error());
    return false;
  }
  THeaderScan scan(names);
  std::vector<char> block(kBlockSize);
  for (;;) {
    const TCountResult read = FileRead(file.Handle(), block.data(), block.size());
    if (read.Error != FileError::Success) {
      TVerbonix::ShowFileError(fileName, read.Error);
      return false;
    }
    if (read.Count == 0) return true;
    for (const char byte : std::span(block).first(read.Count))
      scan.Take(byte);
  }
}

}  // namespace qp
