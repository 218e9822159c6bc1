// Writes the seed corpus of the INI language file reader into the directory it is given: the
// main form's table as an INI file and the cases of keys, values and headers around it.
#include <string>
#include <vector>

#include "fuzz/seeds/SeedWriter.h"
#include "tests/components/Verbonix/WorkedExamples.h"

namespace {

std::vector<qp::fuzz::TSeed> Seeds() {
  return {
      {"main_form", qp::worked::kMainFormIniFile},
      {"sub_indexes", "[Englisch]\nListBox1.Items%0=Red\nListBox1.Items% 1=Blue\nA%1.B=x\n"},
      {"bad_sub_index", "[Englisch]\r\nLabel1.Caption=One\r\nListBox1.Items%x=Blue\r\n"},
      {"duplicates",
       "[Englisch]\r\nLabel1.Caption=first\r\nlabel1.caption=second\r\nLabel1.Caption=third\r\n"
       "[Englisch]\r\nLabel1.Caption=again\r\n"},
      {"values", "[A]\r\n k . p = spaced \r\nq.p=\"quoted\"\r\nr.p='single'\r\ns.p\r\n=x\r\n"},
      {"headers", "[a][b]\r\n[]]\r\n[ c ]\r\n[d] remark\r\n[open\r\n;[comment]\r\nx.y=1"},
      {"nul_bytes", std::string("[A\0B]\r\nk.p\0q=v\0w\r\n", 19)},
      {"empty", ""},
      {"code_pages",
       "[\xD0\xF3\xF1\xF1\xEA\xE8\xE9]\r\nVerbonix1.CodePage=1251\r\nLabel1.Caption="
       "\xC4\xE2\xE0\r\n"
       "[\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E]\r\nLabel1.Caption=\xE4\xBA\x8C\r\n"
       "Verbonix1.CodePage=65001\r\n"},
      {"unknown_code_page", "[A]\r\nVerbonix1.CodePage=4711\r\nLabel1.Caption=x\r\n"},
      {"code_page_no_number", "[A]\r\nVerbonix1.CodePage=\r\nLabel1.Caption=x\r\n"},
      {"utf8_page_not_utf8",
       "[\xC3(]\r\nVerbonix1.CodePage=65001\r\nLabel1.Caption=\xED\xA0\x80\r\n"},
  };
}

}  // namespace

int main(int argc, char** argv) {
  return qp::fuzz::WriteSeeds(argc, argv, Seeds);
}
