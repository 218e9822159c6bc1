#include "tools/verbonix/LanguageCodes.h"

#include <string_view>

#include "platform/system/Strings.h"

namespace qp::verbonix {
namespace {

struct TLanguageNames {
  std::string_view Code;
  std::string_view Names[4];
};

constexpr TLanguageNames kLanguages[] = {
    {"bg", {"Bulgarisch", "Bulgarian"}},
    {"cs", {"Tschechisch", "Czech", "Čeština"}},
    {"da", {"Dänisch", "Danish", "Dansk"}},
    {"de", {"Deutsch", "German"}},
    {"el", {"Griechisch", "Greek", "Ελληνικά"}},
    {"en", {"Englisch", "English"}},
    {"es", {"Spanisch", "Spanish", "Español"}},
    {"et", {"Estnisch", "Estonian"}},
    {"fi", {"Finnisch", "Finnish", "Suomi"}},
    {"fr", {"Französisch", "French", "Français"}},
    {"ga", {"Irisch", "Irish", "Gaeilge"}},
    {"hr", {"Kroatisch", "Croatian", "Hrvatski"}},
    {"hu", {"Ungarisch", "Hungarian", "Magyar"}},
    {"it", {"Italienisch", "Italian", "Italiano"}},
    {"lt", {"Litauisch", "Lithuanian"}},
    {"lv", {"Lettisch", "Latvian"}},
    {"mt", {"Maltesisch", "Maltese", "Malti"}},
    {"nl", {"Niederländisch", "Dutch", "Nederlands"}},
    {"pl", {"Polnisch", "Polish", "Polski"}},
    {"pt", {"Portugiesisch", "Portuguese", "Português"}},
    {"ro", {"Rumänisch", "Romanian", "Română"}},
    {"sk", {"Slowakisch", "Slovak"}},
    {"sl", {"Slowenisch", "Slovenian", "Slovene"}},
    {"sv", {"Schwedisch", "Swedish", "Svenska"}},
    {"ru", {"Russisch", "Russian", "Русский"}},
    {"uk", {"Ukrainisch", "Ukrainian", "Українська"}},
    {"tr", {"Türkisch", "Turkish", "Türkçe"}},
    {"zh", {"Chinesisch", "Chinese"}},
    {"ja", {"Japanisch", "Japanese", "日本語"}},
    {"ko", {"Koreanisch", "Korean"}},
    {"ar", {"Arabisch", "Arabic"}},
};

}  // namespace

std::string LanguageCode(const std::string& name) {
  for (const TLanguageNames& language : kLanguages) {
    for (const std::string_view known : language.Names) {
      if (!known.empty() && AnsiSameText(name, known)) return std::string(language.Code);
    }
  }
  return {};
}

bool SameLanguage(const std::string& field, const std::string& code) {
  const std::string primary = field.substr(0, field.find_first_of("_-@."));
  return !code.empty() && SameText(primary, code);
}

}  // namespace qp::verbonix
