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

}  // namespace
}  // namespace qp
