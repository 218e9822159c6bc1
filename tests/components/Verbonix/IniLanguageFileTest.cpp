#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "components/Verbonix/IniSectionNames.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/backends/headless/Dialogs.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StringList.h"
#include "platform/system/Conversions.h"
#include "platform/system/Files.h"
#include "platform/system/IniFile.h"
#include "platform/system/WholeFiles.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Screen.h"
#include "tests/components/Verbonix/EngineTest.h"
#include "tests/components/Verbonix/LanguageFileForms.h"
#include "tests/components/Verbonix/StoredBytes.h"
#include "tests/components/Verbonix/TableContents.h"
#include "tests/components/Verbonix/WorkedExamples.h"
#include "tests/platform/TemporaryDirectory.h"

namespace qp {

void PrintTo(const TIniFile::TKeyValue& key, std::ostream* out) {
  *out << key.Key << "=" << key.Value;
}

namespace {

using worked::TStoredLanguage;
using worked::TStoredProperty;

// Every entry but the languages, with its kind: P bound, U unresolved.
std::vector<std::string> Table(const TVerbonix& engine) {
  std::vector<std::string> lines;
  for (int i = 0; i < engine.Languages().Count(); ++i) {
    const TLanguageEntry* e = engine.Languages().Items(i);
    if (e == nullptr || e->Kind == ekLanguage) continue;
    lines.push_back(std::string(e->Kind == ekProperty ? "P" : "U") + std::to_string(e->LanguageNo) +
                    " " + e->ComponentName + "." + e->PropertyName +
                    (e->SubIndex >= 0 ? "%" + std::to_string(e->SubIndex) : "") + "=" + e->Value);
  }
  return lines;
}

// The entry a key stands for, as the key-by-key reading builds it.
std::unique_ptr<TLanguageEntry> StatedEntry(const std::string& key, std::int32_t language) {
  const auto dot = key.find('.');
  if (dot == std::string::npos) return nullptr;
  auto entry = TVerbonix::NewEntry(ekProperty);
  entry->LanguageNo = language;
  entry->ComponentName = key.substr(0, dot);
  const auto percent = key.find('%');
  entry->PropertyName = key.substr(dot + 1, percent == std::string::npos ? std::string::npos
                                            : percent > dot              ? percent - dot - 1
                                                                         : 0);
  if (percent != std::string::npos) entry->SubIndex = StrToInt(key.substr(percent + 1));
  return entry;
}

// The first entry equal to entry in all but its kind, bound or unresolved.
int FindMergeable(const TVerbonix& engine, const TLanguageEntry& entry) {
  for (int i = 0; i < engine.Languages().Count(); ++i) {
    const TLanguageEntry* e = engine.Languages().Items(i);
    if (e != nullptr && (e->Kind == ekProperty || e->Kind == ekUnresolved) &&
        e->LanguageNo == entry.LanguageNo && e->ComponentName == entry.ComponentName &&
        e->PropertyName == entry.PropertyName && e->SubIndex == entry.SubIndex) {
      return i;
    }
  }
  return -1;
}

// The load key by key: every key's value read on its own through the profile functions, and an
// equal entry found by a scan of the table, removed, and the table packed.
void StatedLoad(TVerbonix& engine, const std::string& fileName) {
  const std::vector<std::string> sections = IniSectionNames(ReadWholeFile(fileName).Text);
  const TIniFile ini(fileName);
  TStringList keys;
  for (const std::string& section : sections) {
    std::int32_t language = engine.FindLanguage(section, true);
    if (language == -1) {
      engine.AddLanguage(section, nullptr);
      engine.RefreshItems(true);
      language = engine.FindLanguage(section, true);
      if (language == -1) continue;
    }
    ini.ReadSection(section, keys);
    for (int i = 0; i < keys.Count(); ++i) {
      auto entry = StatedEntry(keys.Strings(i), language);
      if (entry == nullptr) continue;
      entry->Value = ini.ReadString(section, keys.Strings(i), "");
      if (const int found = FindMergeable(engine, *entry); found != -1) {
        engine.RemoveEntry(found);
        engine.Languages().Pack();
      }
      engine.Languages().Add(std::move(entry));
    }
  }
  engine.RefreshEntries();
  engine.RebuildBaseEntries();
  engine.RefreshItems(true);
}

class IniLanguageFileTest : public EngineTest {
 protected:
  std::string Path(const std::string& name) const { return directory_.Path(name); }

  std::string NewIni(const std::string& text) {
    const std::string name = Path("lang" + std::to_string(++files_) + ".ini");
    WriteFileText(name, text);
    return name;
  }

  // A form of class F whose engine knows German (its base language) and English.
  template <class F = TFirstForm>
  TVerbonix& German() {
    TVerbonix& engine = EngineOf(NewForm<F>(FormDescription<F>("")));
    NameLanguages(engine, {"Deutsch", "Englisch"});
    Bind(engine);
    return engine;
  }

  static std::string CaptionOf(const TVerbonix& engine, const char* label = "Label1") {
    return dynamic_cast<TLabel*>(engine.OwnerForm()->FindComponent(label))->Text();
  }

  TemporaryDirectory directory_;
  int files_ = 0;
};

TEST_F(IniLanguageFileTest, ThePartsExampleIsWhatTheMainFormsTableWritesAndReadsBack) {
  TVerbonix& written = EngineOf(NewForm<TMainForm>(MainFormDescription(
      "    LanguagesData = {" + HexText(worked::MainFormLanguagesData()) + "}\n")));
  const std::string file = Path("QP.INI");
  ASSERT_TRUE(written.SaveIniLanguageFile(file));

  const TIniFile ini(file);
  TStringList sections;
  ini.ReadSections(sections);
  EXPECT_EQ(sections.Count(), 2);
  EXPECT_EQ(sections.Strings(0), "Englisch");
  EXPECT_EQ(sections.Strings(1), "Deutsch");
  const std::vector<TIniFile::TKeyValue> english = ini.ReadSectionValues("Englisch");
  ASSERT_EQ(english.size(), 8u);
  EXPECT_EQ(english[0],
            (TIniFile::TKeyValue{"Bildschirmschonerzeigen1.Caption", "Show Screensaver"}));
  EXPECT_EQ(english[1], (TIniFile::TKeyValue{"Bildschirmschonerzeigen1.Hint", ""}));
  EXPECT_EQ(english[2], (TIniFile::TKeyValue{"Beenden1.Caption", "&Exit"}));
  const std::vector<TIniFile::TKeyValue> german = ini.ReadSectionValues("Deutsch");
  ASSERT_EQ(german.size(), 8u);
  EXPECT_EQ(german[0],
            (TIniFile::TKeyValue{"Bildschirmschonerzeigen1.Caption", "Bildschirmschoner zeigen"}));
  EXPECT_EQ(german[4], (TIniFile::TKeyValue{"Sprache1.Caption", "&Sprache"}));

  // Read into an engine that knows only its base language.
  TVerbonix& read = EngineOf(NewForm<TMainForm>(MainFormDescription("")));
  ASSERT_TRUE(read.LoadIniLanguageFile(NewIni(worked::kMainFormIniFile)));
  EXPECT_EQ(LanguagesOf(read),
            (std::vector<TStoredLanguage>{{0, "English"}, {1, "Englisch"}, {2, "Deutsch"}}));
  EXPECT_EQ(Table(read), (std::vector<std::string>{
                             "P1 Bildschirmschonerzeigen1.Caption=Show Screensaver",
                             "P1 Bildschirmschonerzeigen1.Hint=",
                             "P1 Beenden1.Caption=&Exit",
                             "P2 Bildschirmschonerzeigen1.Caption=Bildschirmschoner zeigen",
                             "P2 Sprache1.Caption=&Sprache",
                             "P0 Bildschirmschonerzeigen1.Caption=Bildschirmschoner zeigen",
                             "P0 Bildschirmschonerzeigen1.Hint=",
                             "P0 Beenden1.Caption=Beenden",
                             "P0 Sprache1.Caption=&Sprache",
                         }));
  EXPECT_EQ(read.Items()->Count(), 3);
  EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST_F(IniLanguageFileTest, KeysNameTheComponentThePropertyAndTheSubIndex) {
  TVerbonix& engine = German();
  ASSERT_TRUE(
      engine.LoadIniLanguageFile(NewIni("[Englisch]\r\n"
                                        "Label1.Caption=One\r\n"
                                        "ListBox1.Items%2=Blue\r\n"
                                        "ListBox1.Items% 0=Red\r\n"
                                        "ListBox1.Items%$1=Yellow\r\n"
                                        "Label1.Font.Name=Arial\r\n"
                                        "NoDot=ignored\r\n"
                                        "Gone1.Caption=Lost\r\n")));
  EXPECT_EQ(Table(engine), (std::vector<std::string>{
                               "P1 Label1.Caption=One",
                               "P1 ListBox1.Items%2=Blue",
                               "P1 ListBox1.Items%0=Red",
                               "P1 ListBox1.Items%1=Yellow",
                               "U1 Label1.Font.Name=Arial",
                               "U1 Gone1.Caption=Lost",
                               "P0 Label1.Caption=Eins",
                               "P0 ListBox1.Items%2=Blau",
                               "P0 ListBox1.Items%0=Rot",
                               "P0 ListBox1.Items%1=Gelb",
                           }));
  engine.SetLanguage("Englisch", false);
  EXPECT_EQ(CaptionOf(engine), "One");
}

TEST_F(IniLanguageFileTest, ASubIndexThatIsNoNumberEndsTheLoadWithTheConversionError) {
  TVerbonix& engine = German();
  Screen().SetCursor(crDefault);
  try {
    engine.LoadIniLanguageFile(
        NewIni("[Englisch]\r\nLabel1.Caption=One\r\nListBox1.Items%x=Blue\r\n"
               "Label2.Caption=Two\r\n"));
    FAIL() << "no conversion error";
  } catch (const EConvertError& error) {
    EXPECT_EQ(std::string(error.what()), "'x' ist kein gültiger Integerwert");
  }
  EXPECT_EQ(Table(engine), std::vector<std::string>{"P1 Label1.Caption=One"})
      << "what was merged stays, not bound yet";
  EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST_F(IniLanguageFileTest, ANewSectionAddsItsLanguageBeforeItsKeysAreRead) {
  TVerbonix& engine = German();
  engine.AddLanguage("Dansk", nullptr);
  ASSERT_TRUE(engine.LoadIniLanguageFile(
      NewIni("[Svenska]\r\nLabel1.Caption=Ett\r\n[Englisch]\r\nLabel1.Caption=One\r\n")));
  EXPECT_EQ(LanguagesOf(engine),
            (std::vector<TStoredLanguage>{
                {0, "Deutsch"}, {1, "Englisch"}, {2, "Dansk"}, {3, "Svenska"}}));
  EXPECT_EQ(Table(engine),
            (std::vector<std::string>{"P3 Label1.Caption=Ett", "P1 Label1.Caption=One",
                                      "P0 Label1.Caption=Eins"}));
  EXPECT_EQ(engine.Items()->Count(), 4);
  engine.SetLanguage("Svenska", false);
  EXPECT_EQ(CaptionOf(engine), "Ett");
}

TEST_F(IniLanguageFileTest, AKeyTheTableHoldsReplacesItsEntryByOneAtTheEnd) {
  TVerbonix& engine = German();
  AddValue(engine, 1, "Label1", "Caption", "Old");
  AddValue(engine, 1, "Label2", "Caption", "Two");
  engine.RefreshEntries();
  ASSERT_TRUE(
      engine.LoadIniLanguageFile(NewIni("[Englisch]\r\n"
                                        "Label1.Caption=first\r\n"
                                        "Label1.Caption=second\r\n")));
  // A key that occurs again reads the first value, as a lookup by name finds it.
  EXPECT_EQ(Table(engine), (std::vector<std::string>{
                               "P1 Label2.Caption=Two",
                               "P1 Label1.Caption=first",
                               "P0 Label2.Caption=Zwei",
                               "P0 Label1.Caption=Eins",
                           }));
}

// The key-by-key reading of the file is the reference: the linear one must give the same table
// on a file that tries every rule, read into an empty table and merged into a full one.
TEST_F(IniLanguageFileTest, TheLoadGivesTheTableThatReadingKeyByKeyGives) {
  std::string text =
      "k=before any section\r\n"
      "[Englisch]\r\n"
      " Label1.Caption = spaced out \r\n"
      "Label2.Caption=\"quoted\"\r\n"
      "Label2.Hint=' single '\r\n"
      "label1.caption=lower\r\n"
      "Label1.Caption=again\r\n"
      "ListBox1.Items%1=\r\n"
      ";Label2.Caption=comment\r\n"
      "Label2.Caption\r\n"
      "=empty name\r\n"
      "NoDot=x\r\n"
      "Label1.Hint\r\n"
      "Label1.Hint=after a line without equals\r\n"
      "[ Deutsch ]\r\n"
      "Label1.Caption=Eins!\r\n"
      "[Nederlands] remark\r\n"
      "Label1.Caption=Een\r\n"
      "[Englisch]\r\n"
      "Label2.Caption=second section\r\n"
      "[Dansk][Svenska]\r\n"
      "Label1.Caption=Et\r\n"
      "[Many]\r\n";
  // More key names than 8,192 bytes hold, and values longer than 1,023 characters.
  for (int i = 0; i < 500; ++i)
    text += "Component" + std::to_string(i) +
            ".Caption=" + std::string(i % 200 == 0 ? 1500 : 5, 'v') + "\r\n";
  const std::string file = NewIni(text);

  TVerbonix& linear = German();
  TVerbonix& stated = German<TSecondForm>();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(linear.LoadIniLanguageFile(file));
    StatedLoad(stated, file);
    EXPECT_EQ(LanguagesOf(linear), LanguagesOf(stated));
    const auto linearTable = Table(linear);
    const auto statedTable = Table(stated);
    ASSERT_EQ(linearTable.size(), statedTable.size());
    for (std::size_t i = 0; i < linearTable.size(); ++i)
      ASSERT_EQ(linearTable[i], statedTable[i]) << i;
  }
  EXPECT_EQ(LanguagesOf(linear).size(), 7u);
  EXPECT_EQ(EntriesOf(linear, ekUnresolved).size(), 500u) << "merged again, not added again";
}

TEST(IniSectionNames, AreFoundAsTheByteByByteScanFindsThem) {
  const struct {
    std::string text;
    std::vector<std::string> names;
  } cases[] = {
      {"[Deutsch]\r\n[Englisch]\r\n", {"Deutsch", "Englisch"}},
      {"[Deutsch] remark\n", {"Deutsch"}},
      {"[]\r\n[ ]\r\n[ Spaced ]\r", {" ", " Spaced "}},
      {"[]]\r\n", {"]"}},
      {"[a][b]x[c]\r\n", {"a", "b"}},
      {"[a]]\r\n", {"a"}},
      {" [indented]\r\nk=[value]\r\n;[comment]\r\n", {}},
      {"[Twice]\r\n[Twice]\r\n", {"Twice", "Twice"}},
      {"[open\r\nclose]\r\n[\n]", {}},
      {std::string("[nul\0byte]", 10), {std::string("nul\0byte", 8)}},
      {"", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IniSectionNames(c.text), c.names) << c.text.substr(0, 20);
}

TEST_F(IniLanguageFileTest, AFileThatCannotBeOpenedShowsItsErrorAndChangesNothing) {
  TVerbonix& engine = German();
  AddValue(engine, 1, "Label1", "Caption", "One");
  engine.RefreshEntries();
  const auto before = Table(engine);
  const std::string missing = Path("missing.ini");
  const std::string locked = NewIni("[Englisch]\r\nLabel1.Caption=Locked\r\n");
  const auto holder = FileOpen(locked, TFileAccess::ReadWrite, TFileShare::Exclusive);
  ASSERT_EQ(holder.Error, FileError::Success);
  Screen().SetCursor(crDefault);

  EXPECT_FALSE(engine.LoadIniLanguageFile(missing));
  EXPECT_FALSE(engine.LoadIniLanguageFile(locked));
  FileClose(holder.Handle);

  EXPECT_EQ(Table(engine), before);
  const auto& dialogs = HeadlessDialogs().Dialogs();
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].Text, "TVerbonix File error (" + missing + "): File not found");
  EXPECT_EQ(dialogs[1].Text, "TVerbonix File error (" + locked + "): Sharing violation");
  for (const auto& dialog : dialogs) {
    EXPECT_EQ(dialog.Kind, TDialogKind::Error);
    EXPECT_EQ(dialog.CursorWhileShown, crDefault);
  }
  EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST_F(IniLanguageFileTest, TheSaveWritesEveryBoundEntryUnderItsLanguageAndKeepsOtherKeys) {
  const std::string file =
      NewIni("[Englisch]\r\nOther1.Caption=kept\r\nLabel1.Caption=old\r\n[Deutsch]\r\nx.y=z\r\n");
  TVerbonix& engine = German();
  engine.AddLanguage("Dansk", nullptr);
  AddValue(engine, 1, "Label1", "Caption", "One");
  AddValue(engine, 1, "ListBox1", "Items", "Red", 0);
  AddValue(engine, 2, "Label1", "Caption", "En");
  AddValue(engine, 1, "Gone1", "Caption", "not written");
  engine.RefreshEntries();
  engine.RebuildBaseEntries();
  // A language the list leaves out, and one whose line the engine translates, keep their names.
  TStringList filter;
  filter.Add("dansk");
  engine.SetLanguageFilter(&filter);
  AddValue(engine, 1, "Verbonix1", "Items", "German", 0);
  engine.RefreshEntries();
  engine.SetLanguage("Englisch", false);
  ASSERT_EQ(engine.Items()->Strings(0), "German");

  ASSERT_TRUE(engine.SaveIniLanguageFile(file));
  const TIniFile ini(file);
  EXPECT_EQ(ini.ReadSectionValues("Englisch"),
            (std::vector<TIniFile::TKeyValue>{{"Other1.Caption", "kept"},
                                              {"Label1.Caption", "One"},
                                              {"ListBox1.Items%0", "Red"},
                                              {"Verbonix1.Items%0", "German"}}));
  EXPECT_EQ(ini.ReadSectionValues("Deutsch"),
            (std::vector<TIniFile::TKeyValue>{
                {"x.y", "z"}, {"Label1.Caption", "Eins"}, {"ListBox1.Items%0", "Rot"}}));
  EXPECT_EQ(ini.ReadSectionValues("Dansk"),
            (std::vector<TIniFile::TKeyValue>{{"Label1.Caption", "En"}}));
  EXPECT_TRUE(ini.ReadSectionValues("German").empty());
  EXPECT_TRUE(HeadlessDialogs().Dialogs().empty());
}

TEST_F(IniLanguageFileTest, AFailedWriteMakesTheSaveFalseWithoutAMessage) {
  TVerbonix& engine = German();
  AddValue(engine, 1, "Label1", "Caption", "One");
  engine.RefreshEntries();
  const std::string lost = (std::filesystem::path(Path("missing")) / "lang.ini").string();

  EXPECT_FALSE(engine.SaveIniLanguageFile(lost));
  EXPECT_FALSE(std::filesystem::exists(Path("missing")));
  EXPECT_TRUE(HeadlessDialogs().Dialogs().empty());
}

// By its age, as a ".LAN" file.
TEST_F(IniLanguageFileTest, AnIniLanguageFileIsReadAgainAtTheNextSwitchWhenItChanged) {
  const std::string file = NewIni("[Englisch]\r\nLabel1.Caption=One\r\n");
  TVerbonix& engine = EngineOf(NewForm<TFirstForm>(FormDescription<TFirstForm>(file)));
  EXPECT_EQ(engine.LanguageFile(), file);
  engine.SetLanguage("Englisch", false);
  EXPECT_EQ(CaptionOf(engine), "One");

  const auto written = std::filesystem::last_write_time(file);
  WriteFileText(file, "[Englisch]\r\nLabel1.Caption=Uno\r\n");
  std::filesystem::last_write_time(file, written);
  engine.SetLanguage("English", false);
  engine.SetLanguage("Englisch", false);
  EXPECT_EQ(CaptionOf(engine), "One") << "a file of the same age is not read again";

  AgeFile(file);
  engine.SetLanguage("English", false);
  engine.SetLanguage("Englisch", false);
  EXPECT_EQ(CaptionOf(engine), "Uno");
  EXPECT_EQ(EntriesOf(engine, ekProperty).size(), 2u) << "one entry per key and language";
}

// A name without a directory is one file for the section scan and the profile functions alike:
// the system's own look for such a name in the Windows folder.
TEST_F(IniLanguageFileTest, ANameWithoutADirectoryNamesAFileInTheCurrentFolder) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(directory_.Path());
  WriteFileText(Path("bare.ini"), "[Englisch]\r\nLabel1.Caption=Hello\r\n");
  TVerbonix& engine = German();
  const bool loaded = engine.LoadIniLanguageFile("bare.ini");
  engine.SetLanguage("Englisch", false);
  std::filesystem::current_path(before);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(CaptionOf(engine), "Hello");
}

}  // namespace
}  // namespace qp
