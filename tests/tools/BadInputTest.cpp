#include <gtest/gtest.h>

#include "tests/tools/Fixtures.h"
#include "tests/tools/VerbonixRun.h"

namespace qp {
namespace {

using BadInputTest = VerbonixTest;

// Every bad input of every command: one line naming the file and the cause, status 2, and the
// files that a command writes keep their bytes.
TEST_F(BadInputTest, AnswersEachWithOneLineAndTouchesNoFile) {
  Write("MainForm.qpf", toolfixtures::MainForm());
  Write("Target.qpf", toolfixtures::MainForm(toolfixtures::NewEngineData()));
  Write("Syntax.qpf", "object MainForm: TMainForm\n  Caption = 'x\nend\n");
  Write("Number.qpf", "object MainForm: TMainForm\n  Left = 12ab\nend\n");
  Write("Short.qpf", toolfixtures::MainForm(worked::MainFormLanguagesData().substr(0, 100)));
  Write("Unknown.qpf",
        "object MainForm: TMainForm\n  object X1: TGadget\n  end\n"
        "  object Verbonix1: TVerbonix\n  end\nend\n");
  std::string about = toolfixtures::MainForm();
  about.replace(0, about.find('\n'), "object AboutBox: TAboutBox");
  Write("About.qpf", about);
  Write("Broken.po", "msgid \"a\"\nmsgstr \"b\n");
  Write("Latin.po", "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=KOI8-R\\n\"\n");
  Write("Bytes.po", "msgctxt \"x\"\nmsgid \"a\"\nmsgstr \"\xE4\"\n");
  Write("Texts.ini", "[Englisch]\nBeenden1.Caption=Exit\n");
  Write("Utf16.po", std::string("\xFF\xFEm\0s\0g\0", 8));
  Write("Twice.po",
        "msgid \"\"\nmsgstr \"X-Verbonix-Language: Englisch\\n\"\n\n"
        "msgid \"Beenden\"\nmsgstr \"Exit\"\n\nmsgid \"Beenden\"\nmsgstr \"Quit\"\n");
  const struct {
    std::vector<std::string> Arguments;
    std::string Cause;
  } cases[] = {
      {{"dump", "Missing.qpf"}, "verbonix: Missing.qpf: no such file"},
      {{"dump", "Syntax.qpf"}, "Syntax.qpf(2,13): Unbeendete Zeichenkette"},
      {{"dump", "Number.qpf"}, "Number.qpf(2,10): Ung\xC3\xBCltige Zahl"},
      {{"check", "Short.qpf"},
       "Short.qpf(26,21): LanguagesData of Verbonix1: truncated or damaged"},
      {{"check", "Unknown.qpf"}, "Unknown.qpf(2,14): the class TGadget is not known to verbonix"},
      {{"convert", "Short.qpf", "Target.qpf"}, "Short.qpf(26,21)"},
      {{"convert", "Syntax.qpf", "Target.qpf"}, "Syntax.qpf(2,13)"},
      {{"convert", "MainForm.qpf", "Syntax.qpf"}, "Syntax.qpf(2,13)"},
      {{"convert", "MainForm.qpf", "About.qpf"},
       "About.qpf: has no engine of the sections given (its sections: TAboutBoxVerbonix1)"},
      {{"po", "export", "MainForm.qpf", "--language", "Klingonisch", "-o", "Target.qpf"},
       "MainForm.qpf: has no language Klingonisch (its languages: Deutsch, Englisch)"},
      {{"po", "import", "Target.qpf", "Broken.po", "--language", "Englisch"},
       "Broken.po:2: a string must end with a quote"},
      {{"po", "import", "Target.qpf", "Latin.po", "--language", "Englisch"},
       "Latin.po: the character set KOI8-R is not supported; use UTF-8"},
      {{"po", "import", "Target.qpf", "Bytes.po", "--language", "English"},
       "Bytes.po:3: the text is not valid UTF-8"},
      {{"po", "import", "Target.qpf", "Missing.po", "--language", "Englisch"},
       "verbonix: Missing.po: no such file"},
      {{"po", "export", "MainForm.qpf", "--language", "Englisch", "-o", "missing/out.po"},
       "verbonix: missing/out.po: no such folder"},
      {{"po", "import", "Target.qpf", "Utf16.po", "--language", "Englisch"},
       "verbonix: Utf16.po: UTF-16 text"},
      {{"po", "import", "MainForm.qpf", "Twice.po"},
       "verbonix: Twice.po:7: the message is defined twice; the first is at Twice.po:4"},
      {{"po", "export", "Texts.ini", "--language", "Englisch"},
       "Texts.ini: an INI language file has no base language; name the source with --source "
       "NAME (languages with texts: Englisch)"},
      {{"dump"}, "verbonix dump: too few arguments (see verbonix dump --help)"},
      {{"dump", "MainForm.qpf", "--jsn"}, "verbonix dump: unknown option --jsn"},
      {{"po", "export", "MainForm.qpf"}, "verbonix po export: give --language NAME"},
      {{"po", "export", "MainForm.qpf", "--language", "Englisch", "--template"},
       "verbonix po export: give --language NAME, or --template"},
      {{"po"}, "verbonix po: give a command (see verbonix po --help)"},
      {{"translate"}, "verbonix: unknown command 'translate'"},
  };
  const std::string target = Read("Target.qpf");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arguments.front() + " " + c.Cause);
    const TRunResult result = Verbonix(c.Arguments);
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(std::count(result.Err.begin(), result.Err.end(), '\n'), 1) << result.Err;
    EXPECT_NE(result.Err.find(c.Cause), std::string::npos) << result.Err;
    EXPECT_EQ(Read("Target.qpf"), target);
  }
}

// Data that ends anywhere before its end reads as truncated; only the whole of it reads.
TEST_F(BadInputTest, EveryPrefixOfTheMainFormsDataIsTruncated) {
  ExpectEveryPrefixFails(
      "Prefix.qpf", worked::MainFormLanguagesData(),
      [](const std::string& data) { return toolfixtures::MainForm(data); }, {"dump", "Prefix.qpf"},
      "LanguagesData of Verbonix1: truncated or damaged");
}

}  // namespace
}  // namespace qp
