#include "platform/ui/RegionalSettings.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/system/FormatSettings.h"
#include "platform/system/FormatSettingsIntl.h"
#include "platform/system/Profile.h"
#include "platform/system/Strings.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ws/WinIni.h"

namespace qp {
namespace {

constexpr std::size_t kFirstValueBufferSize = 256;
// A value of WIN.INI longer than this is cut here: the file is anybody's to write.
constexpr std::size_t kLongestValue = 65535;

bool& Announcing() {
  static bool announcing = false;
  return announcing;
}

// Marks the program's own announcement for as long as it lives.
class TAnnouncement {
 public:
  TAnnouncement() : wasAnnouncing_(std::exchange(Announcing(), true)) {}
  ~TAnnouncement() { Announcing() = wasAnnouncing_; }
  TAnnouncement(const TAnnouncement&) = delete;
  TAnnouncement& operator=(const TAnnouncement&) = delete;

 private:
  bool wasAnnouncing_;
};

// The whole value of key in section; nothing when the key is missing. A missing key answers the
// default, so an empty answer is asked again with a default that no empty value gives.
std::optional<std::string> WinIniValue(const std::string& section, const std::string& key) {
  std::string value = ReadWhole(
      kFirstValueBufferSize,
      [&](std::span<char> buffer) { return WinIni().ReadString(section, key, "", buffer); },
      kLongestValue + 1);
  std::array<char, 2> probe{};
  if (value.empty() && WinIni().ReadString(section, key, "?", probe) == 1) return std::nullopt;
  return value;
}

}  // namespace

void AnnounceRegionalSettings() {
  const TAnnouncement announcement;
  WinIni().BroadcastChange(kIntlSection);
}

bool IsRegionalSettingsNotice(const TMessage& message) {
  if (message.Msg != WM_WININICHANGE || Announcing()) return false;
  const auto* section = reinterpret_cast<const char*>(message.LParam);
  return section == nullptr || SameText(section, kIntlSection);
}

void ReadRegionalSettings() {
  LoadFormatSettings();
  ReadIntlValues([](const std::string& key) { return WinIniValue(kIntlSection, key); },
                 FormatSettings());
}

}  // namespace qp
