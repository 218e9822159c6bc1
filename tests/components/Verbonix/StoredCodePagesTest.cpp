#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "components/Verbonix/Verbonix.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StringList.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "tests/components/Verbonix/EngineTest.h"
#include "tests/components/Verbonix/LanguageFileForms.h"
#include "tests/components/Verbonix/StoredBytes.h"
#include "tests/components/Verbonix/TableContents.h"
#include "tests/components/Verbonix/WorkedExamples.h"
#include "tests/platform/TemporaryDirectory.h"

namespace qp {
namespace {

using worked::StoredLanguageRecord;
using worked::StoredLanguagesPart;
using worked::StoredNumber;
using worked::StoredPropertiesPart;
using worked::StoredShortText;

// Each language's name, code page, and the captions of the two labels.
struct TScript {
  const char* Name;
  const char* CodePage;
  const char* One;
  const char* Two;
};
const TScript kScripts[] = {
    {"Polski", "1250", "Jeden", "Łódź"},
    {"Русский", "1251", "Один", "Два"},
    {"Ελληνικά", "1253", "Ένα", "Δύο"},
    {"日本語", "65001", "一", "二"},
};

// The property entries of every language, each as "Language|Component.Property=Value", sorted:
// what a table holds whatever its numbers and order.
std::vector<std::string> Texts(const TVerbonix& engine) {
  std::vector<std::string> texts;
  for (const TLanguageEntry* entry : EntriesOf(engine, ekProperty)) {
    std::string language = "?";
    for (const TLanguageEntry* named : EntriesOf(engine, ekLanguage)) {
      if (named->LanguageNo == entry->LanguageNo) language = named->Value;
    }
    texts.push_back(language + "|" + TargetName(*entry) + "=" + entry->Value);
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

std::string ExpectedConversionError(const std::function<void()>& action) {
  try {
    action();
  } catch (const EConvertError& error) {
    return error.what();
  }
  ADD_FAILURE() << "no conversion error";
  return {};
}

class StoredCodePagesTest : public EngineTest {
 protected:
  std::string Path(const std::string& name) const { return directory_.Path(name); }

  // A form whose engine knows the four scripts besides its base language, each with its code
  // page, as the translators' import leaves it.
  TVerbonix& FourScripts() {
    TVerbonix& engine = EngineOf(NewForm<TFirstForm>(FormDescription<TFirstForm>("")));
    // The base language's name is the one an engine without a table has, which an INI file,
    // whose sections are languages by name, adds to.
    engine.Languages().Items(0)->Value = TVerbonix::kBaseLanguageName;
    for (const TScript& script : kScripts)
      engine.AddLanguage(script.Name, nullptr);
    for (std::int32_t language = 1; language <= 4; ++language) {
      const TScript& script = kScripts[language - 1];
      AddValue(engine, language, "Verbonix1", "CodePage", script.CodePage);
      AddValue(engine, language, "Label1", "Caption", script.One);
      AddValue(engine, language, "Label2", "Caption", script.Two);
    }
    AddValue(engine, 1, "ListBox1", "Items", "Czerwony", 0);
    AddValue(engine, 2, "Verbonix1", "#Grüße", "Привет");
    Bind(engine);
    return engine;
  }

  // A form like that of FourScripts whose engine reads its table from data.
  TVerbonix& WithData(const std::string& data) {
    std::string description = FormDescription<TFirstForm>("");
    const std::string engine = "  object Verbonix1: TVerbonix\n";
    description.insert(description.find(engine) + engine.size(),
                       "    LanguagesData = {" + HexText(data) + "}\n");
    return EngineOf(NewForm<TFirstForm>(description));
  }

  template <class F = TFirstForm>
  TVerbonix& Reading(const std::string& languageFile) {
    return EngineOf(NewForm<F>(FormDescription<F>(languageFile)));
  }

  // Every script shows its captions, and Polish its line of the list box.
  static void ExpectEachScriptShown(TVerbonix& engine) {
    TForm& form = *engine.OwnerForm();
    for (const TScript& script : kScripts) {
      SCOPED_TRACE(script.Name);
      EXPECT_TRUE(engine.SetLanguage(script.Name, false));
      EXPECT_EQ(dynamic_cast<TLabel*>(form.FindComponent("Label1"))->Text(), script.One);
      EXPECT_EQ(dynamic_cast<TLabel*>(form.FindComponent("Label2"))->Text(), script.Two);
    }
    EXPECT_TRUE(engine.SetLanguage("Polski", false));
    EXPECT_EQ(dynamic_cast<TListBox*>(form.FindComponent("ListBox1"))->Items()->Strings(0),
              "Czerwony");
    EXPECT_EQ(engine.LookupText("Grüße"), "");
    EXPECT_TRUE(engine.SetLanguage("Русский", false));
    EXPECT_EQ(engine.LookupText("Grüße"), "Привет");
  }

  TemporaryDirectory directory_;
};

TEST_F(StoredCodePagesTest, FourScriptsReadBackIdenticallyFromEveryStoredFormat) {
  TVerbonix& source = FourScripts();
  const std::vector<std::string> texts = Texts(source);

  TMemoryStream data;
  source.WriteLanguagesData(data);
  TVerbonix& embedded = WithData(Contents(data));
  EXPECT_EQ(LanguagesOf(embedded), LanguagesOf(source));
  EXPECT_EQ(Texts(embedded), texts);
  ExpectEachScriptShown(embedded);

  ASSERT_TRUE(source.SaveLanguageFile(Path("Scripts.lan"), "TFirstFormVerbonix1"));
  TVerbonix& lan = Reading(Path("Scripts.lan"));
  EXPECT_EQ(LanguagesOf(lan), LanguagesOf(source));
  EXPECT_EQ(Texts(lan), texts);
  ExpectEachScriptShown(lan);

  ASSERT_TRUE(source.SaveIniLanguageFile(Path("Scripts.ini")));
  TVerbonix& ini = Reading(Path("Scripts.ini"));
  EXPECT_EQ(LanguagesOf(ini), LanguagesOf(source));
  EXPECT_EQ(Texts(ini), texts);
  ExpectEachScriptShown(ini);
}

// Names, texts and keys, in their bytes: the language's texts in its code page, the names of
// components and properties and the keys of program texts in Windows-1252.
TEST_F(StoredCodePagesTest, EachLanguagesTextsAreStoredInItsCodePageAndNamesInWindows1252) {
  TVerbonix& source = FourScripts();
  TMemoryStream data;
  source.WriteLanguagesData(data);
  const std::string stored = Contents(data);
  const std::string russian = "\xD0\xF3\xF1\xF1\xEA\xE8\xE9";
  for (const std::string& bytes : {
           StoredLanguageRecord({2, russian}),
           StoredLanguageRecord({3, "\xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC"}),
           StoredLanguageRecord({4, "日本語"}),
           worked::StoredPropertyRecord({1,
                                         "\xA3\xF3"
                                         "d\x9F",
                                         "Label2", "Caption"}),
           worked::StoredPropertyRecord({2, "\xCF\xF0\xE8\xE2\xE5\xF2", "Verbonix1",
                                         "#Gr\xFC\xDF"
                                         "e"}),
           worked::StoredPropertyRecord({4, "二", "Label2", "Caption"}),
       }) {
    EXPECT_NE(stored.find(bytes), std::string::npos) << HexText(bytes);
  }

  ASSERT_TRUE(source.SaveIniLanguageFile(Path("Scripts.ini")));
  const std::string ini = ReadFileText(Path("Scripts.ini"));
  for (const std::string& line :
       {"[" + russian + "]\r\n", std::string("Verbonix1.CodePage=1251\r\n"),
        std::string("Verbonix1.#Gr\xFC\xDF"
                    "e=\xCF\xF0\xE8\xE2\xE5\xF2\r\n")}) {
    EXPECT_NE(ini.find(line), std::string::npos) << line;
  }
}

// Nothing is written when one text does not fit: not the stream, not the files, which stay as
// they were.
TEST_F(StoredCodePagesTest, ATextItsCodePageCannotHoldIsRefusedAndNothingIsWritten) {
  TVerbonix& engine = EngineOf(NewForm<TFirstForm>(FormDescription<TFirstForm>("")));
  NameLanguages(engine, {"Deutsch", "Englisch", "Polski"});
  AddValue(engine, 1, "Label1", "Caption", "One");
  AddValue(engine, 2, "Label1", "Caption", "Łódź");
  Bind(engine);
  const std::string message =
      "The code page windows-1252 cannot hold the character U+0141 (Ł) of Label1.Caption in "
      "Polski";
  TMemoryStream data;
  EXPECT_EQ(ExpectedConversionError([&] { engine.WriteLanguagesData(data); }), message);
  EXPECT_EQ(data.GetSize(), 0);
  WriteFileText(Path("Old.lan"), "old");
  WriteFileText(Path("Old.ini"), "[Englisch]\r\nLabel1.Caption=Old\r\n");
  EXPECT_EQ(ExpectedConversionError([&] { engine.SaveLanguageFile(Path("Old.lan"), "S"); }),
            message);
  EXPECT_EQ(ExpectedConversionError([&] { engine.SaveIniLanguageFile(Path("Old.ini")); }), message);
  EXPECT_EQ(ReadFileText(Path("Old.lan")), "old");
  EXPECT_EQ(ReadFileText(Path("Old.ini")), "[Englisch]\r\nLabel1.Caption=Old\r\n");

  // Names of components and properties are always Windows-1252.
  AddValue(engine, 2, "Verbonix1", "CodePage", "1250");
  AddValue(engine, 1, "Verbonix1", "#Ключ", "Key");
  EXPECT_EQ(ExpectedConversionError([&] { engine.WriteLanguagesData(data); }),
            "The code page windows-1252 cannot hold the character U+041A (К) of the name "
            "Verbonix1.#Ключ");
}

TEST_F(StoredCodePagesTest, AnUnknownCodePageOrBytesThatAreNoUtf8AreConversionErrorsWhenRead) {
  const struct {
    std::string CodePage;
    std::string Name;
    std::string Message;
  } cases[] = {
      {"1234", "Polski", "The code page 1234 of language 1 is not known"},
      {"Latin", "Polski", "'Latin' ist kein gültiger Integerwert"},
      {"65001", "Pol\xB3ski",
       "The text of the name of language 1 is not UTF-8, as its code "
       "page says"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.CodePage);
    const std::string languages = StoredLanguagesPart(StoredLanguageRecord({0, "Deutsch"}) +
                                                      StoredLanguageRecord({1, c.Name}));
    const std::string properties = StoredPropertiesPart({{1, c.CodePage, "Verbonix1", "CodePage"}});
    TVerbonix embedded(nullptr);
    TBytesStream stream(languages + properties);
    EXPECT_EQ(ExpectedConversionError([&] { embedded.ReadLanguagesData(stream); }), c.Message);
    // The language keeps its texts as they were read, without the entry that misnamed their
    // page: the table writes the bytes it read.
    TMemoryStream written;
    embedded.WriteLanguagesData(written);
    EXPECT_EQ(Contents(written), languages + StoredPropertiesPart({}));

    std::string file = StoredShortText(worked::kLanguageFileSignature);
    worked::AppendSection(file, "Languages:", languages);
    worked::AppendSection(file, "TFirstFormVerbonix1", properties);
    WriteFileText(Path("Bad.lan"), file + StoredNumber(0));
    TVerbonix& lan = EngineOf(NewForm<TFirstForm>(FormDescription<TFirstForm>("")));
    EXPECT_EQ(ExpectedConversionError(
                  [&] { lan.LoadLanguageFile(Path("Bad.lan"), "TFirstFormVerbonix1"); }),
              c.Message);
  }
  WriteFileText(Path("Bad.ini"), "[Polski]\r\nVerbonix1.CodePage=874x\r\n");
  TVerbonix& ini = EngineOf(NewForm<TFirstForm>(FormDescription<TFirstForm>("")));
  EXPECT_EQ(ExpectedConversionError([&] { ini.LoadIniLanguageFile(Path("Bad.ini")); }),
            "'874x' ist kein gültiger Integerwert");
  WriteFileText(Path("Bad.ini"), "[Polski]\r\nLabel1.Caption=\xB3\r\nVerbonix1.CodePage=65001\r\n");
  EXPECT_EQ(ExpectedConversionError([&] { ini.LoadIniLanguageFile(Path("Bad.ini")); }),
            "The text of Label1.Caption in Polski is not UTF-8, as its code page says");
}

// A code page stored under another name than the engine's is the engine's all the same, and a
// table read part way has its texts in their code page: each writes what it read.
TEST_F(StoredCodePagesTest, TextsReadPartWayOrUnderAnotherEngineNameKeepTheirCodePage) {
  const std::string data =
      StoredLanguagesPart(StoredLanguageRecord({0, "Deutsch"}) +
                          StoredLanguageRecord({1, "\xD0\xF3\xF1\xF1\xEA\xE8\xE9"})) +
      StoredPropertiesPart(
          {{1, "1251", "Sprachen1", "CodePage"}, {1, "\x80 \xC4\xE2\xE0", "Label1", "Caption"}});
  TVerbonix& engine = WithData(data);
  TMemoryStream written;
  engine.WriteLanguagesData(written);
  // The records read, then the base language's design value the form added.
  EXPECT_TRUE(Contents(written).starts_with(data.substr(0, data.size() - 2)));
  EXPECT_TRUE(engine.SetLanguage("Русский", false));
  EXPECT_EQ(dynamic_cast<TLabel*>(engine.OwnerForm()->FindComponent("Label1"))->Text(), "Ђ Два");

  TVerbonix partial(nullptr);
  TBytesStream cut(data.substr(0, data.size() - 2));
  EXPECT_THROW(partial.ReadLanguagesData(cut), EReadError);
  EXPECT_EQ(LanguagesOf(partial)[1].Name, "Русский");
  TMemoryStream rewritten;
  partial.WriteLanguagesData(rewritten);
  EXPECT_EQ(Contents(rewritten).substr(0, 40), data.substr(0, 40));
}

// The code page belongs to the stored data: the form has nothing of it to change or show.
TEST_F(StoredCodePagesTest, TheCodePageEntryChangesNothingAndReadsAsStored) {
  TVerbonix& engine = EngineOf(NewForm<TFirstForm>(FormDescription<TFirstForm>("")));
  NameLanguages(engine, {"Русский", "Deutsch"});
  AddValue(engine, 0, "Verbonix1", "CodePage", "1251");
  AddValue(engine, 1, "Verbonix1", "CodePage", "1252");
  AddValue(engine, 1, "Label1", "Caption", "Eins");
  Bind(engine);
  const auto entries = EntriesOf(engine, ekProperty);
  const auto codePage = std::find_if(entries.begin(), entries.end(), [](const auto* entry) {
    return entry->PropertyName == "CodePage" && entry->LanguageNo == 1;
  });
  ASSERT_NE(codePage, entries.end());
  EXPECT_TRUE(engine.ApplyEntry(**codePage));
  EXPECT_EQ(engine.ReadEntryValue(**codePage), "1252");
  EXPECT_TRUE(engine.SetLanguage("Deutsch", false));
  EXPECT_TRUE(engine.SetLanguage("Русский", false));
  engine.RebuildBaseEntries();
  const std::vector<std::string> texts = Texts(engine);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Русский|Verbonix1.CodePage=1251"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Deutsch|Verbonix1.CodePage=1252"), texts.end());
}

}  // namespace
}  // namespace qp
