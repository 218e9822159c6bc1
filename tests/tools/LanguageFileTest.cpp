#include <gtest/gtest.h>

#include "tests/tools/Fixtures.h"
#include "tests/tools/VerbonixRun.h"

namespace qp {
namespace {

using LanguageFileTest = VerbonixTest;

// The main form's engine and the about box's, saved into one file by the about box last.
std::string TwoEngineFile() {
  std::string file = worked::StoredShortText(worked::kLanguageFileSignature);
  worked::AppendSection(file, "Languages:", worked::MainFormLanguagesPart());
  worked::AppendSection(file, "TAboutBoxVerbonix1",
                        worked::StoredPropertiesPart({{1, "About", "AboutBox", "Caption"},
                                                      {0, "Information", "AboutBox", "Caption"}}));
  worked::AppendSection(file, "TMainFormVerbonix1", worked::MainFormPropertiesPart());
  return file + worked::StoredNumber(0);
}

TEST_F(LanguageFileTest, TheMainFormsDataBecomesTheWorkedExampleFile) {
  const std::string form = Write("MainForm.qpf", toolfixtures::MainForm());
  const TRunResult result = Verbonix({"convert", form, "LANG.LAN"});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(Read("LANG.LAN"), worked::MainFormLanguageFile());
}

// The program's own main form saves as the engine would save it, and its forms are clean.
TEST_F(LanguageFileTest, TheProgramsMainFormSavesAsTheWorkedExampleFile) {
  Write("MainForm.qpf", ReadProgramForm("MainForm.qpf"));
  const TRunResult result = Verbonix({"convert", "MainForm.qpf", "LANG.LAN"});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(Read("LANG.LAN"), worked::MainFormLanguageFile());
  Write("AboutBox.qpf", ReadProgramForm("AboutBox.qpf"));
  const TRunResult checked = Verbonix({"check", "MainForm.qpf", "AboutBox.qpf"});
  EXPECT_EQ(checked.Status, 0) << checked.Out;
}

TEST_F(LanguageFileTest, ConvertsLanguageFilesByteForByte) {
  for (const std::string& file : {worked::MainFormLanguageFile(), TwoEngineFile()}) {
    const std::string from = Write("FROM.LAN", file);
    EXPECT_EQ(Verbonix({"convert", from, "TO.LAN"}).Status, 0);
    EXPECT_EQ(Read("TO.LAN"), file);
    EXPECT_EQ(Verbonix({"convert", from, "FROM.LAN"}).Status, 0);
    EXPECT_EQ(Read("FROM.LAN"), file);
  }
}

TEST_F(LanguageFileTest, PutsASectionIntoTheFormOfItsEngine) {
  const std::string form =
      Write("MainForm.qpf", toolfixtures::MainForm(toolfixtures::NewEngineData()));
  EXPECT_EQ(Verbonix({"convert", Write("LANG.LAN", TwoEngineFile()), form}).Status, 0);
  EXPECT_EQ(Read(form), toolfixtures::MainForm());
}

TEST_F(LanguageFileTest, DumpsEverySectionWithTheSharedLanguages) {
  const TRunResult result = Verbonix({"dump", Write("LANG.LAN", TwoEngineFile())});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(result.Out.rfind("section TAboutBoxVerbonix1, stamp 35317 (1996-09-09)\n"
                             "languages:\n"
                             "  0 Deutsch\n"
                             "  1 Englisch\n"
                             "Deutsch:\n"
                             "  AboutBox.Caption = \"Information\"\n"
                             "Englisch:\n"
                             "  AboutBox.Caption = \"About\"\n"
                             "\n"
                             "section TMainFormVerbonix1, stamp 35317 (1996-09-09)\n",
                             0),
            0u)
      << result.Out;
}

TEST_F(LanguageFileTest, ChecksSectionsAgainstTheFormsGiven) {
  const std::string form = Write("MainForm.qpf", toolfixtures::MainForm());
  std::string file = worked::StoredShortText(worked::kLanguageFileSignature);
  worked::AppendSection(file, "Languages:", worked::MainFormLanguagesPart());
  worked::AppendSection(file, "TMainFormVerbonix1",
                        worked::StoredPropertiesPart(
                            {{0, "Datei", "Datei1", "Caption"}, {1, "File", "Datei1", "Caption"}}));
  const std::string languages = Write("LANG.LAN", file + worked::StoredNumber(0));
  const TRunResult result = Verbonix({"check", languages, "--form", form});
  EXPECT_EQ(result.Status, 1);
  EXPECT_NE(result.Out.find("LANG.LAN [TMainFormVerbonix1] Englisch: unresolved: Datei1.Caption: "
                            "the form TMainForm has no component Datei1\n"),
            std::string::npos)
      << result.Out;
  EXPECT_EQ(Verbonix({"check", languages}).Status, 0);
}

TEST_F(LanguageFileTest, CataloguesComeBackUnchanged) {
  const std::string file = Write("LANG.LAN", TwoEngineFile());
  ASSERT_EQ(Verbonix({"po", "export", file, "--language", "Englisch", "-o", "en.po"}).Status, 0);
  EXPECT_NE(Read("en.po").find("msgctxt \"TAboutBoxVerbonix1|AboutBox.Caption\"\n"
                               "msgid \"Information\"\nmsgstr \"About\"\n"),
            std::string::npos);
  EXPECT_EQ(Verbonix({"po", "import", file, "en.po", "--language", "Englisch"}).Status, 0);
  EXPECT_EQ(Read(file), TwoEngineFile());
}

TEST_F(LanguageFileTest, RefusesFilesThatAreNoSoundLanguageFile) {
  std::string other = worked::MainFormLanguageFile();
  other[1] = 'X';
  std::string backwards = worked::MainFormLanguageFile();
  backwards[55] = 0x10;  // the languages section's end, before its own name
  const struct {
    std::string Bytes;
    std::string Cause;
  } cases[] = {
      {other, "LANG.LAN: not a language file: its signature is wrong"},
      {backwards, "LANG.LAN: truncated or damaged"},
      {TwoEngineFile().substr(0, 200), "LANG.LAN: truncated or damaged"},
  };
  const std::string target = Write("Target.qpf", toolfixtures::MainForm());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Cause);
    ExpectFailure(Verbonix({"convert", Write("LANG.LAN", c.Bytes), target}), c.Cause);
    ExpectFailure(Verbonix({"convert", target, "LANG.LAN"}), c.Cause);
    EXPECT_EQ(Read("LANG.LAN"), c.Bytes);
    EXPECT_EQ(Read(target), toolfixtures::MainForm());
  }
}

TEST_F(LanguageFileTest, EveryPrefixOfTheWorkedExampleIsTruncated) {
  ExpectEveryPrefixFails(
      "LANG.LAN", worked::MainFormLanguageFile(), [](const std::string& file) { return file; },
      {"dump", "LANG.LAN"}, "LANG.LAN: ");
}

}  // namespace
}  // namespace qp
