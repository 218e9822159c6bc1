/*
 * Keeps the one process-wide TFormatSettings and moves single settings to and from text through
 * pointers to members held in a variant, for code that reaches settings by key. TimeFormat builds
 * the time format strings that follow from two clock habits.
 */
#include "platform/system/FormatSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/system/Conversions.h"

namespace qp {

TFormatSettings& FormatSettings() {
  // Built on the first call as a default value, so it holds US English until something loads other
  // settings; every caller gets a reference to this one value.
  static TFormatSettings settings;
  return settings;
}

std::string SettingText(const TFormatSettings& settings, const TFormatSetting& setting) {
  if (const auto* text = std::get_if<TTextSetting>(&setting)) return settings.*(*text);
  if (const auto* number = std::get_if<TNumberSetting>(&setting))
    return IntToStr(settings.*(*number));
  return std::string((settings.*std::get<TSeparatorSetting>(setting)).Text());
}

bool SetSettingText(TFormatSettings& settings, const TFormatSetting& setting,
                    const std::string& text, std::optional<std::uint8_t> highest) {
  if (const auto* textSetting = std::get_if<TTextSetting>(&setting)) {
    settings.*(*textSetting) = text;
    return true;
  }
  if (const auto* numberSetting = std::get_if<TNumberSetting>(&setting)) {
    std::int32_t number = 0;
    // With highest given, "16" fails for a highest of 15; without it, "300" stores 44 and "-1"
    // stores 255.
    if (!TryStrToInt(text, number) || (highest && (number < 0 || number > *highest))) return false;
    settings.*(*numberSetting) = static_cast<std::uint8_t>(static_cast<std::uint32_t>(number));
    return true;
  }
  const std::optional<TCharacter> first = TCharacter::First(text);
  if (!first) return false;
  settings.*std::get<TSeparatorSetting>(setting) = *first;
  return true;
}

std::string TimeFormat(bool leadingZero, bool twelveHour, bool withSeconds) {
  std::string format = leadingZero ? "hh:mm" : "h:mm";
  if (withSeconds) format += ":ss";
  if (twelveHour) format += " AMPM";
  return format;
}

}  // namespace qp
