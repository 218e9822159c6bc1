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
  };
}

}  // namespace

int main(int argc, char** argv) {
  return qp::fuzz::WriteSeeds(argc, argv, Seeds);
}
