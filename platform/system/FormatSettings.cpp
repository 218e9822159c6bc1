#include "platform/system/FormatSettings.h"

#include "platform/system/Conversions.h"

namespace qp {

TFormatSettings& FormatSettings() {
  static TFormatSettings settings;
  return settings;
}

std::string SettingText(const TFormatSettings& settings, const TFormatSetting& setting) {
  if (const auto* text = std::get_if<TTextSetting>(&setting)) return settings.*(*text);
  if (const auto* number = std::get_if<TNumberSetting>(&setting))
    return IntToStr(settings.*(*number));
  return std::string(1, settings.*std::get<TSeparatorSetting>(setting));
}

std::string TimeFormat(bool leadingZero, bool twelveHour, bool withSeconds) {
  std::string format = leadingZero ? "hh:mm" : "h:mm";
  if (withSeconds) format += ":ss";
  if (twelveHour) format += " AMPM";
  return format;
}

}  // namespace qp
