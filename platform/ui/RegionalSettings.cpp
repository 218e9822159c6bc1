#include "platform/ui/RegionalSettings.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/system/FormatSettings.h"
#include "platform/system/FormatSettingsIntl.h"
#include "platform/system/Strings.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ws/WinIni.h"

namespace qp {
namespace {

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
  ReadIntlValues([](const std::string& key) { return WinIni().ReadValue(kIntlSection, key); },
                 FormatSettings());
}

}  // namespace qp
