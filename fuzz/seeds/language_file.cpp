// Writes the seed corpus of the ".LAN" language file reader into the directory it is given: the
// worked example, a file shared by two engines, and the damaged files the reader must refuse.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/seeds/SeedWriter.h"
#include "tests/components/Verbonix/WorkedExamples.h"

namespace {

using namespace qp::worked;

std::string File(const std::vector<std::pair<std::string, std::string>>& sections) {
  std::string file = StoredShortText(kLanguageFileSignature);
  for (const auto& [name, body] : sections)
    AppendSection(file, name, body);
  return file + StoredNumber(0);
}

// The file with the section end of its second section replaced.
std::string WithSecondEnd(const std::string& file, std::int32_t end) {
  const std::size_t second = 1 + kLanguageFileSignature.size() + 2 + 4 + 1 + 10 + 43;
  return std::string(file).replace(second + 2, 4, StoredNumber(end, 4));
}

std::vector<qp::fuzz::TSeed> Seeds() {
  const std::string languages = MainFormLanguagesPart();
  const std::string own = StoredPropertiesPart({{1, "&Exit", "Beenden1", "Caption"}});
  const std::string other = StoredPropertiesPart({{1, "Other", "Label1", "Caption", 2}});
  const std::string shared =
      File({{"Languages:", languages}, {"TOtherFormVerbonix1", other}, {"Verbonix1", own}});
  // A language whose name and texts are stored in Windows-1251, as its entry in the engine's
  // section says.
  const std::string russian =
      StoredLanguagesPart(StoredLanguageRecord({1, "\xD0\xF3\xF1\xF1\xEA\xE8\xE9"}));
  const std::string russianTexts = StoredPropertiesPart(
      {{1, "1251", "Verbonix1", "CodePage"}, {1, "\xC2\xFB\xF5\xEE\xE4", "Beenden1", "Caption"}});
  return {
      {"worked_example", MainFormLanguageFile()},
      {"shared_by_two_engines", shared},
      {"own_section_first", File({{"Verbonix1", own}, {"Languages:", languages}})},
      {"two_languages_sections",
       File({{"Languages:", languages},
             {"Languages:", StoredLanguagesPart(StoredLanguageRecord({2, "Dansk"}))}})},
      {"signature_only", StoredShortText(kLanguageFileSignature)},
      {"empty", ""},
      {"wrong_signature", StoredShortText("TVerbonix v 2.00") + StoredNumber(0)},
      {"end_at_own_continue_word", WithSecondEnd(shared, 113)},
      {"end_before_body", WithSecondEnd(shared, 120)},
      {"end_far_past_file", WithSecondEnd(shared, 0x7FFFFFFF)},
      {"negative_end", WithSecondEnd(shared, -1)},
      {"truncated_in_end", shared.substr(0, 117)},
      {"truncated_in_languages", shared.substr(0, 90)},
      {"code_pages", File({{"Languages:", russian}, {"Verbonix1", russianTexts}})},
      {"unknown_code_page",
       File({{"Languages:", russian},
             {"Verbonix1", StoredPropertiesPart({{1, "0", "Verbonix1", "CodePage"}})}})},
      {"utf8_page_not_utf8",
       File({{"Languages:", russian},
             {"Verbonix1", StoredPropertiesPart({{1, "65001", "Verbonix1", "CodePage"}})}})},
  };
}

}  // namespace

int main(int argc, char** argv) {
  return qp::fuzz::WriteSeeds(argc, argv, Seeds);
}
