/*
 * Maps pseudo-property names onto the process-wide format settings: exact names through a table of
 * member pointers, array elements through a prefix table whose rows carry a templated accessor,
 * and one flag name. Applying and reading look a name up in the same order (exact setting, then
 * array prefix, then the flag), so a name resolves the same way in both directions.
 * WriteIntlSettings pushes the current settings to WIN.INI and announces the change.
 */
#include "components/Verbonix/LocaleSettings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "components/Verbonix/Verbonix.h"
#include "platform/system/Conversions.h"
#include "platform/system/FormatSettings.h"
#include "platform/system/FormatSettingsIntl.h"
#include "platform/ui/RegionalSettings.h"
#include "platform/ui/ws/WinIni.h"

namespace qp {
namespace {

// Pairs a name with the member pointer that SetSettingText and SettingText use.
struct TNamedSetting {
  std::string_view Name;
  TFormatSetting Setting;
};

// In the order the names are compared.
const TNamedSetting kSettings[] = {
    {"CurrencyString", &TFormatSettings::CurrencyString},
    {"CurrencyFormat", &TFormatSettings::CurrencyFormat},
    {"NegCurrFormat", &TFormatSettings::NegCurrFormat},
    {"ThousandSeparator", &TFormatSettings::ThousandSeparator},
    {"DecimalSeparator", &TFormatSettings::DecimalSeparator},
    {"CurrencyDecimals", &TFormatSettings::CurrencyDecimals},
    {"DateSeparator", &TFormatSettings::DateSeparator},
    {"ShortDateFormat", &TFormatSettings::ShortDateFormat},
    {"LongDateFormat", &TFormatSettings::LongDateFormat},
    {"TimeSeparator", &TFormatSettings::TimeSeparator},
    {"TimeAMString", &TFormatSettings::TimeAMString},
    {"TimePMString", &TFormatSettings::TimePMString},
    {"ShortTimeFormat", &TFormatSettings::ShortTimeFormat},
    {"LongTimeFormat", &TFormatSettings::LongTimeFormat},
};

// The element of a name array that number addresses, or null when it addresses none.
using TElementOf = std::string* (*)(TFormatSettings& settings, std::int32_t number);

// Names points at a member array; its type's First and Last bound the valid numbers, so with
// bounds 1 and 12 the numbers 0 and 13 give null.
template <auto Names>
std::string* ElementOf(TFormatSettings& settings, std::int32_t number) {
  auto& names = settings.*Names;
  using TNames = std::remove_reference_t<decltype(names)>;
  if (number < TNames::First || number > TNames::Last) return nullptr;
  return &names[number];
}

struct TNameArray {
  std::string_view Prefix;
  // How many characters after the prefix hold the element's number; any further ones are ignored.
  std::size_t Digits;
  TElementOf Element;
};

// Months take two digit characters so that 10 to 12 fit; days need one.
const TNameArray kNameArrays[] = {
    {"ShortMonthNames", 2, ElementOf<&TFormatSettings::ShortMonthNames>},
    {"LongMonthNames", 2, ElementOf<&TFormatSettings::LongMonthNames>},
    {"ShortDayNames", 1, ElementOf<&TFormatSettings::ShortDayNames>},
    {"LongDayNames", 1, ElementOf<&TFormatSettings::LongDayNames>},
};

constexpr std::string_view kUpdateWindowsIni = "UpdateWindowsINI";

// The first exact match in table order wins.
const TNamedSetting* FindSetting(std::string_view name) {
  for (const TNamedSetting& setting : kSettings) {
    if (setting.Name == name) return &setting;
  }
  return nullptr;
}

const TNameArray* FindNameArray(std::string_view name) {
  for (const TNameArray& array : kNameArrays) {
    // No prefix here begins another, so the order of the rows does not change the result.
    if (name.starts_with(array.Prefix)) return &array;
  }
  return nullptr;
}

// The element that name addresses in array, or null when its number does not convert or
// addresses none.
std::string* Element(const TNameArray& array, std::string_view name) {
  std::int32_t number = 0;
  // Example: "ShortMonthNames12" reads "12", while "LongDayNames12" reads only "1". substr stops
  // at the end of a shorter name.
  if (!TryStrToInt(name.substr(array.Prefix.size(), array.Digits), number)) return nullptr;
  // The pointer addresses the process-wide settings, so a write through it changes them directly.
  return array.Element(FormatSettings(), number);
}

TLocaleAnswer AnswerOf(bool applied) {
  return applied ? TLocaleAnswer::Applied : TLocaleAnswer::Failed;
}

}  // namespace

TLocaleAnswer ApplyLocaleSetting(const std::string& name, const std::string& text,
                                 bool& updateWindowsIni) {
  // Exact names are tried first, so one of the fourteen settings never reaches the prefix lookup.
  if (const TNamedSetting* setting = FindSetting(name))
    return AnswerOf(SetSettingText(FormatSettings(), setting->Setting, text));
  if (const TNameArray* array = FindNameArray(name)) {
    std::string* element = Element(*array, name);
    if (element != nullptr) *element = text;
    return AnswerOf(element != nullptr);
  }
  // Any other name answers NotALocaleName and leaves updateWindowsIni untouched, so a caller can
  // try other pseudo-properties.
  if (name != kUpdateWindowsIni) return TLocaleAnswer::NotALocaleName;
  updateWindowsIni = true;
  return TLocaleAnswer::Applied;
}

std::optional<std::string> ReadLocaleSetting(const std::string& name) {
  if (const TNamedSetting* setting = FindSetting(name))
    return SettingText(FormatSettings(), setting->Setting);
  if (const TNameArray* array = FindNameArray(name)) {
    const std::string* element = Element(*array, name);
    // An unresolved element reads as empty text rather than nothing, so the name still counts as a
    // locale name.
    return element != nullptr ? *element : std::string();
  }
  if (name == kUpdateWindowsIni) return std::string();
  return std::nullopt;
}

void WriteIntlSettings() {
  for (const TIntlValue& value : IntlValues(FormatSettings()))
    WinIni().WriteString(kIntlSection, value.Key.c_str(), value.Value.c_str());
  // All-null arguments form the profile API's flush request.
  WinIni().WriteString(nullptr, nullptr, nullptr);
  // The announcement follows the flush, so receivers read the written values.
  AnnounceRegionalSettings();
}

void TVerbonix::WriteIntlSection() {
  WriteIntlSettings();
}

}  // namespace qp
