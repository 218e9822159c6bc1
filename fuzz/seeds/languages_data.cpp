// Writes the seed corpus of the "LanguagesData" reader into the directory it is given: the main
// form's worked example and the cases around it that the reader must get right or refuse.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/seeds/SeedWriter.h"
#include "tests/components/Verbonix/WorkedExamples.h"
#include "tests/platform/ui/IconFiles.h"

namespace {

using namespace qp::worked;

std::string LongText(const std::string& text) {
  return '\xFF' + StoredNumber(static_cast<std::int32_t>(text.size()), 4) + text;
}

std::vector<std::uint8_t> Icon(int side) {
  return qp::IconFileOf({qp::BitmapIconImage(side, 4)});
}

std::vector<std::uint8_t> BrokenIcon() {
  std::vector<std::uint8_t> icon = Icon(32);
  qp::PokeLittleEndian(icon, 2, 2, 2);
  return icon;
}

// A table of one language whose texts are stored in the code page named by page.
std::string CodePageData(const std::string& page, const std::string& caption) {
  return StoredLanguagesPart(StoredLanguageRecord({1, "Sprache"})) +
         StoredPropertiesPart(
             {{1, page, "Verbonix1", "CodePage"}, {1, caption, "Beenden1", "Caption"}});
}

std::vector<qp::fuzz::TSeed> Seeds() {
  const std::string data = MainFormLanguagesData();
  const std::string english = StoredLanguageRecord({1, "Englisch"});
  const TStoredProperty caption{1, "&Exit", "Beenden1", "Caption"};
  const std::string icons = StoredLanguagesPart(
      StoredLanguageRecordWithIcon({1, "Englisch"}, Icon(32)) +
      StoredLanguageRecordWithIcon({2, "Nederlands"}, Icon(16)) + StoredNumber(1) +
      StoredNumber(0) + StoredNumber(3) + StoredShortText("Svenska") + StoredNumber(-1));
  // Russian in Windows-1251 and Japanese in UTF-8, names and values.
  const std::string codePages =
      StoredLanguagesPart(StoredLanguageRecord({1, "\xD0\xF3\xF1\xF1\xEA\xE8\xE9"}) +
                          StoredLanguageRecord({2, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"})) +
      StoredPropertiesPart({{1, "1251", "Verbonix1", "CodePage"},
                            {1, "\xC2\xFB\xF5\xEE\xE4", "Beenden1", "Caption"},
                            {2, "65001", "Verbonix1", "CodePage"},
                            {2, "\xE7\xB5\x82\xE4\xBA\x86", "Beenden1", "Caption"}});
  return {
      {"worked_example", data},
      {"empty", ""},
      {"no_records", StoredLanguagesPart("") + StoredNumber(0)},
      {"long_texts", StoredLanguagesPart(english) +
                         StoredPropertiesPart({{1, std::string(254, 'a'), "Memo1", "Lines", 0},
                                               {1, std::string(255, 'b'), "Memo1", "Lines", 1},
                                               {1, std::string(700, 'c'), "Memo1", "Lines", 2}})},
      {"long_form_of_short_texts", StoredLanguagesPart("") + StoredNumber(1) + StoredNumber(1) +
                                       StoredNumber(1) + LongText("Ende") + LongText("Beenden1") +
                                       LongText("Caption") + StoredNumber(-1) + StoredNumber(0)},
      {"text_announcing_2_gib", StoredLanguagesPart("") + StoredNumber(1) + StoredNumber(1) +
                                    StoredNumber(1) + "\xFF\xFF\xFF\xFF\x7F" + "Ende"},
      {"negative_text_length", LongText("35317").replace(1, 4, "\xFB\xFF\xFF\xFF")},
      {"icons", icons + StoredPropertiesPart({caption})},
      {"broken_icon",
       StoredLanguagesPart(StoredLanguageRecordWithIcon({1, "Englisch"}, BrokenIcon())) +
           StoredPropertiesPart({})},
      {"kind_2_records", StoredLanguagesPart(english) + StoredNumber(1) + StoredNumber(2) +
                             StoredNumber(1) + StoredNumber(0x0201) + StoredNumber(1) +
                             StoredShortText("Ende") + StoredShortText("Beenden1") +
                             StoredShortText("Caption") + StoredNumber(-1) + StoredNumber(0)},
      {"duplicate_keys",
       StoredLanguagesPart(english) + StoredPropertiesPart({caption,
                                                            {1, "Quit", "Beenden1", "Caption"},
                                                            caption,
                                                            {1, "x", "Beenden1Caption", ""}})},
      {"displaced_languages",
       StoredLanguagesPart(StoredLanguageRecord({0, "Deutsch"}) + english +
                           StoredLanguageRecord({1, "Nederlands"}) +
                           StoredLanguageRecord({0, "Bairisch"}) + StoredNumber(1) +
                           StoredNumber(7) + StoredNumber(0) + StoredShortText("Sieben") +
                           StoredNumber(0)) +
           StoredPropertiesPart({caption})},
      {"zero_bytes_in_texts",
       StoredLanguagesPart(StoredLanguageRecord({1, std::string("Eng\0lisch", 9)})) +
           StoredPropertiesPart(
               {{1, std::string("\0Ende", 5), "Beenden1", std::string("Caption\0", 8)}})},
      {"other_stamp_separator",
       StoredLanguagesPart(english, "35317,5") + StoredPropertiesPart({caption})},
      {"continue_words_2_and_format_0", StoredShortText("1") + StoredNumber(0) + english +
                                            StoredNumber(2) + StoredPropertyRecord(caption) +
                                            StoredNumber(2)},
      {"truncated_in_text", data.substr(0, 75)},
      {"truncated_in_icon", icons.substr(0, 500)},
      {"truncated_before_end_word", data.substr(0, data.size() - 1)},
      {"code_pages", codePages},
      {"truncated_after_code_pages", codePages.substr(0, codePages.size() - 12)},
      {"unknown_code_page", CodePageData("1234", "Ende")},
      {"code_page_no_number", CodePageData("Kyrillisch", "Ende")},
      {"utf8_page_not_utf8", CodePageData("65001", "\xC3(\xE0\x80\xAF")},
  };
}

}  // namespace

int main(int argc, char** argv) {
  return qp::fuzz::WriteSeeds(argc, argv, Seeds);
}
