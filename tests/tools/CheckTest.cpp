#include <gtest/gtest.h>

#include <regex>

#include "tests/tools/Fixtures.h"
#include "tests/tools/VerbonixRun.h"

namespace qp {
namespace {

using CheckTest = VerbonixTest;
using worked::TStoredProperty;

TEST_F(CheckTest, FindsNothingInTheMainForm) {
  const TRunResult result = Verbonix({"check", Write("MainForm.qpf", toolfixtures::MainForm())});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(result.Out,
            "MainForm.qpf [TMainFormVerbonix1] Deutsch: coverage 100% (8 of 8), the form's design "
            "values fill the rest\n"
            "MainForm.qpf [TMainFormVerbonix1] Englisch: coverage 100% (8 of 8)\n"
            "no problems found\n");
}

// Each case adds records to the main form's data, or items to its menu, and expects one line.
TEST_F(CheckTest, ReportsEachKindOfProblem) {
  const struct {
    const char* What;
    std::vector<TStoredProperty> Records;
    std::string Items;
    std::string Line;
  } cases[] = {
      {"a component the form lacks",
       {{0, "Datei", "Datei1", "Caption"}, {1, "File", "Datei1", "Caption"}},
       "",
       "Englisch: unresolved: Datei1.Caption: the form TMainForm has no component Datei1"},
      {"a property the component lacks",
       {{0, "x", "Beenden1", "Captoin"}, {1, "x", "Beenden1", "Captoin"}},
       "",
       "Deutsch: unresolved: Beenden1.Captoin: TMenuItem has no property Captoin"},
      {"a translation missing",
       {{0, "Info", "Information1", "Caption"}},
       "    object Information1: TMenuItem\n    end\n",
       "Englisch: missing: Information1.Caption"},
      {"a reference to a missing text",
       {{0, "&Sprache_Name& bitte", "Sprache1", "Hint"},
        {1, "&Language_Name& please", "Sprache1", "Hint"},
        {0, "Sprache", "Verbonix1", "#Language_Name"}},
       "",
       "Englisch: Sprache1.Hint: &Language_Name& refers to no text"},
      {"a reference cycle",
       {{1, "&b&", "Verbonix1", "#a"},
        {1, "&a&", "Verbonix1", "#b"},
        {0, "", "Verbonix1", "#a"},
        {0, "", "Verbonix1", "#b"}},
       "",
       "Englisch: reference cycle: &a& -> &b& -> &a&"},
      {"clashing accelerators",
       {{0, "&Hilfe", "Info1", "Caption"}, {1, "&Extras", "Info1", "Caption"}},
       "    object Info1: TMenuItem\n      Caption = '&Hilfe'\n    end\n",
       "Englisch: accelerator E is used by Info1 \"&Extras\", Beenden1 \"&Exit\""},
      {"a translation without the accelerator mark of its source",
       {{0, "&Datei", "Datei1", "Caption"}, {1, "File", "Datei1", "Caption"}},
       "    object Datei1: TMenuItem\n      Caption = '&Datei'\n    end\n",
       "Englisch: no accelerator: Datei1.Caption \"File\" lacks the & that \"&Datei\" has"},
      {"a record stored twice",
       {{1, "&Quit", "Beenden1", "Caption"}},
       "",
       "Englisch: duplicate record: Beenden1.Caption is stored more than once; reading keeps the "
       "last value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const std::string form = Write(
        "MainForm.qpf", toolfixtures::MainForm(toolfixtures::MainFormDataWith(c.Records), c.Items));
    const TRunResult result = Verbonix({"check", form});
    EXPECT_EQ(result.Status, 1) << result.Err;
    EXPECT_NE(result.Out.find("MainForm.qpf [TMainFormVerbonix1] " + c.Line), std::string::npos)
        << result.Out;
  }
}

// A language translated completely through a catalogue checks clean: the texts the base
// language leaves empty (the items' hints) have nothing to translate.
TEST_F(CheckTest, FindsNothingInALanguageTranslatedThroughACatalogue) {
  std::vector<TStoredProperty> base;
  for (const TStoredProperty& record : worked::MainFormProperties()) {
    if (record.LanguageNo == 0) base.push_back(record);
  }
  const std::string form = Write(
      "MainForm.qpf",
      toolfixtures::MainForm(worked::MainFormLanguagesPart() + worked::StoredPropertiesPart(base)));
  ASSERT_EQ(Verbonix({"po", "export", form, "--language", "Englisch", "-o", "en.po"}).Status, 0);
  const std::string catalogue = Read("en.po");
  const std::regex untranslated("(\nmsgid \"([^\"]+)\"\n)msgstr \"\"");
  Write("en.po", std::regex_replace(catalogue, untranslated, "$1msgstr \"$2 (en)\""));
  const TRunResult imported = Verbonix({"po", "import", form, "en.po"});
  ASSERT_EQ(imported.Status, 0) << imported.Err;
  const TRunResult result = Verbonix({"check", form});
  EXPECT_EQ(result.Status, 0) << result.Out;
  EXPECT_NE(result.Out.find("Englisch: coverage 100% (6 of 6)\n"), std::string::npos) << result.Out;
}

}  // namespace
}  // namespace qp
