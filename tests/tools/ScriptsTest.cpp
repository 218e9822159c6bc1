#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/tools/Fixtures.h"
#include "tests/tools/VerbonixRun.h"

namespace qp {
namespace {

using worked::StoredLanguageRecord;

// The languages of the form besides English: each name as stored, in its code page, and the
// page when the language has one.
struct TScript {
  const char* Name;
  const char* StoredName;
  const char* CodePage;
  const char* One;
  const char* Two;
  const char* Red;
};
const TScript kScripts[] = {
    {"Polski", "Polski", nullptr, "Jeden", "Łódź", "Czerwony"},
    {"Русский", "\xD0\xF3\xF1\xF1\xEA\xE8\xE9", "1251", "Один", "Два", "Красный"},
    {"Ελληνικά", "\xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC", "1253", "Ένα", "Δύο", "Κόκκινο"},
    {"日本語", "日本語", "65001", "一", "二", "赤"},
};

// A form of two labels and a list whose engine knows English and the four scripts, none of them
// translated yet.
std::string ScriptsForm() {
  std::string languages = StoredLanguageRecord({0, "English"});
  std::vector<worked::TStoredProperty> codePages;
  for (std::int32_t language = 1; language <= 4; ++language) {
    const TScript& script = kScripts[language - 1];
    languages += StoredLanguageRecord({language, script.StoredName});
    if (script.CodePage != nullptr)
      codePages.push_back({language, script.CodePage, "Verbonix1", "CodePage"});
  }
  const std::string data =
      worked::StoredLanguagesPart(languages) + worked::StoredPropertiesPart(codePages);
  return "object Scripts: TScripts\n"
         "  object Label1: TLabel\n"
         "    Caption = 'One'\n"
         "  end\n"
         "  object Label2: TLabel\n"
         "    Caption = 'Two'\n"
         "  end\n"
         "  object ListBox1: TListBox\n"
         "    Items.Strings = (\n"
         "      'Red')\n"
         "  end\n"
         "  object Verbonix1: TVerbonix\n"
         "    LanguagesData = " +
         BinaryValueText(data, "      ") +
         "\n"
         "  end\n"
         "end\n";
}

// A catalogue of the form's three texts in a language, as a translator sends it back.
std::string Catalogue(const std::string& charset, const std::string& language,
                      const std::string& one, const std::string& two, const std::string& red) {
  const auto message = [](const std::string& target, const std::string& id,
                          const std::string& text) {
    return "\nmsgctxt \"TScriptsVerbonix1|" + target + "\"\nmsgid \"" + id + "\"\nmsgstr \"" +
           text + "\"\n";
  };
  return "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=" + charset +
         "\\n\"\n\"X-Verbonix-Language: " + language + "\\n\"\n" +
         message("Label1.Caption", "One", one) + message("Label2.Caption", "Two", two) +
         message("ListBox1.Items%0", "Red", red);
}

// Everything a dump shows but the line that names the section, which an INI file has not.
std::string Tables(const std::string& dump) {
  return dump.substr(dump.find("languages:"));
}

// The entries a dump shows of each language, by its name: an INI file numbers its languages in
// the order of its sections.
std::map<std::string, std::string> EntriesByLanguage(const std::string& dump) {
  std::map<std::string, std::string> entries;
  std::istringstream lines(Tables(dump));
  std::string* language = nullptr;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("  ")) {
      language = &entries[line];
    } else {
      *language += line + "\n";
    }
  }
  entries.erase("languages:");
  return entries;
}

using ScriptsTest = VerbonixTest;

// Four scripts brought in from catalogues, stored in the form, in a language file and in an INI
// file: each reads back the same texts, each language's in its code page.
TEST_F(ScriptsTest, FourScriptsFromCataloguesReadBackIdenticallyFromEveryStoredFormat) {
  Write("Scripts.qpf", ScriptsForm());
  for (const TScript& script : kScripts) {
    SCOPED_TRACE(script.Name);
    const std::string po =
        Write(std::string(script.CodePage ? script.CodePage : "none") + ".po",
              Catalogue("UTF-8", script.Name, script.One, script.Two, script.Red));
    const TRunResult imported = Verbonix({"po", "import", "Scripts.qpf", po});
    EXPECT_EQ(imported.Status, 0) << imported.Err;
    EXPECT_EQ(imported.Err.find("code page") != std::string::npos, script.CodePage == nullptr)
        << imported.Err;
  }
  const TRunResult form = Verbonix({"dump", "Scripts.qpf"});
  ASSERT_EQ(form.Status, 0) << form.Err;
  EXPECT_EQ(Tables(form.Out),
            "languages:\n"
            "  0 English\n"
            "  1 Polski\n"
            "  2 Русский\n"
            "  3 Ελληνικά\n"
            "  4 日本語\n"
            "Polski:\n"
            "  Label1.Caption = \"Jeden\"\n"
            "  Label2.Caption = \"Łódź\"\n"
            "  ListBox1.Items%0 = \"Czerwony\"\n"
            "  Verbonix1.CodePage = \"1250\"\n"
            "Русский:\n"
            "  Verbonix1.CodePage = \"1251\"\n"
            "  Label1.Caption = \"Один\"\n"
            "  Label2.Caption = \"Два\"\n"
            "  ListBox1.Items%0 = \"Красный\"\n"
            "Ελληνικά:\n"
            "  Verbonix1.CodePage = \"1253\"\n"
            "  Label1.Caption = \"Ένα\"\n"
            "  Label2.Caption = \"Δύο\"\n"
            "  ListBox1.Items%0 = \"Κόκκινο\"\n"
            "日本語:\n"
            "  Verbonix1.CodePage = \"65001\"\n"
            "  Label1.Caption = \"一\"\n"
            "  Label2.Caption = \"二\"\n"
            "  ListBox1.Items%0 = \"赤\"\n");
  EXPECT_EQ(Verbonix({"check", "Scripts.qpf"}).Status, 0);

  for (const char* stored : {"Scripts.lan", "Scripts.ini"}) {
    SCOPED_TRACE(stored);
    ASSERT_EQ(Verbonix({"convert", "Scripts.qpf", stored}).Status, 0);
    const TRunResult read = Verbonix({"dump", stored});
    EXPECT_EQ(read.Status, 0) << read.Err;
    EXPECT_EQ(EntriesByLanguage(read.Out), EntriesByLanguage(form.Out));
    // Polish in Windows-1250, Russian in Windows-1251.
    EXPECT_NE(Read(stored).find("\xA3\xF3\x64\x9F"), std::string::npos);
    EXPECT_NE(Read(stored).find("\xC4\xE2\xE0"), std::string::npos);
  }
}

// Catalogues in the ISO pages come in converted, and decomposed letters are stored composed.
TEST_F(ScriptsTest, CataloguesOfOtherCharacterSetsAndDecomposedLettersAreStoredAsUtf8NFC) {
  Write("Scripts.qpf", ScriptsForm());
  struct TCase {
    const char* Charset;
    const char* Sent;
    const char* Stored;
  };
  for (const TCase& test :
       {TCase{"ISO-8859-1", "\xE9t\xE9 \xD7", "été ×"},
        TCase{"ISO-8859-15", "\xA4 \xBD\xE6", "€ œæ"}, TCase{"UTF-8", "e\xCC\x81t\xC3\xA9", "été"},
        TCase{"windows-1250", "\xA3\xF3\x64\x9F", "Łódź"}}) {
    SCOPED_TRACE(test.Charset);
    Write("in.po", Catalogue(test.Charset, "Polski", test.Sent, "Two", "Red"));
    const TRunResult imported = Verbonix({"po", "import", "Scripts.qpf", "in.po"});
    EXPECT_EQ(imported.Status, 0) << imported.Err;
    const TRunResult dump = Verbonix({"dump", "Scripts.qpf"});
    EXPECT_NE(dump.Out.find(std::string("Label1.Caption = \"") + test.Stored + "\""),
              std::string::npos)
        << dump.Out;
  }
}

// A language whose letters no Windows page holds together is stored in UTF-8.
TEST_F(ScriptsTest, ImportStoresInUtf8WhatNoSingleCodePageHolds) {
  Write("Scripts.qpf", ScriptsForm());
  Write("in.po", Catalogue("UTF-8", "Polski", "Łódź", "Один", "一"));
  const TRunResult imported = Verbonix({"po", "import", "Scripts.qpf", "in.po"});
  EXPECT_EQ(imported.Status, 0) << imported.Err;
  EXPECT_EQ(imported.Err,
            "verbonix: note: TScriptsVerbonix1: Polski is stored in the code page utf-8 now, which "
            "holds its texts (CodePage 65001)\n"
            "verbonix: 3 translations changed, 0 unchanged; skipped: 0 fuzzy, 0 obsolete, 0 "
            "untranslated, 0 with a changed source text, 0 unknown\n");
  EXPECT_NE(Verbonix({"dump", "Scripts.qpf"}).Out.find("Verbonix1.CodePage = \"65001\""),
            std::string::npos);
}

}  // namespace
}  // namespace qp
