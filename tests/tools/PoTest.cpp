#include <gtest/gtest.h>

#include <filesystem>

#include "tests/tools/Fixtures.h"
#include "tests/tools/VerbonixRun.h"

namespace qp {
namespace {

using worked::TStoredProperty;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A form with one text of each kind the engine translates, and texts that are none: the
// engine's own, a separator, a font's name, a name and the pages of a notebook, which the engine
// leaves alone.
std::string TextsForm() {
  const std::string data =
      worked::StoredLanguagesPart(worked::StoredLanguageRecord({0, "Deutsch"}) +
                                  worked::StoredLanguageRecord({1, "Englisch"})) +
      worked::StoredPropertiesPart({{1, "&Exit", "Beenden1", "Caption"},
                                    {0, "Beenden", "Beenden1", "Caption"},
                                    {0, "&Titel&: Hallo", "Verbonix1", "Caption"},
                                    {1, "Title", "Verbonix1", "#Titel"}});
  return "object Texts: TTexts\n"
         "  Caption = 'Gr'#252#223'e'\n"
         "  Font.Name = 'Arial'\n"
         "  object Label1: TLabel\n"
         "    Caption = 'Zwei'#13#10'Zeilen'\n"
         "    Hint = ''\n"
         "  end\n"
         "  object ListBox1: TListBox\n"
         "    Hint = 'Eine Liste'\n"
         "    Items.Strings = (\n"
         "      'Eins'\n"
         "      ''\n"
         "      'Drei')\n"
         "  end\n"
         "  object ListView1: TListView\n"
         "    Columns = <\n"
         "      item\n"
         "        Caption = 'Name'\n"
         "      end>\n"
         "  end\n"
         "  object DBGrid1: TDBGrid\n"
         "    Columns = <\n"
         "      item\n"
         "        Title.Caption = 'Kunde'\n"
         "      end>\n"
         "  end\n"
         "  object Notebook1: TTabbedNotebook\n"
         "    Pages.Strings = (\n"
         "      'Seite')\n"
         "  end\n"
         "  object PopupMenu1: TPopupMenu\n"
         "    object Beenden1: TMenuItem\n"
         "      Caption = 'Beenden'\n"
         "    end\n"
         "    object N1: TMenuItem\n"
         "      Caption = '-'\n"
         "    end\n"
         "  end\n"
         "  object Verbonix1: TVerbonix\n"
         "    Text = 'Deutsch'\n"
         "    LanguagesData = " +
         BinaryValueText(data, "      ") +
         "\n"
         "  end\n"
         "end\n";
}

class PoTest : public VerbonixTest {
 protected:
  // Expects the catalogue to pass gettext's own check, with no warning but the one given.
  void ExpectMsgfmtPasses(const std::string& catalogue, const std::string& warning = "") const {
    const TRunResult checked = Run(MSGFMT_PROGRAM, {"--check", "-o", "out.mo", catalogue});
    EXPECT_EQ(checked.Status, 0) << checked.Err;
    EXPECT_EQ(checked.Err, warning);
  }

  static bool Missing(const char* program) { return std::string(program).empty(); }
};

// Every text of the form, whether the language translates it or not, with its reference and
// notes; texts with Windows line breaks as the catalogue keeps them.
TEST_F(PoTest, ExportsEveryTextOfTheFormWithItsContext) {
  std::filesystem::create_directory(Path("forms"));
  Write("forms/Texts.qpf", TextsForm());
  const TRunResult result = Verbonix({"po", "export", "forms/Texts.qpf", "--language", "Englisch"});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.Out,
            "# Englisch of Texts.qpf, written by verbonix\n"
            "msgid \"\"\n"
            "msgstr \"\"\n"
            "\"Project-Id-Version: Texts.qpf\\n\"\n"
            "\"POT-Creation-Date: 1996-09-09 00:00+0000\\n\"\n"
            "\"PO-Revision-Date: 1996-09-09 00:00+0000\\n\"\n"
            "\"Last-Translator: \\n\"\n"
            "\"Language-Team: \\n\"\n"
            "\"Language: en\\n\"\n"
            "\"MIME-Version: 1.0\\n\"\n"
            "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
            "\"Content-Transfer-Encoding: 8bit\\n\"\n"
            "\"X-Verbonix-Language: Englisch\\n\"\n"
            "\"X-Verbonix-Section: TTextsVerbonix1; stamp 35317; languages 0 Deutsch, 1 \"\n"
            "\"Englisch\\n\"\n"
            "\n"
            "#. TTexts\n"
            "#: Texts.qpf:TTexts.Caption\n"
            "msgctxt \"TTextsVerbonix1|TTexts.Caption\"\n"
            "msgid \"Gr\xC3\xBC\xC3\x9F"
            "e\"\n"
            "msgstr \"\"\n"
            "\n"
            "#. TLabel\n"
            "#: Texts.qpf:Label1.Caption\n"
            "msgctxt \"TTextsVerbonix1|Label1.Caption\"\n"
            "msgid \"\"\n"
            "\"Zwei\\n\"\n"
            "\"Zeilen\"\n"
            "msgstr \"\"\n"
            "\n"
            "#. TListBox\n"
            "#: Texts.qpf:ListBox1.Hint\n"
            "msgctxt \"TTextsVerbonix1|ListBox1.Hint\"\n"
            "msgid \"Eine Liste\"\n"
            "msgstr \"\"\n"
            "\n"
            "#. TListBox\n"
            "#: Texts.qpf:ListBox1.Items[0]\n"
            "msgctxt \"TTextsVerbonix1|ListBox1.Items%0\"\n"
            "msgid \"Eins\"\n"
            "msgstr \"\"\n"
            "\n"
            "#. TListBox\n"
            "#: Texts.qpf:ListBox1.Items[2]\n"
            "msgctxt \"TTextsVerbonix1|ListBox1.Items%2\"\n"
            "msgid \"Drei\"\n"
            "msgstr \"\"\n"
            "\n"
            "#. TListView\n"
            "#: Texts.qpf:ListView1.Columns[0]\n"
            "msgctxt \"TTextsVerbonix1|ListView1.Columns%0\"\n"
            "msgid \"Name\"\n"
            "msgstr \"\"\n"
            "\n"
            "#. TDBGrid\n"
            "#: Texts.qpf:DBGrid1.Columns[0]\n"
            "msgctxt \"TTextsVerbonix1|DBGrid1.Columns%0\"\n"
            "msgid \"Kunde\"\n"
            "msgstr \"\"\n"
            "\n"
            "#. TMenuItem\n"
            "#: Texts.qpf:Beenden1.Caption\n"
            "msgctxt \"TTextsVerbonix1|Beenden1.Caption\"\n"
            "msgid \"Beenden\"\n"
            "msgstr \"&Exit\"\n"
            "\n"
            "#. &Titel& is replaced by the program text Titel; keep it as it is\n"
            "#: Texts.qpf:Verbonix1.Caption\n"
            "msgctxt \"TTextsVerbonix1|Verbonix1.Caption\"\n"
            "msgid \"&Titel&: Hallo\"\n"
            "msgstr \"\"\n"
            "\n"
            "#: Texts.qpf:Verbonix1.#Titel\n"
            "msgctxt \"TTextsVerbonix1|Verbonix1.#Titel\"\n"
            "msgid \"\"\n"
            "msgstr \"Title\"\n");
  // The header names the file alone, however its path was given.
  EXPECT_EQ(Verbonix({"po", "export", "./forms/../forms/Texts.qpf", "--language", "Englisch"}).Out,
            result.Out);
  if (Missing(MSGFMT_PROGRAM)) GTEST_SKIP() << "gettext's tools run in the native build";
  Write("out.po", result.Out);
  ExpectMsgfmtPasses("out.po");
}

TEST_F(PoTest, PropertyNarrowsWhatIsOffered) {
  const std::string form = Write("Texts.qpf", TextsForm());
  const TRunResult result =
      Verbonix({"po", "export", form, "--language", "Englisch", "--property", "hint"});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_TRUE(Has(result.Out, "msgctxt \"TTextsVerbonix1|ListBox1.Hint\""));
  EXPECT_FALSE(Has(result.Out, ".Caption\""));
  EXPECT_FALSE(Has(result.Out, ".Items%"));
}

// The texts a language lacked get their entries, with the line breaks the form uses; what the
// catalogue said comes back out of the next export unchanged.
TEST_F(PoTest, ImportCreatesTheEntriesOfNewTranslations) {
  const std::string form = Write("Texts.qpf", TextsForm());
  ASSERT_EQ(Verbonix({"po", "export", form, "--language", "Englisch", "-o", "en.po"}).Status, 0);
  std::string catalogue = Read("en.po");
  catalogue = Replaced(catalogue, "\"Zeilen\"\nmsgstr \"\"",
                       "\"Zeilen\"\nmsgstr \"\"\n\"Two\\n\"\n\"lines\"");
  catalogue =
      Replaced(catalogue, "msgid \"Drei\"\nmsgstr \"\"", "msgid \"Drei\"\nmsgstr \"Three\"");
  catalogue = Replaced(catalogue, "msgid \"Name\"\nmsgstr \"\"", "msgid \"Name\"\nmsgstr \"Name\"");
  Write("en.po", catalogue);
  const TRunResult imported = Verbonix({"po", "import", form, "en.po", "--language", "Englisch"});
  EXPECT_EQ(imported.Status, 0) << imported.Err;
  EXPECT_TRUE(Has(imported.Err, "verbonix: 3 translations changed, 2 unchanged")) << imported.Err;
  const std::string dump = Verbonix({"dump", form}).Out;
  EXPECT_TRUE(Has(dump, "Label1.Caption = \"Two\\r\\nlines\"")) << dump;
  EXPECT_TRUE(Has(dump, "ListBox1.Items%2 = \"Three\"")) << dump;
  EXPECT_TRUE(Has(dump, "ListView1.Columns%0 = \"Name\"")) << dump;
  ASSERT_EQ(Verbonix({"po", "export", form, "--language", "Englisch", "-o", "again.po"}).Status, 0);
  EXPECT_EQ(Read("again.po"), catalogue);
  // Only the table changed: the description outside its block is as it was.
  const std::string written = Read(form);
  EXPECT_EQ(written.substr(0, written.find("LanguagesData")),
            TextsForm().substr(0, TextsForm().find("LanguagesData")));
}

// Each message that is not applied is named with its line, and a partial import (a message the
// file does not have, or whose source changed) ends with status 1.
TEST_F(PoTest, ImportNamesWhatItSkipsAndSaysWhenItWasPartial) {
  const std::string form = Write("MainForm.qpf", toolfixtures::MainForm());
  ASSERT_EQ(Verbonix({"po", "export", form, "--language", "Englisch", "-o", "en.po"}).Status, 0);
  std::string catalogue = Read("en.po");
  catalogue = Replaced(catalogue, "msgstr \"&Exit\"", "msgstr \"&Quit\"");
  catalogue = Replaced(catalogue, "msgstr \"Help-Contents\"", "msgstr \"\"");
  catalogue = Replaced(catalogue, "msgctxt \"TMainFormVerbonix1|Sprache1.Caption\"",
                       "#, fuzzy\nmsgctxt \"TMainFormVerbonix1|Sprache1.Caption\"");
  catalogue = Replaced(catalogue, "msgid \"Bildschirmschoner zeigen\"", "msgid \"Schoner\"");
  const std::string open = catalogue;
  catalogue +=
      "\n#~ msgctxt \"TMainFormVerbonix1|Alt1.Caption\"\n#~ msgid \"Alt\"\n#~ msgstr \"Old\"\n"
      "\nmsgctxt \"TMainFormVerbonix1|Neu1.Caption\"\nmsgid \"Neu\"\nmsgstr \"New\"\n";
  Write("en.po", catalogue);
  const TRunResult result = Verbonix({"po", "import", form, "en.po", "--language", "Englisch"});
  EXPECT_EQ(result.Status, 1) << result.Err;
  EXPECT_EQ(result.Err,
            "verbonix: en.po:31: TMainFormVerbonix1|Bildschirmschonerzeigen1.Caption: skipped: "
            "source changed: the text is now \"Bildschirmschoner zeigen\"\n"
            "verbonix: en.po:39: TMainFormVerbonix1|Sprache1.Caption: skipped: fuzzy\n"
            "verbonix: en.po:55: TMainFormVerbonix1|Alt1.Caption: skipped: obsolete\n"
            "verbonix: en.po:59: TMainFormVerbonix1|Neu1.Caption: skipped: unknown: the file has "
            "no such text\n"
            "verbonix: 1 translations changed, 0 unchanged; skipped: 1 fuzzy, 1 obsolete, 3 "
            "untranslated, 1 with a changed source text, 1 unknown\n");
  const std::string dump = Verbonix({"dump", form}).Out;
  EXPECT_TRUE(Has(dump, "Beenden1.Caption = \"&Quit\""));
  EXPECT_TRUE(Has(dump, "HilfeInhalt1.Caption = \"Help-Contents\""));
  // Fuzzy, obsolete and untranslated messages are a translator's open work, not a failure.
  Write("open.po", Replaced(open, "msgid \"Schoner\"", "msgid \"Bildschirmschoner zeigen\""));
  EXPECT_EQ(Verbonix({"po", "import", form, "open.po", "--language", "Englisch"}).Status, 0);
}

// A language may be imported as its own source: the engine's table entry "Verbonix1.Caption",
// which the form does not show, changed by the first message, is still known by the source it
// was read with to a second message that finds it by its reference.
TEST_F(PoTest, ALanguageThatIsItsOwnSourceKeepsTheSourceItWasReadWith) {
  const std::string form = Write("Texts.qpf", TextsForm());
  Write("de.po",
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
        "msgctxt \"TTextsVerbonix1|Verbonix1.Caption\"\nmsgid \"&Titel&: Hallo\"\n"
        "msgstr \"&Titel&: Hallo, und ein Gru\xC3\x9F an alle, die die Liste lesen\"\n\n"
        "#: Texts.qpf:Verbonix1.Caption\nmsgid \"&Titel&: Hallo\"\nmsgstr \"&Titel&: Tag\"\n");
  const TRunResult imported = Verbonix({"po", "import", form, "de.po", "--language", "Deutsch"});
  EXPECT_EQ(imported.Status, 0) << imported.Err;
  EXPECT_TRUE(Has(imported.Err, "verbonix: 2 translations changed, 0 unchanged")) << imported.Err;
  EXPECT_TRUE(Has(Verbonix({"dump", form}).Out, "Verbonix1.Caption = \"&Titel&: Tag\""));
}

// The update flow of gettext: a template of the changed form, msgmerge, import. msgmerge marks
// the message whose source changed fuzzy, and import skips it and says so; the language comes
// from the catalogue's header.
TEST_F(PoTest, TemplatesAndMsgmergeBringACatalogueUpToDate) {
  if (Missing(MSGMERGE_PROGRAM)) GTEST_SKIP() << "gettext's tools run in the native build";
  const std::string form = Write("MainForm.qpf", toolfixtures::MainForm());
  ASSERT_EQ(Verbonix({"po", "export", form, "--language", "Englisch", "-o", "en.po"}).Status, 0);
  ASSERT_EQ(Verbonix({"po", "export", form, "--template", "-o", "same.pot"}).Status, 0);
  // A catalogue brought up to date with nothing to change is the catalogue itself.
  ASSERT_EQ(Run(MSGMERGE_PROGRAM, {"-q", "en.po", "same.pot", "-o", "merged.po"}).Status, 0);
  EXPECT_EQ(Read("merged.po"), Read("en.po"));

  Write(form, Replaced(Read(form), "Caption = 'Hilfe-Inhalt'", "Caption = 'Hilfe: Inhalt'"));
  const TRunResult pot = Verbonix({"po", "export", form, "--template", "-o", "MainForm.pot"});
  ASSERT_EQ(pot.Status, 0) << pot.Err;
  EXPECT_TRUE(Has(Read("MainForm.pot"), "\"POT-Creation-Date: 1996-09-09 00:00+0000\\n\"\n"));
  EXPECT_TRUE(Has(Read("MainForm.pot"), "\"Language: \\n\"\n"));
  EXPECT_FALSE(Has(Read("MainForm.pot"), "X-Verbonix-Language"));
  EXPECT_FALSE(Has(Read("MainForm.pot"), "&Exit"));
  // A template is of no language yet.
  ExpectMsgfmtPasses("MainForm.pot",
                     "MainForm.pot:3: warning: header field 'Language' still has "
                     "the initial default value\n");
  const TRunResult merged =
      Run(MSGMERGE_PROGRAM, {"-q", "--previous", "en.po", "MainForm.pot", "-o", "new.po"});
  ASSERT_EQ(merged.Status, 0) << merged.Err;
  const TRunResult imported = Verbonix({"po", "import", form, "new.po"});
  EXPECT_EQ(imported.Status, 0) << imported.Err;
  EXPECT_TRUE(Has(imported.Err,
                  "TMainFormVerbonix1|HilfeInhalt1.Caption: skipped: fuzzy, its "
                  "source changed\n"))
      << imported.Err;
  EXPECT_TRUE(Has(imported.Err, "0 translations changed")) << imported.Err;
}

// xliff2po drops msgctxt, or puts the reference in its place: each message is found by its
// reference.
TEST_F(PoTest, ConvertersThatDropTheContextImportByReference) {
  if (Missing(PO2XLIFF_PROGRAM) || Missing(XLIFF2PO_PROGRAM))
    GTEST_SKIP() << "translate-toolkit is not installed (scripts/install-deps installs it)";
  const std::string form = Write("Texts.qpf", TextsForm());
  ASSERT_EQ(Verbonix({"po", "export", form, "--language", "Englisch", "-o", "en.po"}).Status, 0);
  Write("en.po",
        Replaced(Read("en.po"), "msgid \"Drei\"\nmsgstr \"\"", "msgid \"Drei\"\nmsgstr \"Three\""));
  ASSERT_EQ(Run(PO2XLIFF_PROGRAM, {"en.po", "en.xlf"}).Status, 0);
  ASSERT_EQ(Run(XLIFF2PO_PROGRAM, {"en.xlf", "back.po"}).Status, 0);
  const TRunResult imported = Verbonix({"po", "import", form, "back.po"});
  EXPECT_EQ(imported.Status, 0) << imported.Err;
  EXPECT_TRUE(Has(imported.Err, "1 translations changed, 2 unchanged")) << imported.Err;
  EXPECT_TRUE(Has(imported.Err, " 0 unknown\n")) << imported.Err;
  EXPECT_TRUE(Has(Verbonix({"dump", form}).Out, "ListBox1.Items%2 = \"Three\""));
}

// The Language field is filled for a language's name in German or English, and left empty, with
// a note, for a name without a known code.
TEST_F(PoTest, FillsTheLanguageCodeOfCommonNames) {
  const struct {
    std::string Name;
    std::string Code;
  } cases[] = {{"Franz\xF6sisch", "fr"}, {"Polish", "pl"},      {"russisch", "ru"},
               {"Ukrainian", "uk"},      {"T\xFCrkisch", "tr"}, {"Chinese", "zh"},
               {"Japanisch", "ja"},      {"Korean", "ko"},      {"Arabisch", "ar"},
               {"Klingonisch", ""}};
  std::string languages = worked::StoredLanguageRecord({0, "Deutsch"});
  std::vector<TStoredProperty> records = {{0, "Beenden", "Beenden1", "Caption"}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto number = static_cast<std::int32_t>(i + 1);
    languages += worked::StoredLanguageRecord({number, cases[i].Name});
    records.push_back({number, "x", "Beenden1", "Caption"});
  }
  const std::string form =
      Write("Form.qpf", toolfixtures::MainForm(worked::StoredLanguagesPart(languages) +
                                               worked::StoredPropertiesPart(records)));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Code);
#ifdef _WIN32
    // A Windows command line holds the code page's characters; the shell under Wine may not.
    if (c.Name.find_first_of("\xF6\xFC") != std::string::npos) continue;
#endif
    std::string utf8;
    for (const char byte : c.Name) {
      const auto code = static_cast<unsigned char>(byte);
      utf8 += code < 0x80 ? std::string(1, byte)
                          : std::string{static_cast<char>(0xC0 | (code >> 6)),
                                        static_cast<char>(0x80 | (code & 0x3F))};
    }
    const TRunResult result = Verbonix({"po", "export", form, "--language", utf8});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_TRUE(Has(result.Out, "\"Language: " + c.Code + "\\n\"")) << result.Out;
    EXPECT_EQ(result.Err, c.Code.empty() ? "verbonix: note: no language code is known for " + utf8 +
                                               "; the catalogue's Language field is left empty\n"
                                         : "");
  }
}

}  // namespace
}  // namespace qp
