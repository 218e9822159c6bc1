#include "tools/verbonix/LanguageCodes.h"

#include <string_view>

#include "platform/system/Strings.h"

namespace qp::verbonix {
namespace {

struct TLanguageNames {
  std::string_view Code;
  std::string_view Names[4];
};

// The names in the program's code page, Windows-1252.
constexpr TLanguageNames kLanguages[] = {
    {"bg", {"Bulgarisch", "Bulgarian"}},
    {"cs", {"Tschechisch", "Czech"}},
    {"da", {"D\xE4nisch", "Danish", "Dansk"}},
    {"de", {"Deutsch", "German"}},
    {"el", {"Griechisch", "Greek"}},
    {"en", {"Englisch", "English"}},
    {"es", {"Spanisch", "Spanish", "Espa\xF1ol"}},
    {"et", {"Estnisch", "Estonian"}},
    {"fi", {"Finnisch", "Finnish", "Suomi"}},
    {"fr",
     {"Franz\xF6sisch", "French",
      "Fran\xE7"
      "ais"}},
    {"ga", {"Irisch", "Irish", "Gaeilge"}},
    {"hr", {"Kroatisch", "Croatian", "Hrvatski"}},
    {"hu", {"Ungarisch", "Hungarian", "Magyar"}},
    {"it", {"Italienisch", "Italian", "Italiano"}},
    {"lt", {"Litauisch", "Lithuanian"}},
    {"lv", {"Lettisch", "Latvian"}},
    {"mt", {"Maltesisch", "Maltese", "Malti"}},
    {"nl", {"Niederl\xE4ndisch", "Dutch", "Nederlands"}},
    {"pl", {"Polnisch", "Polish", "Polski"}},
    {"pt", {"Portugiesisch", "Portuguese", "Portugu\xEAs"}},
    {"ro", {"Rum\xE4nisch", "Romanian", "Rom\xE2n\xE3"}},
    {"sk", {"Slowakisch", "Slovak"}},
    {"sl", {"Slowenisch", "Slovenian", "Slovene"}},
    {"sv", {"Schwedisch", "Swedish", "Svenska"}},
    {"ru", {"Russisch", "Russian"}},
    {"uk", {"Ukrainisch", "Ukrainian"}},
    {"tr",
     {"T\xFCrkisch", "Turkish",
      "T\xFCrk\xE7"
      "e"}},
    {"zh", {"Chinesisch", "Chinese"}},
    {"ja", {"Japanisch", "Japanese"}},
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
