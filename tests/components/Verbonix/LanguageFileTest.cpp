/*
 * Tests an engine that keeps its translation table in language files: a signature text followed by
 * named sections, one "Languages:" section with the language list and one per engine, named after
 * its form class and component. Each test builds forms from text descriptions through the
 * EngineTest fixture and writes files with the worked-example helpers into its own temporary
 * directory. It then drives loads, saves, assignments of LanguageFile and language switches, and
 * checks the engine's table, the form's captions, the files on disk and the dialogs the headless
 * backend recorded. File faults that a test arms are disarmed in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "components/Verbonix/LanguageDataFormat.h"
#include "components/Verbonix/LanguageFileFormat.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/backends/headless/Dialogs.h"
#include "platform/core/Exceptions.h"
#include "platform/system/Files.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/forms/FormWriter.h"
#include "tests/components/Verbonix/EngineTest.h"
#include "tests/components/Verbonix/LanguageFileForms.h"
#include "tests/components/Verbonix/StoredBytes.h"
#include "tests/components/Verbonix/TableContents.h"
#include "tests/components/Verbonix/WorkedExamples.h"
#include "tests/platform/TemporaryDirectory.h"

namespace qp {
namespace {

using worked::AppendSection;
using worked::StoredLanguageRecord;
using worked::StoredLanguagesPart;
using worked::StoredNumber;
using worked::StoredPropertiesPart;
using worked::StoredShortText;
using worked::TStoredLanguage;
using worked::TStoredProperty;

// Body of a "Languages:" section with German as id 0 and English as id 1, the two languages that
// Translated gives every engine.
std::string GermanAndEnglish() {
  return StoredLanguagesPart(StoredLanguageRecord({0, "Deutsch"}) +
                             StoredLanguageRecord({1, "Englisch"}));
}

// The names of a language file's sections in file order.
std::vector<std::string> SectionsOf(const std::string& file) {
  // Only the section framing is read: each header's End lets the loop jump over the body without
  // parsing it, so a damaged body does not change the list.
  TBytesStream stream(file);
  std::vector<std::string> names;
  // A first text other than the signature yields an empty list rather than an error.
  if (ReadText(stream) != LanguageFileSignature) return names;
  // Stops at the first position where ReadSectionHeader yields no header.
  while (const auto header = ReadSectionHeader(stream)) {
    names.push_back(header->Name);
    stream.SetPosition(header->End);
  }
  return names;
}

std::vector<std::string> FilesIn(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  // Sorted, because directory iteration order is unspecified and the tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

// Reads the recorded dialogs without clearing them, so a later call still sees earlier dialogs;
// DialogsSeen clears them.
std::vector<std::string> DialogTexts() {
  std::vector<std::string> texts;
  for (const auto& dialog : HeadlessDialogs().Dialogs())
    texts.push_back(dialog.Text);
  return texts;
}

// A folder in which the tests' user can make no file: one of the test's own, made read-only,
// unless the user may write there all the same (a privileged one may), then the root of a file
// system that is read-only for everyone.
std::string ReadOnlyFolder(const TemporaryDirectory& directory) {
  namespace fs = std::filesystem;
  const fs::path own = directory.Path("ReadOnly");
  fs::create_directory(own);
  // Read and execute for everyone, no write bit, so creating a file inside should fail for an
  // unprivileged user.
  fs::permissions(own, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const std::string probe = (own / "probe").string();
  // The probe tells whether the permissions really stop this user; if the create fails, the folder
  // is returned with a trailing separator so callers can append a file name.
  const THandleResult created = FileCreate(probe, TFileAccess::Write, TFileShare::DenyNone);
  if (created.Error != FileError::Success) return (own / "").string();
  FileClose(created.Handle);
  FileDelete(probe);
  // The probe succeeded, so it is removed and a system folder is used instead; the caller skips
  // the test when that folder does not exist.
  return fs::path::preferred_separator == '\\' ? "Z:\\sys\\" : "/sys/";
}

class LanguageFileTest : public EngineTest {
 protected:
  // Disarming comes before the base teardown, so a test that stops between ArmFileFault and
  // DisarmFileFault leaves no fault armed for the file calls made during teardown.
  void TearDown() override {
    DisarmFileFault();
    EngineTest::TearDown();
  }

  // Every file a test makes lives in its own temporary directory, so FilesIn can compare the
  // complete contents.
  std::string Path(const std::string& name) const { return directory_.Path(name); }

  // A form of class F whose engine knows German and English and translates Label1 into English,
  // without a language file.
  template <class F>
  TVerbonix& Translated(const std::string& english) {
    // An empty name makes FormDescription leave out the LanguageFile line, so the table starts
    // from the form alone. Later expectations show the German entry 0 holding the form's design
    // caption "Eins" beside the English value added here.
    TVerbonix& engine = EngineOf(NewForm<F>(FormDescription<F>("")));
    NameLanguages(engine, {"Deutsch", "Englisch"});
    AddValue(engine, 1, "Label1", "Caption", english);
    Bind(engine);
    return engine;
  }

  template <class F>
  TVerbonix& Reading(const std::string& languageFile) {
    // The engine reads the file while the form is created from its description, so the returned
    // engine has already loaded it.
    return EngineOf(NewForm<F>(FormDescription<F>(languageFile)));
  }

  static std::string CaptionOf(const TVerbonix& engine, const char* label = "Label1") {
    // The label's current text shows which language's value was last applied to it.
    return dynamic_cast<TLabel*>(engine.OwnerForm()->FindComponent(label))->Text();
  }

  TemporaryDirectory directory_;
};

TEST_F(LanguageFileTest, ExpandProgramDirReplacesTheFirstMarkerInAnyLetterCase) {
  // An engine without an owner is enough, since expanding a name needs no form.
  const TVerbonix engine(nullptr);
  // Names are appended straight after this directory, so it ends with its separator.
  const std::string dir = engine.ProgramDir();
  ASSERT_FALSE(dir.empty());
  // 300 characters checks that a long name is expanded without being cut.
  const std::string longName(300, 'n');
  const struct {
    std::string name;
    std::string expanded;
  } cases[] = {
      {"%exepath%LANG.LAN", dir + "LANG.LAN"},
      {"%EXEPath%LANG.LAN", dir + "LANG.LAN"},
      {"%ExEpAtH%sub\\LANG.LAN", dir + "sub\\LANG.LAN"},
      {"%EXEPath%%EXEPath%LANG.LAN", dir + "%EXEPath%LANG.LAN"},
      {"C:\\%EXEPATH%", "C:\\" + dir},
      {"%EXEPath%" + longName, dir + longName},
      {"LANG.LAN", "LANG.LAN"},
      {"%EXEPath", "%EXEPath"},
      {"", ""},
  };
  // Cases: the marker matches in any letter case; only the first of two is replaced; it may stand
  // after other text; an unclosed marker and a name without one stay as they are; an empty name
  // stays empty.
  for (const auto& c : cases)
    EXPECT_EQ(engine.ExpandProgramDir(c.name), c.expanded) << c.name;
}

TEST_F(LanguageFileTest, TheWorkedExampleLoadsLikeTheEmbeddedDataAndSavesItsBytesAgain) {
  const std::string file = Path("QP.LAN");
  WriteFileText(file, worked::MainFormLanguageFile());

  TVerbonix& engine =
      EngineOf(NewForm<TMainForm>(MainFormDescription("    LanguageFile = '" + file + "'\n")));

  EXPECT_EQ(LanguagesOf(engine), worked::MainFormLanguages());
  EXPECT_EQ(PropertiesOf(engine), worked::MainFormProperties());
  // The stamp stored in the worked file, read back unchanged.
  EXPECT_EQ(engine.DataStamp(), 35317.0);
  EXPECT_EQ(engine.CurrentLanguage(), "Deutsch");
  EXPECT_TRUE(DialogTexts().empty());

  const std::string saved = Path("SAVED.LAN");
  // Saving under another name must reproduce the file byte for byte.
  ASSERT_TRUE(engine.SaveLanguageFile(saved, engine.SectionName()));
  EXPECT_EQ(ReadFileText(saved), worked::MainFormLanguageFile());
  // Only the two named files remain, so the save leaves no temporary file behind.
  EXPECT_EQ(FilesIn(directory_.Path()), (std::vector<std::string>{"QP.LAN", "SAVED.LAN"}));
  // The busy cursor the load and save may set is back to normal afterwards.
  EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST_F(LanguageFileTest, EnginesOnTwoFormsShareOneFileAndEachLoadsItsOwnEntries) {
  const std::string file = Path("SHARED.LAN");
  TVerbonix& first = Translated<TFirstForm>("One");
  TVerbonix& second = Translated<TSecondForm>("First");
  // The extra language goes only into the second engine's table.
  second.AddLanguage("Nederlands", nullptr);

  // Each save puts the saver's own section straight after the language section, so after these two
  // the second engine's section comes first.
  ASSERT_TRUE(first.SaveLanguageFile(file, first.SectionName()));
  ASSERT_TRUE(second.SaveLanguageFile(file, second.SectionName()));
  EXPECT_EQ(
      SectionsOf(ReadFileText(file)),
      (std::vector<std::string>{"Languages:", "TSecondFormVerbonix1", "TFirstFormVerbonix1"}));
  // Saving the first again keeps the second's section, now behind the first's own.
  ASSERT_TRUE(first.SaveLanguageFile(file, first.SectionName()));
  EXPECT_EQ(
      SectionsOf(ReadFileText(file)),
      (std::vector<std::string>{"Languages:", "TFirstFormVerbonix1", "TSecondFormVerbonix1"}));

  // The first engine saved last, so its two languages are in the file and the Dutch one that the
  // second added is gone.
  const std::vector<TStoredLanguage> languages{{0, "Deutsch"}, {1, "Englisch"}};
  TVerbonix& firstAgain = Reading<TFirstForm>(file);
  TVerbonix& secondAgain = Reading<TSecondForm>(file);
  // Each engine reads only its own section, so the same switch gives each label its own English
  // caption.
  for (TVerbonix* engine : {&firstAgain, &secondAgain}) {
    EXPECT_EQ(LanguagesOf(*engine), languages) << "the last saver's languages";
    engine->SetLanguage("Englisch", false);
  }
  EXPECT_EQ(CaptionOf(firstAgain), "One");
  EXPECT_EQ(CaptionOf(secondAgain), "First");
  // The second engine's entries are its loaded English value followed by the form's German design
  // value.
  EXPECT_EQ(PropertiesOf(secondAgain),
            (std::vector<TStoredProperty>{{1, "First", "Label1", "Caption"},
                                          {0, "Eins", "Label1", "Caption"}}));
}

TEST_F(LanguageFileTest, TheLoadReadsTheLanguagesAndTheEnginesSectionAndSkipsTheRest) {
  // The section name this test's TFirstForm engine looks for.
  const std::string own = "TFirstFormVerbonix1";
  const std::string properties = StoredPropertiesPart({{1, "One", "Label1", "Caption"}});
  const std::string others = StoredPropertiesPart({{1, "Other", "Label2", "Caption"}});
  const struct {
    const char* what;
    std::string file;
    bool loaded;
    std::vector<TStoredLanguage> languages;
    std::vector<TStoredProperty> entries;
  } cases[] = {
      {"languages first",
       LanguageFile({{"TOtherFormVerbonix1", others},
                     {"Languages:", GermanAndEnglish()},
                     {own, properties},
                     {"Languages:", StoredLanguagesPart(StoredLanguageRecord({2, "Dansk"}))}}),
       true,
       {{0, "Deutsch"}, {1, "Englisch"}},
       {{1, "One", "Label1", "Caption"}, {0, "Eins", "Label1", "Caption"}}},
      {"own section first",
       LanguageFile({{own, properties}, {"Languages:", GermanAndEnglish()}}),
       true,
       {{0, "Deutsch"}},
       {{1, "One", "Label1", "Caption"}, {0, "Eins", "Label1", "Caption"}}},
      {"neither", LanguageFile({{"TOtherFormVerbonix1", others}}), false, {{0, "Deutsch"}}, {}},
      {"no signature", StoredShortText("Hello") + StoredNumber(0), false, {{0, "Deutsch"}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileText(Path("CASE.LAN"), c.file);
    // A fresh engine per case, with an English value "Stale" that no case expects to see again,
    // shows that every load clears the table first.
    TVerbonix& engine = Translated<TFirstForm>("Stale");

    EXPECT_EQ(engine.LoadLanguageFile(Path("CASE.LAN"), own), c.loaded);

    EXPECT_EQ(LanguagesOf(engine), c.languages);
    EXPECT_EQ(PropertiesOf(engine, ekProperty), c.entries);
    EXPECT_TRUE(PropertiesOf(engine, ekUnresolved).empty()) << "unresolved entries are cleared too";
    // The list shows what the table holds, also after a load that read nothing.
    EXPECT_EQ(engine.Items()->Count(), static_cast<int>(c.languages.size()));
    // After the load the list shows the first language of the table as its text.
    EXPECT_EQ(engine.Text(), c.languages.front().Name);
    EXPECT_TRUE(DialogTexts().empty());
  }
}

// The design values are read from the form again after a load, so the form shows them first,
// whatever language DefaultLanguage names.
TEST_F(LanguageFileTest, ALoadPutsTheDesignValuesBackFirst) {
  const std::string file = Path("LANG.LAN");
  WriteFileText(file, LanguageFile({{"Languages:", GermanAndEnglish()},
                                    {"TFirstFormVerbonix1",
                                     StoredPropertiesPart({{1, "Loaded", "Label1", "Caption"}})}}));
  // The engine is first switched to English with English as its default, so the load has something
  // to reset.
  TVerbonix& engine = Translated<TFirstForm>("One");
  engine.SetDefaultLanguage("Englisch");
  engine.SetLanguage("Englisch", false);
  ASSERT_EQ(CaptionOf(engine), "One");

  ASSERT_TRUE(engine.LoadLanguageFile(file, engine.SectionName()));
  // After the load the form shows German, the design language, although DefaultLanguage names
  // English.
  EXPECT_EQ(engine.CurrentLanguage(), "Deutsch");
  EXPECT_EQ(CaptionOf(engine), "Eins");
  EXPECT_EQ(PropertiesOf(engine), (std::vector<TStoredProperty>{{1, "Loaded", "Label1", "Caption"},
                                                                {0, "Eins", "Label1", "Caption"}}));
}

TEST_F(LanguageFileTest, AFileChangedOnDiskIsReadAgainAtTheNextSwitchAndOnlyThen) {
  const std::string file = Path("LANG.LAN");
  // Each call builds a file differing only in the English caption of Label1, so a reload is
  // visible on the form.
  const auto withEnglish = [](const std::string& caption) {
    return LanguageFile(
        {{"Languages:", GermanAndEnglish()},
         {"TFirstFormVerbonix1", StoredPropertiesPart({{1, caption, "Label1", "Caption"}})}});
  };
  WriteFileText(file, withEnglish("One"));
  TVerbonix& engine = Reading<TFirstForm>(file);
  engine.SetLanguage("Englisch", false);
  ASSERT_EQ(CaptionOf(engine), "One");

  // Unchanged, the file is not read again: a change in memory stays.
  AddValue(engine, 1, "Label2", "Caption", "Two");
  // The same two calls follow AddValue wherever a test wants the added entry applied by later
  // switches.
  engine.RefreshEntries();
  engine.RebuildBaseEntries();
  engine.SetLanguage("Deutsch", false);
  engine.SetLanguage("Englisch", false);
  EXPECT_EQ(CaptionOf(engine, "Label2"), "Two");

  WriteFileText(file, withEnglish("Uno"));
  // AgeFile moves the write time back an hour, since a rewrite within the same two seconds could
  // look unchanged to a check in two-second steps.
  AgeFile(file);
  engine.SetLanguage("Deutsch", false);
  engine.SetLanguage("Englisch", false);
  EXPECT_EQ(CaptionOf(engine), "Uno");
  // The reload replaced the whole table, so Label2 falls back to its design caption.
  EXPECT_EQ(CaptionOf(engine, "Label2"), "Zwei") << "the change in memory went with the reload";
}

TEST_F(LanguageFileTest, AFileThatCouldNotBeOpenedIsTriedAgainAtTheNextSwitch) {
  const std::string file = Path("LANG.LAN");
  WriteFileText(file, LanguageFile({{"Languages:", GermanAndEnglish()}}));
  TVerbonix& engine = Reading<TFirstForm>(file);
  ASSERT_EQ(LanguagesOf(engine).size(), 2u);
  // Aged first, so the next switch will want to read the file again.
  AgeFile(file);

  // An exclusive open by another handle makes the engine's attempt at the switch fail with a
  // sharing violation.
  const auto locked = FileOpen(file, TFileAccess::ReadWrite, TFileShare::Exclusive);
  ASSERT_EQ(locked.Error, FileError::Success);
  engine.SetLanguage("Englisch", false);
  EXPECT_EQ(DialogTexts(),
            std::vector<std::string>{"TVerbonix File error (" + file + "): Sharing violation"});
  FileClose(locked.Handle);

  WriteFileText(
      file,
      LanguageFile({{"Languages:", StoredLanguagesPart(StoredLanguageRecord({0, "Deutsch"}) +
                                                       StoredLanguageRecord({1, "Englisch"}) +
                                                       StoredLanguageRecord({2, "Dansk"}))}}));
  // After unlocking, the rewritten file with three languages is aged again and the next switch
  // reads it.
  AgeFile(file);
  engine.SetLanguage("Deutsch", false);
  EXPECT_EQ(LanguagesOf(engine).size(), 3u);
}

TEST_F(LanguageFileTest, AssigningAnExistingFileLoadsItAndStoresTheProgramsDirectoryAsMarker) {
  TVerbonix& engine = Translated<TFirstForm>("One");
  // A name unique per run, because the file goes into the program's directory, which other runs
  // share; it is removed at the end.
  const std::string name =
      "qp-test-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) +
      ".lan";
  const std::string file = engine.ProgramDir() + name;
  WriteFileText(file, LanguageFile({{"Languages:", GermanAndEnglish()},
                                    {"TFirstFormVerbonix1",
                                     StoredPropertiesPart({{1, "Loaded", "Label1", "Caption"}})}}));

  engine.SetLanguageFile(file);
  // A file in the program's directory is stored with the marker in place of the directory.
  EXPECT_EQ(engine.LanguageFile(), "%EXEPath%" + name);
  EXPECT_EQ(PropertiesOf(engine).front().Value, "Loaded");

  // Clearing the table shows whether the next assignment loads again.
  engine.ClearEntries();
  // The differently cased marker is a different value, so the file is loaded again and the stored
  // name takes the marker's usual casing.
  engine.SetLanguageFile("%exepath%" + name);
  EXPECT_EQ(engine.LanguageFile(), "%EXEPath%" + name) << "another value: loaded again";
  EXPECT_EQ(PropertiesOf(engine).size(), 2u);
  engine.ClearEntries();
  engine.SetLanguageFile("%EXEPath%" + name);
  // Assigning the stored value again loads nothing, so the cleared table stays empty.
  EXPECT_TRUE(PropertiesOf(engine).empty()) << "the same value again changes nothing";
  EXPECT_TRUE(DialogTexts().empty());
  std::filesystem::remove(file);
}

TEST_F(LanguageFileTest, AssigningAMissingFileTakesItsNameAndLeavesNoFileBehind) {
  TVerbonix& engine = Translated<TFirstForm>("One");
  const auto before = PropertiesOf(engine);
  // For either extension a missing file is just named: the table stays and no file is made.
  for (const char* name : {"NEW.LAN", "NEW.INI"}) {
    engine.SetLanguageFile(Path(name));
    EXPECT_EQ(engine.LanguageFile(), Path(name));
    EXPECT_EQ(PropertiesOf(engine), before);
    EXPECT_TRUE(FilesIn(directory_.Path()).empty());
  }
  engine.SetLanguageFile("");
  EXPECT_EQ(engine.LanguageFile(), "");
  EXPECT_EQ(PropertiesOf(engine), before);
  EXPECT_TRUE(DialogTexts().empty());
}

TEST_F(LanguageFileTest, AFileWithoutTheSignatureIsRefusedAndAnEmptyOneRaisesAReadError) {
  TVerbonix& engine = Translated<TFirstForm>("One");
  // Names a missing file first, so the following refusals can be seen to keep this name.
  engine.SetLanguageFile(Path("NEW.LAN"));
  const std::string other = Path("OTHER.LAN");
  // A stored short text that is not the signature, so the file is not a language file.
  WriteFileText(other, StoredShortText("TVerbonix v 2.00"));

  engine.SetLanguageFile(other);
  EXPECT_EQ(engine.LanguageFile(), Path("NEW.LAN"));
  ASSERT_EQ(HeadlessDialogs().Dialogs().size(), 1u);
  const auto& warning = HeadlessDialogs().Dialogs()[0];
  EXPECT_EQ(warning.Kind, TDialogKind::Warning);
  EXPECT_EQ(warning.Caption, "Warnung");
  EXPECT_EQ(warning.Text, "Invalid language file (" + other + ")!");

  // An empty file does not even hold a signature text, and reading it throws instead of warning.
  WriteFileText(other, "");
  EXPECT_THROW(engine.SetLanguageFile(other), EReadError);
  EXPECT_EQ(engine.LanguageFile(), Path("NEW.LAN"));
  // Deleting the file succeeds after the exception.
  EXPECT_EQ(FileDelete(other), FileError::Success) << "the file was closed";
}

TEST_F(LanguageFileTest, AFormStoresTheLanguageFileBeforeTheTableAndTheDesignerSavesTheFile) {
  const std::string file = Path("DESIGN.LAN");
  WriteFileText(file, worked::MainFormLanguageFile());
  TMainForm& form = NewForm<TMainForm>(MainFormDescription("    LanguageFile = '" + file + "'\n"));
  // Designing mode makes writing the form also write the table to its language file.
  form.SetDesigning(true);
  // Removed so that the check below sees the file as the designer wrote it.
  std::filesystem::remove(file);

  const std::string description = WriteComponentDescription(form);
  const std::size_t languageFile = description.find("LanguageFile = '" + file + "'");
  // With a language file the form stores an empty table.
  const std::size_t data = description.find("LanguagesData = {}");
  ASSERT_NE(languageFile, std::string::npos);
  ASSERT_NE(data, std::string::npos);
  // LanguageFile is written first, so a form read back knows the file before it meets the table.
  EXPECT_LT(languageFile, data);
  EXPECT_EQ(ReadFileText(file), worked::MainFormLanguageFile());
}

TEST_F(LanguageFileTest, AnEngineWithALanguageFileIgnoresTheTableStoredWithItsForm) {
  std::string description = FormDescription<TFirstForm>(Path("MISSING.LAN"));
  // The engine is the form's last object, so inserting before the final "  end\nend" puts the
  // stored table inside the engine's object.
  description.insert(description.rfind("  end\nend"),
                     "    LanguagesData = {" + HexText(worked::MainFormLanguagesData()) + "}\n");

  TVerbonix& engine = EngineOf(NewForm<TFirstForm>(description));
  EXPECT_EQ(engine.LanguageFile(), Path("MISSING.LAN"));
  // The named file is missing, yet the table stored with the form is not used either: only a
  // default language and no entries remain.
  EXPECT_EQ(LanguagesOf(engine), (std::vector<TStoredLanguage>{{0, "English"}}));
  EXPECT_TRUE(PropertiesOf(engine).empty());
}

// The file is shared with other forms and later runs: a program that runs keeps it as it is when
// components go or come, and only a designer, who saves what the form now holds, writes it.
TEST_F(LanguageFileTest, AComponentThatGoesOrComesRewritesTheLanguageFileOnlyWhileDesigned) {
  const struct {
    const char* Name;
    bool (*Save)(TVerbonix&, const std::string&);
    // An INI file keeps the keys that the table does not write.
    bool KeepsUnwrittenKeys;
  } kinds[] = {
      {"LANG.LAN",
       [](TVerbonix& engine, const std::string& file) {
         return engine.SaveLanguageFile(file, engine.SectionName());
       },
       false},
      {"lang.ini",
       [](TVerbonix& engine, const std::string& file) { return engine.SaveIniLanguageFile(file); },
       true},
  };
  for (const auto& kind : kinds) {
    for (const bool designing : {false, true}) {
      SCOPED_TRACE(std::string(kind.Name) + (designing ? " designed" : " at run time"));
      const std::string file = Path(kind.Name);
      // Each round starts without the file of the round before; the first finds none, so the
      // result is not checked.
      FileDelete(file);
      TVerbonix& engine = Translated<TFirstForm>("One");
      TLanguageEntry& two = AddValue(engine, 1, "Label2", "Caption", "Two");
      engine.RefreshEntries();
      engine.RebuildBaseEntries();
      // The file is missing here, so the assignment only takes its name, as the test of missing
      // files shows.
      engine.SetLanguageFile(file);
      ASSERT_EQ(engine.LanguageFile(), file);
      ASSERT_TRUE(kind.Save(engine, file));
      const std::string saved = ReadFileText(file);
      // Only a save shows this in the file.
      two.Value = "Two, changed";
      engine.OwnerForm()->SetDesigning(designing);

      // Deleting the label turns its two entries into unresolved ones, as checked next.
      delete engine.OwnerForm()->FindComponent("Label1");

      EXPECT_EQ(PropertiesOf(engine, ekUnresolved),
                (std::vector<TStoredProperty>{{1, "One", "Label1", "Caption"},
                                              {0, "Eins", "Label1", "Caption"}}));
      const auto fileHolds = [&](const char* text) {
        return ReadFileText(file).find(text) != std::string::npos;
      };
      // Only designing mode rewrites the file, and then with the current table including the
      // unsaved change.
      EXPECT_EQ(fileHolds("Two, changed"), designing);
      // A rewritten language file leaves out the unresolved entries, while an INI file keeps keys
      // it does not write.
      EXPECT_EQ(fileHolds("Eins"), !designing || kind.KeepsUnwrittenKeys);
      if (!designing) {
        EXPECT_EQ(ReadFileText(file), saved);
      }

      // A component of that name that comes back takes its entries again, and only a designer
      // writes them back.
      auto* again = new TLabel(nullptr);
      // Named before it is inserted, so the engine can match it to the unresolved entries.
      again->SetName("Label1");
      engine.OwnerForm()->InsertComponent(again);
      EXPECT_TRUE(PropertiesOf(engine, ekUnresolved).empty());
      // In designing mode the returning entries are written back; at run time the file still holds
      // them from the save.
      EXPECT_TRUE(fileHolds("Eins"));
      if (!designing) {
        EXPECT_EQ(ReadFileText(file), saved);
      }
    }
  }
}

// Kind and text of one dialog; the defaulted comparison lets whole lists be compared with
// EXPECT_EQ.
struct TDialogSeen {
  TDialogKind Kind;
  std::string Text;

  bool operator==(const TDialogSeen&) const = default;
};

// Lets googletest print a dialog readably in failure messages.
void PrintTo(const TDialogSeen& dialog, std::ostream* out) {
  *out << (dialog.Kind == TDialogKind::Error ? "error: " : "warning: ") << dialog.Text;
}

// The dialogs shown since the last look, each with the normal cursor while it was open.
std::vector<TDialogSeen> DialogsSeen() {
  std::vector<TDialogSeen> seen;
  for (const auto& dialog : HeadlessDialogs().Dialogs()) {
    // Each dialog must have been shown with the normal cursor, not the busy one of the file
    // operation.
    EXPECT_EQ(dialog.CursorWhileShown, crDefault) << dialog.Text;
    seen.push_back({dialog.Kind, dialog.Text});
  }
  // Clearing the record lets each block of a test check only its own dialogs.
  HeadlessDialogs().Reset();
  return seen;
}

TDialogSeen FileError(const std::string& name, const std::string& reason) {
  // The error text the engine shows for a failed file call: file name and the system's reason.
  return {TDialogKind::Error, "TVerbonix File error (" + name + "): " + reason};
}

TEST_F(LanguageFileTest, FailedFileOperationsShowTheSystemsReasonWithTheFileConcerned) {
  const std::string file = Path("LANG.LAN");
  const std::string old = LanguageFile({{"Languages:", GermanAndEnglish()}});
  WriteFileText(file, old);
  TVerbonix& engine = Translated<TFirstForm>("One");
  const std::string section = engine.SectionName();
  const auto save = [&](const std::string& target) {
    return engine.SaveLanguageFile(target, section);
  };

  {
    SCOPED_TRACE("a file locked by another open");
    // Exclusive access stops both the load and the save, each with its own dialog.
    const auto locked = FileOpen(file, TFileAccess::ReadWrite, TFileShare::Exclusive);
    ASSERT_EQ(locked.Error, FileError::Success);
    EXPECT_FALSE(engine.LoadLanguageFile(file, section));
    EXPECT_FALSE(save(file));
    FileClose(locked.Handle);
    EXPECT_EQ(DialogsSeen(), (std::vector<TDialogSeen>{FileError(file, "Sharing violation"),
                                                       FileError(file, "Sharing violation")}));
  }
  {
    SCOPED_TRACE("a file that others may read but not write");
    // Others may read but not write, so only the save is tried, and it is refused.
    const auto held = FileOpen(file, TFileAccess::Read, TFileShare::DenyWrite);
    ASSERT_EQ(held.Error, FileError::Success);
    EXPECT_FALSE(save(file));
    FileClose(held.Handle);
    EXPECT_EQ(DialogsSeen(), std::vector<TDialogSeen>{FileError(file, "Access denied")});
  }
  {
    SCOPED_TRACE("a read-only file");
    // All write bits are removed, so no write rule lets the save open the file.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    std::filesystem::permissions(
        file, std::filesystem::perms::group_write | std::filesystem::perms::others_write,
        std::filesystem::perm_options::remove);
    EXPECT_FALSE(save(file));
    // Owner write is given back for the rest of the test.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(DialogsSeen(), std::vector<TDialogSeen>{FileError(file, "Access denied")});
  }
  // None of the failed saves changed the file.
  EXPECT_EQ(ReadFileText(file), old);
  {
    SCOPED_TRACE("a missing file");
    // A missing file makes the load fail silently, without a dialog.
    EXPECT_FALSE(engine.LoadLanguageFile(Path("MISSING.LAN"), section));
    EXPECT_EQ(DialogsSeen(), std::vector<TDialogSeen>{});
  }
  {
    SCOPED_TRACE("a missing folder");
    // A file inside a folder that does not exist; the save and the assignment each report it.
    const std::string lost =
        Path("MISSING") + std::string(1, std::filesystem::path::preferred_separator) + "LANG.LAN";
    EXPECT_FALSE(save(lost));
    engine.SetLanguageFile(lost);
    EXPECT_EQ(DialogsSeen(), (std::vector<TDialogSeen>{FileError(lost, "Path not found"),
                                                       FileError(lost, "Path not found")}));
  }
  {
    SCOPED_TRACE("a read-only folder");
    const std::string folder = ReadOnlyFolder(directory_);
    // Skipped where neither the own read-only folder nor the system folder is available.
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no read-only folder " << folder;
    EXPECT_FALSE(save(folder + "NEW.LAN"));
    engine.SetLanguageFile(folder + "NEW.LAN");
    // The assignment leaves no name.
    EXPECT_EQ(engine.LanguageFile(), "");
    // The save and the assignment together show exactly these two dialogs.
    const std::vector<TDialogSeen> seen = DialogsSeen();
    ASSERT_EQ(seen.size(), 2u);
    // Some systems give the temporary file no name there, and then the folder stands for it.
    const std::string prefix = "TVerbonix File error (" + folder;
    EXPECT_EQ(seen[0].Text.substr(0, prefix.size()), prefix);
    EXPECT_TRUE(seen[0].Text.ends_with("): Access denied")) << seen[0].Text;
    EXPECT_EQ(seen[1], (TDialogSeen{TDialogKind::Error,
                                    "Could not delete the language file, "
                                    "you may loose memory resources"}));
  }
  // Only the file and the test's read-only folder remain: no temporary file is left by any
  // failure.
  EXPECT_EQ(FilesIn(directory_.Path()), (std::vector<std::string>{"LANG.LAN", "ReadOnly"}));
  EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST_F(LanguageFileTest, ASaveThatFailsAtAnyFileCallLeavesTheOldFileOrTheNewOneWhole) {
  const std::string file = Path("LANG.LAN");
  const std::string old = LanguageFile(
      {{"Languages:", GermanAndEnglish()},
       {"TSecondFormVerbonix1", StoredPropertiesPart({{1, "Other", "Label1", "Caption"}})}});
  WriteFileText(file, old);
  TVerbonix& engine = Translated<TFirstForm>("One");
  // Arming at call 0 with Success fails no call, and FileCallsCounted then gives the number of
  // file calls a full save makes.
  ArmFileFault(0, FileError::Success);
  ASSERT_TRUE(engine.SaveLanguageFile(file, engine.SectionName()));
  const std::int64_t calls = FileCallsCounted();
  DisarmFileFault();
  const std::string saved = ReadFileText(file);
  ASSERT_EQ(SectionsOf(saved), (std::vector<std::string>{"Languages:", "TFirstFormVerbonix1",
                                                         "TSecondFormVerbonix1"}));

  // Each round fails exactly one call, the first through the last, with a full disk.
  for (std::int64_t failing = 1; failing <= calls; ++failing) {
    SCOPED_TRACE("failing file call " + std::to_string(failing) + " of " + std::to_string(calls));
    WriteFileText(file, old);
    HeadlessDialogs().Reset();
    ArmFileFault(failing, FileError::DiskFull);
    bool done = false;
    // Some failures end the save with a stream error instead of a false result; either way the
    // file is checked afterwards.
    try {
      done = engine.SaveLanguageFile(file, engine.SectionName());
    } catch (const EStreamError&) {
    }
    DisarmFileFault();
    // Only the close of the old file, which was merely read, may fail without harm.
    const std::string now = ReadFileText(file);
    EXPECT_TRUE(now == old || now == saved);
    // A save reports success exactly when the file holds the new bytes.
    EXPECT_EQ(done, now == saved);
    // No temporary file remains after any failing call.
    EXPECT_EQ(FilesIn(directory_.Path()), std::vector<std::string>{"LANG.LAN"});
  }
  EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST_F(LanguageFileTest, ADamagedFileEndsTheLoadAndTheSaveWithAReadError) {
  const std::string own = "TFirstFormVerbonix1";
  const std::string others = StoredPropertiesPart({{1, "Other", "Label1", "Caption"}});
  std::string sound = StoredShortText(worked::kLanguageFileSignature);
  AppendSection(sound, "Languages:", GermanAndEnglish());
  // The offset at which the other engine's section begins, the section this test damages.
  const std::size_t damaged = sound.size();
  AppendSection(sound, "TOtherFormVerbonix1", others);
  AppendSection(sound, own, StoredPropertiesPart({{1, "One", "Label1", "Caption"}}));
  sound += StoredNumber(0);
  // The section's end field begins two bytes into its header and is four bytes wide.
  const std::size_t endField = damaged + 2;
  // After the end field come a one-byte length and the 19-character name, so the body starts at
  // damaged + 2 + 4 + 1 + 19 = damaged + 26.
  const std::size_t bodyStart = endField + 4 + 1 + std::string("TOtherFormVerbonix1").size();
  const auto withEnd = [&](std::int64_t end) {
    // Overwrites just the four bytes of the end field with the given end, cast to 32 bits so that
    // -1 and 0x7FFFFFFF fit.
    return std::string(sound).replace(endField, 4, StoredNumber(static_cast<std::int32_t>(end), 4));
  };
  const struct {
    const char* what;
    // Ends that point backwards, into the header, at the start, below zero or past the file, and
    // files cut two bytes into the end field or three characters into the name.
    std::string file;
  } cases[] = {
      {"an end at its own continue word", withEnd(static_cast<std::int64_t>(damaged))},
      {"an end inside its name", withEnd(static_cast<std::int64_t>(bodyStart) - 3)},
      {"an end right after its name", withEnd(static_cast<std::int64_t>(bodyStart))},
      {"an end at the file's start", withEnd(0)},
      {"a negative end", withEnd(-1)},
      {"an end far past the file", withEnd(0x7FFFFFFF)},
      {"an end just past the file", withEnd(static_cast<std::int64_t>(sound.size()) + 1)},
      {"the file ends inside the end", sound.substr(0, endField + 2)},
      {"the file ends inside the name", sound.substr(0, endField + 8)},
  };
  const std::string file = Path("LANG.LAN");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileText(file, c.file);
    TVerbonix& engine = Translated<TFirstForm>("Stale");

    // The damage ends the load with a read error and no dialog.
    EXPECT_THROW(engine.LoadLanguageFile(file, own), EReadError);
    // The language list equals the file's "Languages:" section, which comes before the damaged
    // section.
    EXPECT_EQ(LanguagesOf(engine), (std::vector<TStoredLanguage>{{0, "Deutsch"}, {1, "Englisch"}}))
        << "what was read stays";
    EXPECT_EQ(engine.Items()->Count(), 2);
    // The save reads the old file too and stops with the same error, leaving the file as it was
    // and no temporary file.
    EXPECT_THROW(engine.SaveLanguageFile(file, own), EReadError);
    EXPECT_EQ(ReadFileText(file), c.file);
    EXPECT_EQ(FilesIn(directory_.Path()), std::vector<std::string>{"LANG.LAN"});
    EXPECT_EQ(DialogTexts(), std::vector<std::string>{});
  }
  // Deleting succeeds after all the errors.
  EXPECT_EQ(FileDelete(file), FileError::Success) << "closed after every error";
}

TEST_F(LanguageFileTest, NamesOfAnyLengthAreSavedAndLoaded) {
  // A 150-character folder name makes the full path longer than 144 characters, as the assertion
  // below checks.
  const std::string folder = Path(std::string(150, 'd'));
  std::filesystem::create_directory(folder);
  const std::string file = (std::filesystem::path(folder) / "LANG.LAN").string();
  ASSERT_GT(file.size(), 144u);
  TVerbonix& engine = Translated<TFirstForm>("One");

  ASSERT_TRUE(engine.SaveLanguageFile(file, engine.SectionName()));
  TVerbonix& reader = Reading<TFirstForm>(file);
  // A second engine reading the file gets the same entries as the one that saved it.
  EXPECT_EQ(PropertiesOf(reader), PropertiesOf(engine));
  EXPECT_EQ(DialogTexts(), std::vector<std::string>{});
}

}  // namespace
}  // namespace qp
