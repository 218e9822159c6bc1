#include <gtest/gtest.h>

#include "tests/tools/Fixtures.h"
#include "tests/tools/VerbonixRun.h"

namespace qp {
namespace {

using ConvertTest = VerbonixTest;

// The main form with an engine as it starts: the base language alone.
std::string EmptyEngineForm() {
  return toolfixtures::MainForm(toolfixtures::NewEngineData());
}

TEST_F(ConvertTest, CopiesAFormsTableIntoAnotherFormsEngine) {
  const std::string from = Write("MainForm.qpf", toolfixtures::MainForm());
  const std::string to = Write("Copy.qpf", EmptyEngineForm());
  const TRunResult result = Verbonix({"convert", from, to});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(Read(to), toolfixtures::MainForm());
}

// A table the target already holds leaves the file alone, however its block is laid out.
TEST_F(ConvertTest, LeavesAnEqualTableAsItIsWritten) {
  std::string layout = toolfixtures::MainForm();
  for (std::size_t at = layout.find("      0533"); at < layout.find("}\n  end"); ++at) {
    if (layout[at] >= 'A' && layout[at] <= 'F') layout[at] = static_cast<char>(layout[at] + 32);
  }
  const std::string to = Write("Lower.qpf", layout);
  EXPECT_EQ(Verbonix({"convert", Write("MainForm.qpf", toolfixtures::MainForm()), to}).Status, 0);
  EXPECT_EQ(Read(to), layout);
}

TEST_F(ConvertTest, AddsTheBlockToAnEngineThatHasNone) {
  std::string bare = toolfixtures::MainForm();
  const std::size_t block = bare.find("\n    LanguagesData");
  bare.erase(block, bare.find("\n  end", block) - block);
  const std::string to = Write("Bare.qpf", bare);
  EXPECT_EQ(Verbonix({"convert", Write("MainForm.qpf", toolfixtures::MainForm()), to}).Status, 0);
  EXPECT_EQ(Read(to), toolfixtures::MainForm());
}

TEST_F(ConvertTest, TakesOneSectionByName) {
  const std::string from = Write("MainForm.qpf", toolfixtures::MainForm());
  const std::string to = Write("Copy.qpf", EmptyEngineForm());
  EXPECT_EQ(Verbonix({"convert", from, to, "--section", "TMainFormVerbonix1"}).Status, 0);
  EXPECT_EQ(Read(to), toolfixtures::MainForm());
  ExpectFailure(
      Verbonix({"convert", from, to, "--section", "TAboutBoxVerbonix1"}),
      "MainForm.qpf: has no section TAboutBoxVerbonix1 (its sections: TMainFormVerbonix1)");
}

// An INI file knows languages by name alone; back in the form, each takes its number there, and
// the form keeps its base language and the names of its languages.
TEST_F(ConvertTest, BringsAFormsTableThroughAnIniFileUnchanged) {
  const std::string data = toolfixtures::MainFormDataWith(
      {{0, " Leerzeichen ", "Label1", "Caption"}, {1, "'quoted'", "Label1", "Caption"}});
  const std::string form = Write("MainForm.qpf", toolfixtures::MainForm(data));
  const std::string before = Verbonix({"dump", form}).Out;
  ASSERT_EQ(Verbonix({"convert", form, "lang.ini"}).Status, 0);
  const TRunResult result = Verbonix({"convert", "lang.ini", form});
  EXPECT_EQ(result.Status, 0) << result.Err;
  // The INI file holds a language's entries together, so the table's order may change.
  const std::string dump = Verbonix({"dump", form}).Out;
  EXPECT_EQ(dump, before);
  EXPECT_NE(dump.find("  0 Deutsch\n  1 Englisch\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Label1.Caption = \" Leerzeichen \""), std::string::npos) << dump;
  EXPECT_NE(dump.find("Label1.Caption = \"'quoted'\""), std::string::npos) << dump;
}

TEST_F(ConvertTest, RefusesAValueAnIniFileCannotHold) {
  const std::string form =
      Write("MainForm.qpf", toolfixtures::MainForm(toolfixtures::MainFormDataWith(
                                {{1, "two\r\nlines", "Label1", "Caption"}})));
  Write("lang.ini", "[Englisch]\nOther1.Caption=kept\n");
  ExpectFailure(Verbonix({"convert", form, "lang.ini"}),
                "lang.ini: an INI language file cannot hold the value of Englisch Label1.Caption: "
                "it holds a line break");
  EXPECT_EQ(Read("lang.ini"), "[Englisch]\nOther1.Caption=kept\n");
}

TEST_F(ConvertTest, WritesATableWithoutEntriesAsAnEmptyIniFile) {
  const TRunResult result = Verbonix({"convert", Write("Empty.qpf", EmptyEngineForm()), "new.ini"});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(Read("new.ini"), "");
  EXPECT_EQ(Verbonix({"dump", "new.ini"}).Status, 0);
}

}  // namespace
}  // namespace qp
