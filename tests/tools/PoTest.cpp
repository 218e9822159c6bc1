#include <gtest/gtest.h>

#include "tests/tools/Fixtures.h"
#include "tests/tools/VerbonixRun.h"

namespace qp {
namespace {

using PoTest = VerbonixTest;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST_F(PoTest, ExportsOneLanguageAgainstTheBaseLanguage) {
  const std::string form = Write("MainForm.qpf", toolfixtures::MainForm());
  const TRunResult result = Verbonix({"po", "export", form, "--language", "Englisch"});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(result.Out,
            "# Englisch of MainForm.qpf, written by verbonix\n"
            "msgid \"\"\n"
            "msgstr \"\"\n"
            "\"Project-Id-Version: MainForm.qpf\\n\"\n"
            "\"PO-Revision-Date: 1996-09-09 00:00+0000\\n\"\n"
            "\"Last-Translator: \\n\"\n"
            "\"Language-Team: \\n\"\n"
            "\"Language: en\\n\"\n"
            "\"MIME-Version: 1.0\\n\"\n"
            "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
            "\"Content-Transfer-Encoding: 8bit\\n\"\n"
            "\"X-Verbonix-Language: Englisch\\n\"\n"
            "\"X-Verbonix-Section: TMainFormVerbonix1; stamp 35317; languages 0 Deutsch, 1 "
            "Englisch\\n\"\n"
            "\n"
            "msgctxt \"TMainFormVerbonix1|Bildschirmschonerzeigen1.Caption\"\n"
            "msgid \"Bildschirmschoner zeigen\"\n"
            "msgstr \"Show Screensaver\"\n"
            "\n"
            "msgctxt \"TMainFormVerbonix1|Beenden1.Caption\"\n"
            "msgid \"Beenden\"\n"
            "msgstr \"&Exit\"\n"
            "\n"
            "msgctxt \"TMainFormVerbonix1|Sprache1.Caption\"\n"
            "msgid \"&Sprache\"\n"
            "msgstr \"&Language\"\n"
            "\n"
            "msgctxt \"TMainFormVerbonix1|HilfeInhalt1.Caption\"\n"
            "msgid \"Hilfe-Inhalt\"\n"
            "msgstr \"Help-Contents\"\n");
}

// Texts of the code page, lines, quotes and untranslated values: the catalogue passes gettext's
// own check, and importing it unchanged changes nothing.
TEST_F(PoTest, CataloguesPassMsgfmtAndComeBackUnchanged) {
  const std::string data = toolfixtures::MainFormDataWith({
      {0,
       "Gr\xFC\xDF"
       "e\nzwei \"Zeilen\"\n",
       "Label1", "Caption"},
      {1, "Greetings\nin \"two\" lines\n", "Label1", "Caption"},
      {0, "nur deutsch \x80", "Label2", "Caption"},
      {1, "\\ and \t", "ListBox1", "Items", 3},
  });
  const std::string form = Write("Form.qpf", toolfixtures::MainForm(data));
  const std::string before = Read(form);
  for (const char* language : {"Englisch", "Deutsch"}) {
    SCOPED_TRACE(language);
    const TRunResult exported =
        Verbonix({"po", "export", form, "--language", language, "-o", "out.po"});
    ASSERT_EQ(exported.Status, 0) << exported.Err;
    if (std::string(MSGFMT_PROGRAM).empty()) {
      GTEST_SKIP() << "gettext's check runs in the native build";
    }
    const TRunResult checked = Run(MSGFMT_PROGRAM, {"--check", "-o", "out.mo", "out.po"});
    EXPECT_EQ(checked.Status, 0) << checked.Err;
    EXPECT_EQ(checked.Err, "");
    const TRunResult imported = Verbonix({"po", "import", form, "out.po", "--language", language});
    EXPECT_EQ(imported.Status, 0) << imported.Err;
    EXPECT_NE(imported.Err.find("0 translations changed"), std::string::npos) << imported.Err;
    EXPECT_EQ(Read(form), before);
  }
}

TEST_F(PoTest, ImportsTranslationsAndSkipsWhatATranslatorLeftOpen) {
  const std::string form = Write("MainForm.qpf", toolfixtures::MainForm());
  ASSERT_EQ(Verbonix({"po", "export", form, "--language", "Englisch", "-o", "en.po"}).Status, 0);
  std::string catalogue = Read("en.po");
  catalogue = Replaced(catalogue, "msgstr \"&Exit\"", "msgstr \"&Quit\"");
  catalogue = Replaced(catalogue, "msgstr \"Help-Contents\"", "msgstr \"\"");
  catalogue = Replaced(catalogue, "msgctxt \"TMainFormVerbonix1|Sprache1.Caption\"",
                       "#, fuzzy\nmsgctxt \"TMainFormVerbonix1|Sprache1.Caption\"");
  catalogue = Replaced(catalogue, "msgid \"Bildschirmschoner zeigen\"", "msgid \"Schoner\"");
  catalogue +=
      "\n#~ msgctxt \"TMainFormVerbonix1|Alt1.Caption\"\n#~ msgid \"Alt\"\n#~ msgstr \"Old\"\n"
      "\nmsgctxt \"TMainFormVerbonix1|Neu1.Caption\"\nmsgid \"Neu\"\nmsgstr \"New\"\n";
  Write("en.po", catalogue);
  const TRunResult result = Verbonix({"po", "import", form, "en.po", "--language", "Englisch"});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(result.Err,
            "verbonix: 1 translations changed, 0 unchanged; skipped: 1 fuzzy, 1 obsolete, 1 "
            "untranslated, 1 with a changed source text, 1 unknown\n");
  const TRunResult dumped = Verbonix({"dump", form});
  EXPECT_NE(dumped.Out.find("Beenden1.Caption = \"&Quit\""), std::string::npos);
  EXPECT_NE(dumped.Out.find("HilfeInhalt1.Caption = \"Help-Contents\""), std::string::npos);
  // Only the table changed: the description outside its block is as it was.
  const std::string written = Read(form);
  const std::string original = toolfixtures::MainForm();
  EXPECT_EQ(written.substr(0, written.find("LanguagesData")),
            original.substr(0, original.find("LanguagesData")));
}

TEST_F(PoTest, ImportAddsATranslationTheLanguageLacked) {
  const std::string data = toolfixtures::MainFormDataWith({{0, "Info", "Information1", "Caption"}});
  const std::string form = Write("Form.qpf", toolfixtures::MainForm(data));
  ASSERT_EQ(Verbonix({"po", "export", form, "--language", "Englisch", "-o", "en.po"}).Status, 0);
  Write("en.po",
        Replaced(Read("en.po"), "msgid \"Info\"\nmsgstr \"\"", "msgid \"Info\"\nmsgstr \"About\""));
  ASSERT_EQ(Verbonix({"po", "import", form, "en.po", "--language", "Englisch"}).Status, 0);
  EXPECT_NE(Verbonix({"dump", form}).Out.find("Englisch:\n"), std::string::npos);
  const std::string dump = Verbonix({"dump", form}).Out;
  EXPECT_GT(dump.find("Information1.Caption = \"About\""), dump.find("Englisch:"));
}

}  // namespace
}  // namespace qp
