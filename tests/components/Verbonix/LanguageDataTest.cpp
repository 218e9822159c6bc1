/*
 * Tests how TVerbonix stores its language table. The data is a stamp text and a format word, then
 * a part of language records and a part of property records. Each record begins with a continue
 * word of 1, and a part ends at any other word. The data from WorkedExamples is read into the
 * table, compared entry by entry and written back byte for byte. Other streams, built with the
 * Stored* helpers, each probe one rule: stamp parsing, record kinds, keys of repeated records,
 * zero bytes in texts, icon slots, the cursor shown while writing, cut data, and the hex
 * LanguagesData property in form descriptions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "components/Verbonix/LanguageDataFormat.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/core/Describe.h"
#include "platform/system/Conversions.h"
#include "platform/system/FormatSettings.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StandardControls.h"
#include "platform/ui/forms/FormReader.h"
#include "platform/ui/forms/FormWriter.h"
#include "tests/components/Verbonix/StoredBytes.h"
#include "tests/components/Verbonix/TableContents.h"
#include "tests/components/Verbonix/WorkedExamples.h"
#include "tests/platform/ui/ControlTest.h"
#include "tests/platform/ui/TestIcons.h"

namespace qp {

namespace {

using worked::StoredNumber;
using worked::StoredShortText;
using worked::TStoredLanguage;
using worked::TStoredProperty;

using worked::StoredLanguagesPart;
using worked::StoredPropertiesPart;

// A languages part without languages.
std::string NoLanguages(const std::string& stamp = worked::kMainFormStamp) {
  return StoredLanguagesPart("", stamp);
}

// A language whose icon slot is filled up with bytes that readers must skip.
std::string LanguageWithIcon(std::int32_t number, const std::string& name,
                             const std::vector<std::uint8_t>& iconFile) {
  // The filler is 0x5A rather than zero, so these slots differ from those the writer produces,
  // which it pads with zeros.
  return worked::StoredLanguageRecordWithIcon({number, name}, iconFile, '\x5A');
}

// A 16-colour icon of 32 by 32 pixels fills its slot exactly.
std::vector<std::uint8_t> SlotSizedIcon() {
  return IconFileOf({BitmapIconImage(32, 4)});
}

// Records a stream's writes, with the cursor shown at each, and takes limit bytes at most.
class TWatchedStream : public TMemoryStream {
 public:
  // The cursor is recorded before the limit check, so refused writes are listed too. Returning 0
  // instead of count stores nothing and makes the write fail, which the hourglass test expects as
  // EWriteError.
  std::size_t Write(const void* buffer, std::size_t count) override {
    cursors.push_back(Screen().Cursor());
    if (GetPosition() + static_cast<std::int64_t>(count) > limit) return 0;
    return TMemoryStream::Write(buffer, count);
  }

  std::vector<TCursor> cursors;
  // The default maximum means no write is refused unless a test lowers it.
  std::int64_t limit = std::numeric_limits<std::int64_t>::max();
};

// Finds the language's entry by name and returns its icon, which is null for a language stored
// without one.
const TIcon* IconOf(const TVerbonix& engine, const std::string& language) {
  return engine.Languages().Items(engine.FindLanguage(language, false))->Icon();
}

std::string WrittenBy(TVerbonix& engine) {
  TMemoryStream stream;
  engine.WriteLanguagesData(stream);
  return Contents(stream);
}

void ReadInto(TVerbonix& engine, const std::string& bytes) {
  TBytesStream stream(bytes);
  engine.ReadLanguagesData(stream);
}

// Wraps reading, writing and the table helpers around one engine, so each test only states its
// bytes and expected entries.
class LanguageDataTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    engine.SetParent(&host_);
    // The cursor is reset so that the cursor checks start from crDefault whatever earlier tests
    // left.
    Screen().SetCursor(crDefault);
  }

  void Read(const std::string& bytes) { ReadInto(engine, bytes); }
  std::string Written() { return WrittenBy(engine); }
  std::vector<TStoredLanguage> Languages() const { return LanguagesOf(engine); }
  std::vector<TStoredProperty> Properties(TEntryKind kind = ekProperty) const {
    return PropertiesOf(engine, kind);
  }

  TVerbonix engine{nullptr};
};

// Offsets of the data: stamp text 0–5, format word 6–7, language records ending at 24 and 41, and
// the languages' closing 00 00 at 41–42. Two property records follow, ending at 101 and 140, and
// the final 00 00 closes the properties (609–610).
TEST(WorkedExamples, FollowTheirDescription) {
  const std::string data = worked::MainFormLanguagesData();
  ASSERT_EQ(data.size(), 611u);
  const std::string first140 = Bytes("05") + "35317" + Bytes("01 00 01 00 00 00 00 00 07") +
                               "Deutsch" + Bytes("00 00 01 00 00 00 01 00 08") + "Englisch" +
                               Bytes("00 00 00 00 01 00 01 00 01 00 10") + "Show Screensaver" +
                               Bytes("18") + "Bildschirmschonerzeigen1" + Bytes("07") + "Caption" +
                               Bytes("FF FF 01 00 01 00 01 00 00 18") + "Bildschirmschonerzeigen1" +
                               Bytes("04") + "Hint" + Bytes("FF FF");
  EXPECT_EQ(data.substr(0, 140), first140);
  EXPECT_EQ(data.substr(609), Bytes("00 00"));

  // In the file, headers are interleaved with the data. The wide number after 01 00 in each header
  // equals the offset where the next header starts: 0x71 = 113 and 0x2C2 = 706. The 43-byte
  // languages part and the 568-byte properties part (611 − 43) follow their headers.
  const std::string file = worked::MainFormLanguageFile();
  ASSERT_EQ(file.size(), 708u);
  EXPECT_EQ(file[0], '\x34');
  EXPECT_EQ(file.substr(53, 17), Bytes("01 00 71 00 00 00 0A") + "Languages:");
  EXPECT_EQ(file.substr(70, 43), data.substr(0, 43));
  EXPECT_EQ(file.substr(113, 25), Bytes("01 00 C2 02 00 00 12") + "TMainFormVerbonix1");
  EXPECT_EQ(file.substr(138, 568), data.substr(43));
  EXPECT_EQ(file.substr(706), Bytes("00 00"));
}

TEST_F(LanguageDataTest, TheMainFormsDataReadsIntoItsTableAndWritesBackByteForByte) {
  const TLanguageEntry* base = engine.Languages().Items(0);

  Read(worked::MainFormLanguagesData());

  EXPECT_EQ(Languages(), worked::MainFormLanguages());
  EXPECT_EQ(engine.Languages().Items(0), base) << "the base entry takes the stored name";
  EXPECT_EQ(Properties(), worked::MainFormProperties());
  // Property entries read from a stream are not bound to any component: index -1, no component and
  // no property info.
  for (const TLanguageEntry* entry : EntriesOf(engine, ekProperty)) {
    EXPECT_EQ(entry->ComponentIndex, -1);
    EXPECT_EQ(entry->Component(), nullptr);
    EXPECT_EQ(entry->PropInfo, nullptr);
  }
  EXPECT_EQ(engine.DataStamp(), 35317.0);
  // Written back byte for byte, including the stamp text "35317" as it was read.
  EXPECT_EQ(Written(), worked::MainFormLanguagesData());
}

TEST_F(LanguageDataTest, AStampIsWrittenBackAsReadAndNewDataGetsTodaysDate) {
  // Saved so that the global separator can be restored after the cases, each of which sets its
  // own.
  const TCharacter separator = FormatSettings().DecimalSeparator;
  const std::string today = FloatToStr(Date());
  // A stamp that parses with the current separator gives its number and is written back as read,
  // so "35317,5" survives under ','. A stamp that does not parse, an empty one, or one with a
  // trailing zero byte gives -1 and is written as today's date.
  const struct {
    char32_t separator;
    std::string stored;
    TDateTime stamp;
    std::string written;
  } cases[] = {
      {'.', "35317", 35317.0, "35317"},
      {'.', "35317.5", 35317.5, "35317.5"},
      {',', "35317,5", 35317.5, "35317,5"},
      {'.', "35317,5", -1.0, today},
      {'.', "", -1.0, today},
      {'.', std::string("35317\0", 6), -1.0, today},
  };
  for (const auto& c : cases) {
    FormatSettings().DecimalSeparator = c.separator;
    TVerbonix reader(nullptr);
    TBytesStream stream(NoLanguages(c.stored) + StoredNumber(0));

    reader.ReadLanguagesData(stream);
    TMemoryStream written;
    reader.WriteLanguagesData(written);

    EXPECT_EQ(reader.DataStamp(), c.stamp) << c.stored;
    // Even with no languages read, the writer emits format word 1 and the base language record {0,
    // "English"}, then closes both parts.
    EXPECT_EQ(Contents(written), StoredShortText(c.written) + StoredNumber(1) +
                                     worked::StoredLanguageRecord({0, "English"}) +
                                     StoredNumber(0) + StoredNumber(0))
        << c.stored;
  }
  FormatSettings().DecimalSeparator = separator;

  EXPECT_EQ(engine.DataStamp(), -1.0);
  // An engine that was never read has stamp -1, so its data starts with today's date. Date() is a
  // whole day, so that text has no separator.
  EXPECT_EQ(Written().substr(0, today.size() + 1), StoredShortText(today));
  EXPECT_EQ(today.find_first_of(".,"), std::string::npos) << "a whole day";
}

TEST_F(LanguageDataTest, OnlyAContinueWordOf1GoesOnAndTheFormatWordIsIgnored) {
  const TStoredProperty caption{1, "Ende", "Beenden1", "Caption"};
  // Format word 0 is accepted just like 1. Word 2 ends the languages and -1 ends the properties,
  // because only 1 continues a part; the final 1 is left unread, since reading it as a continue
  // word would run out of data.
  Read(StoredShortText("35317") + StoredNumber(0) + worked::StoredLanguageRecord({1, "Englisch"}) +
       StoredNumber(2) + worked::StoredPropertyRecord(caption) + StoredNumber(-1) +
       StoredNumber(1));

  EXPECT_EQ(Languages(), (std::vector<TStoredLanguage>{{0, "English"}, {1, "Englisch"}}));
  EXPECT_EQ(Properties(), std::vector<TStoredProperty>{caption});
}

TEST_F(LanguageDataTest, APropertyRecordOfAnotherKindIsItsKindWordAlone) {
  const TStoredProperty caption{1, "Ende", "Beenden1", "Caption"};
  // Kinds 2, 0 and 0x0100 have a low byte other than 1, so that record is only its continue and
  // kind words, and the caption record after it is read normally.
  for (const std::int32_t kind : {2, 0, 0x0100}) {
    engine.ClearEntries();
    Read(NoLanguages() + StoredNumber(1) + StoredNumber(kind) +
         worked::StoredPropertyRecord(caption) + StoredNumber(0));
    EXPECT_EQ(Properties(), std::vector<TStoredProperty>{caption}) << kind;
  }
  // The low byte decides.
  engine.ClearEntries();
  // 0x0201 has low byte 1, so it is read as a full property record: number 1, three texts and
  // index -1.
  Read(NoLanguages() + StoredNumber(1) + StoredNumber(0x0201) + StoredNumber(1) +
       StoredShortText("Ende") + StoredShortText("Beenden1") + StoredShortText("Caption") +
       StoredNumber(-1) + StoredNumber(0));
  EXPECT_EQ(Properties(), std::vector<TStoredProperty>{caption});
}

TEST_F(LanguageDataTest, OfRecordsWithOneKeyTheLastValueStaysAtThePlaceOfTheFirst) {
  // The key is the language number, component name, property name and index. "Quit" and then
  // "Exit" overwrite "Ende" at its first position, while number 2 and the two Lines indexes remain
  // separate entries.
  Read(NoLanguages() + StoredPropertiesPart({
                           {1, "Ende", "Beenden1", "Caption"},
                           {1, "Info", "Info1", "Caption"},
                           {1, "Quit", "Beenden1", "Caption"},
                           {2, "Einde", "Beenden1", "Caption"},
                           {1, "Line", "Memo1", "Lines", 0},
                           {1, "Exit", "Beenden1", "Caption"},
                           {1, "Second line", "Memo1", "Lines", 1},
                       }));

  EXPECT_EQ(Properties(), (std::vector<TStoredProperty>{
                              {1, "Exit", "Beenden1", "Caption"},
                              {1, "Info", "Info1", "Caption"},
                              {2, "Einde", "Beenden1", "Caption"},
                              {1, "Line", "Memo1", "Lines", 0},
                              {1, "Second line", "Memo1", "Lines", 1},
                          }));
}

// Names put together without a separator would make these pairs one key and lose an entry.
TEST_F(LanguageDataTest, RecordsWhoseNamesOnlyJoinToTheSameTextStaySeparate) {
  // For example, "Edit1" with "TextHint" and "Edit1Text" with "Hint" both join to "Edit1TextHint",
  // and number 11 with "Label" against 1 with "1Label" both give "11Label".
  const std::vector<TStoredProperty> records{
      {1, "a", "Edit1", "TextHint"},    {1, "b", "Edit1Text", "Hint"},
      {1, "c", "Memo1", "Lines1", 2},   {1, "d", "Memo1", "Lines12"},
      {1, "e", "TForm1", "#Key-", 15},  {1, "f", "TForm1", "#Key-1", 5},
      {11, "g", "Label", "Caption"},    {1, "h", "1Label", "Caption"},
      {1, "i", "TForm1", "#Key-1", -1}, {1, "j", "TForm1", "#Key", -11},
  };
  Read(NoLanguages() + StoredPropertiesPart(records));
  EXPECT_EQ(Properties(), records);
}

TEST_F(LanguageDataTest, StoredTextsEndAtAZeroByteAsTheTableHoldsThem) {
  // The first 8 bytes are the stamp "35317" (6) and the format word (2), without the part's
  // closing word, so the language record follows directly and StoredNumber(0) ends the part. The
  // first property's texts, cut at their zero bytes, give the same key as the second record, whose
  // "Exit" replaces "Ende".
  Read(NoLanguages().substr(0, 8) + worked::StoredLanguageRecord({1, std::string("Eng\0x", 5)}) +
       StoredNumber(0) +
       StoredPropertiesPart({{1, std::string("Ende\0Quit", 9), std::string("Beenden1\0", 9),
                              std::string("Caption\0Hint", 12)},
                             {1, "Exit", "Beenden1", "Caption"}}));

  EXPECT_EQ(Languages(), (std::vector<TStoredLanguage>{{0, "English"}, {1, "Eng"}}));
  EXPECT_EQ(Properties(), (std::vector<TStoredProperty>{{1, "Exit", "Beenden1", "Caption"}}));
}

TEST_F(LanguageDataTest, ALanguageOfNumber0RenamesTheBaseLanguageInPlace) {
  const TLanguageEntry* base = engine.Languages().Items(0);
  // Both records of number 0 follow language 1, and each renames position 0. The last one,
  // Bairisch, wins, and its missing icon replaces Deutsch's icon.
  Read(StoredLanguagesPart(worked::StoredLanguageRecord({1, "Englisch"}) +
                           LanguageWithIcon(0, "Deutsch", SlotSizedIcon()) +
                           worked::StoredLanguageRecord({0, "Bairisch"})) +
       StoredNumber(0));

  EXPECT_EQ(Languages(), (std::vector<TStoredLanguage>{{0, "Bairisch"}, {1, "Englisch"}}));
  EXPECT_EQ(engine.Languages().Items(0), base);
  EXPECT_EQ(base->Icon(), nullptr) << "the last record's icon, none";
}

// Only a language goes to position 0: a record of another kind with number 0 is appended.
TEST_F(LanguageDataTest, ARecordOfAnotherKindNeverTakesThePlaceOfTheBaseLanguage) {
  Read(StoredShortText("1") + StoredNumber(1) + StoredNumber(1) + StoredNumber(7) +
       StoredNumber(0) + StoredShortText("Sieben") + StoredNumber(0) + StoredNumber(0) +
       StoredNumber(0));

  ASSERT_EQ(engine.Languages().Count(), 2);
  EXPECT_EQ(Languages(), (std::vector<TStoredLanguage>{{0, "English"}}));
  EXPECT_EQ(static_cast<int>(engine.Languages().Items(1)->Kind), 7);
  EXPECT_EQ(engine.Languages().Items(1)->Value, "Sieben");
}

TEST_F(LanguageDataTest, ALanguageDisplacedByItsNumberComesBackUnlessTheNewNameIsListed) {
  // Nederlands takes number 1 from Englisch, which returns as number 2 unless the engine's Items
  // list the new name, matched without regard to case ("NEDERLANDS"). Listing only the displaced
  // name does not stop it coming back.
  const struct {
    std::vector<std::string> items;
    std::vector<TStoredLanguage> languages;
  } cases[] = {
      {{}, {{0, "Deutsch"}, {1, "Nederlands"}, {2, "Englisch"}}},
      {{"Deutsch", "NEDERLANDS"}, {{0, "Deutsch"}, {1, "Nederlands"}}},
      {{"Englisch"}, {{0, "Deutsch"}, {1, "Nederlands"}, {2, "Englisch"}}},
  };
  for (const auto& c : cases) {
    engine.ClearEntries();
    engine.Items()->Clear();
    for (const std::string& item : c.items)
      engine.Items()->Add(item);

    Read(StoredLanguagesPart(worked::StoredLanguageRecord({0, "Deutsch"}) +
                             LanguageWithIcon(1, "Englisch", SlotSizedIcon()) +
                             worked::StoredLanguageRecord({1, "Nederlands"})) +
         StoredNumber(0));

    EXPECT_EQ(Languages(), c.languages) << ::testing::PrintToString(c.items);
  }
  // After the last case Englisch came back, and its entry still holds the 32-pixel icon read from
  // its slot.
  ASSERT_NE(IconOf(engine, "Englisch"), nullptr) << "the language keeps a copy of its icon";
  EXPECT_EQ(IconOf(engine, "Englisch")->Width(), 32);
}

TEST_F(LanguageDataTest, AnIconTakesItsSlotOf766BytesWhateverItsLength) {
  const std::vector<std::uint8_t> small = IconFileOf({BitmapIconImage(16, 4)});
  // One icon is shorter than the slot and one fills it exactly; both must leave the stream at the
  // start of the next record.
  ASSERT_LT(small.size(), kIconSlotSize);
  ASSERT_EQ(SlotSizedIcon().size(), kIconSlotSize);
  const std::string languages = LanguageWithIcon(1, "Englisch", SlotSizedIcon()) +
                                LanguageWithIcon(2, "Nederlands", small) +
                                worked::StoredLanguageRecord({3, "Svenska"});
  Read(StoredLanguagesPart(languages) + StoredPropertiesPart({{1, "Exit", "Beenden1", "Caption"}}));

  EXPECT_EQ(Languages(), (std::vector<TStoredLanguage>{
                             {0, "English"}, {1, "Englisch"}, {2, "Nederlands"}, {3, "Svenska"}}));
  ASSERT_NE(IconOf(engine, "Englisch"), nullptr);
  EXPECT_EQ(IconOf(engine, "Englisch")->Width(), 32);
  ASSERT_NE(IconOf(engine, "Nederlands"), nullptr);
  EXPECT_EQ(IconOf(engine, "Nederlands")->Width(), 16);
  // Svenska's record has no icon. The property after the three records is still read, so each slot
  // was skipped in full.
  EXPECT_EQ(IconOf(engine, "Svenska"), nullptr);
  EXPECT_EQ(Properties().size(), 1u);

  // The writer fills the rest of a slot with zeros.
  std::string padded(small.begin(), small.end());
  padded.resize(kIconSlotSize, '\0');
  const std::string written = Written();
  // The expected run is the Nederlands name, flag 1, the zero-padded slot, then Svenska's record
  // opening: continue 1, kind 0, number 3.
  EXPECT_NE(written.find(StoredShortText("Nederlands") + StoredNumber(1) + padded +
                         StoredNumber(1) + StoredNumber(0) + StoredNumber(3)),
            std::string::npos);
  TVerbonix again(nullptr);
  // Reading the written bytes again recovers the 16-pixel icon from its zero-padded slot.
  ReadInto(again, written);
  ASSERT_NE(again.Languages().Items(2)->Icon(), nullptr);
  EXPECT_EQ(again.Languages().Items(2)->Icon()->Width(), 16);
}

TEST_F(LanguageDataTest, AnIconFlagOfZeroOrLessMeansThatNoIconFollows) {
  for (const std::int32_t flag : {0, -1, -32768}) {
    engine.ClearEntries();
    Read(StoredLanguagesPart(StoredNumber(1) + StoredNumber(0) + StoredNumber(1) +
                             StoredShortText("Englisch") + StoredNumber(flag)) +
         StoredNumber(0));
    EXPECT_EQ(Languages(), (std::vector<TStoredLanguage>{{0, "English"}, {1, "Englisch"}}));
    EXPECT_EQ(IconOf(engine, "Englisch"), nullptr) << flag;
  }
}

TEST_F(LanguageDataTest, AnIconLargerThanItsSlotIsStoredAsItsImageThatFitsOrRefused) {
  // The writer picks one image that fits the slot: the 32x32 16-colour one out of three images, or
  // the 16x16 beside a 48x48. When none fits it raises EInvalidGraphic and the cursor is back at
  // crDefault.
  const struct {
    const char* what;
    std::vector<TTestIconImage> images;
    int storedSide;
  } cases[] = {
      {"one 32x32 image of 16 colours beside others",
       {BitmapIconImage(16, 4), BitmapIconImage(32, 8), BitmapIconImage(32, 4)},
       32},
      {"only a 16x16 image fits", {BitmapIconImage(48, 4), BitmapIconImage(16, 4)}, 16},
      {"no image fits", {BitmapIconImage(32, 8)}, 0},
  };
  for (const auto& c : cases) {
    TVerbonix writer(nullptr);
    writer.SetParent(&host_);
    writer.AddLanguage("Englisch", IconFromFile(IconFileOf(c.images)));
    // The cursor is reset after AddLanguage, so the check after a failed write compares against a
    // known value.
    Screen().SetCursor(crDefault);
    TMemoryStream stream;

    if (c.storedSide == 0) {
      EXPECT_THROW(writer.WriteLanguagesData(stream), EInvalidGraphic) << c.what;
      EXPECT_EQ(Screen().Cursor(), crDefault) << c.what;
      continue;
    }
    writer.WriteLanguagesData(stream);
    stream.SetPosition(0);
    engine.ClearEntries();
    engine.ReadLanguagesData(stream);
    ASSERT_NE(IconOf(engine, "Englisch"), nullptr) << c.what;
    EXPECT_EQ(IconOf(engine, "Englisch")->Width(), c.storedSide) << c.what;
    // Ending at the stream's size shows that the reader consumed the whole slot and both closing
    // words.
    EXPECT_EQ(stream.GetPosition(), stream.GetSize()) << c.what;
  }
}

TEST_F(LanguageDataTest, AnEmptyIconIsStoredAsNone) {
  // Reading sets the stamp to "35317" so the written bytes are fixed. The empty TIcon then comes
  // out as a plain record without an icon.
  Read(NoLanguages() + StoredNumber(0));
  engine.AddLanguage("Englisch", std::make_unique<TIcon>());
  EXPECT_EQ(Written(), StoredShortText("35317") + StoredNumber(1) +
                           worked::StoredLanguageRecord({0, "English"}) +
                           worked::StoredLanguageRecord({1, "Englisch"}) + StoredNumber(0) +
                           StoredNumber(0));
}

TEST_F(LanguageDataTest, UnresolvedAndRemovedEntriesAreNotWritten) {
  Read(worked::MainFormLanguagesData());
  // Entries 0 and 1 are the languages, so entries 3, 4 and 5 are properties 1 to 3. Entries 3 and
  // 5 are marked before 4 is removed, so all three go, and the copy must hold no unresolved
  // entries either.
  engine.Languages().Items(3)->Kind = ekUnresolved;
  engine.Languages().Items(5)->Kind = ekUnresolved;
  engine.RemoveEntry(4);
  std::vector<TStoredProperty> kept = worked::MainFormProperties();
  kept.erase(kept.begin() + 1, kept.begin() + 4);

  TVerbonix again(nullptr);
  ReadInto(again, Written());

  EXPECT_EQ(PropertiesOf(again), kept);
  EXPECT_TRUE(PropertiesOf(again, ekUnresolved).empty());
}

TEST_F(LanguageDataTest, TheHourglassShowsWhileTheLanguagesAreWrittenAndGoesAfterAFailure) {
  Read(worked::MainFormLanguagesData());
  // An arbitrary cursor that must be current again after every write.
  constexpr TCursor kShown = 5;
  Screen().SetCursor(kShown);

  TWatchedStream stream;
  engine.WriteLanguageRecords(stream);
  // Every write of the language records happens under the hourglass, and the cursor that was shown
  // before comes back afterwards.
  EXPECT_EQ(std::vector<TCursor>(stream.cursors.size(), crHourGlass), stream.cursors);
  EXPECT_EQ(Screen().Cursor(), kShown);
  stream.cursors.clear();
  engine.WritePropertyRecords(stream);
  // Property records are written without touching the cursor.
  EXPECT_EQ(std::vector<TCursor>(stream.cursors.size(), kShown), stream.cursors);

  TWatchedStream failing;
  // The two language records alone take 33 bytes (16 + 17), so a 20-byte limit fails inside them.
  // The cursor must still be restored after the EWriteError.
  failing.limit = 20;
  EXPECT_THROW(engine.WriteLanguageRecords(failing), EWriteError);
  EXPECT_EQ(Screen().Cursor(), kShown);
}

// Every cut of the worked example ends in a read error, with the entries of its whole records.
TEST_F(LanguageDataTest, DataThatEndsEarlyRaisesAReadErrorAndKeepsWhatWasRead) {
  const std::string data = worked::MainFormLanguagesData();
  const std::vector<TStoredProperty> all = worked::MainFormProperties();
  // Every prefix from empty up to one byte short of the full 611.
  for (std::size_t length = 0; length < data.size(); ++length) {
    TVerbonix reader(nullptr);
    reader.SetParent(&host_);
    TBytesStream stream(data.substr(0, length));

    EXPECT_THROW(reader.ReadLanguagesData(stream), EReadError) << length;

    std::size_t whole = 0;
    // Properties start at offset 43. The count stops at the first record whose end passes the cut,
    // so a half-read record is not expected in the table.
    for (std::size_t end = 43; whole < all.size(); ++whole) {
      end += worked::StoredPropertyRecord(all[whole]).size();
      if (end > length) break;
    }
    EXPECT_EQ(PropertiesOf(reader), std::vector<TStoredProperty>(all.begin(), all.begin() + whole))
        << length;
    // The Deutsch record ends at byte 24 and the Englisch one at 41, so the rename and the second
    // language appear exactly when those records are whole.
    EXPECT_EQ(LanguagesOf(reader).front().Name, length >= 24 ? "Deutsch" : "English") << length;
    EXPECT_EQ(LanguagesOf(reader).size(), length >= 41 ? 2u : 1u) << length;
  }
}

TEST_F(LanguageDataTest, ABrokenOrCutIconRaisesItsErrorAndKeepsTheLanguagesBefore) {
  std::vector<std::uint8_t> broken = SlotSizedIcon();
  // Alters the slot-sized icon file so that reading it raises EInvalidGraphic.
  PokeLittleEndian(broken, 2, 2, 2);
  const std::string before = worked::StoredLanguageRecord({1, "Englisch"});
  const std::string withBroken = LanguageWithIcon(2, "Nederlands", broken);
  const std::string withGood = LanguageWithIcon(2, "Nederlands", SlotSizedIcon());

  // The graphic error passes through unchanged. Nederlands is not added, but Englisch, read before
  // it, stays.
  EXPECT_THROW(Read(StoredLanguagesPart(before + withBroken)), EInvalidGraphic);
  EXPECT_EQ(Languages(), (std::vector<TStoredLanguage>{{0, "English"}, {1, "Englisch"}}));

  engine.ClearEntries();
  const std::string whole = StoredLanguagesPart(before + withGood);
  // Dropping the last 100 bytes removes the part's 2-byte closing word and 98 bytes of Nederlands'
  // icon slot, which ends its record, so the cut falls inside the icon.
  EXPECT_THROW(Read(whole.substr(0, whole.size() - 100)), EReadError);
  EXPECT_EQ(Languages(), (std::vector<TStoredLanguage>{{0, "English"}, {1, "Englisch"}}));
}

// The form that carries the engine in the description tests, with the items its table translates.
class TLanguageForm : public TForm {
 public:
  using TForm::TForm;
  static const TClass& ClassInfo() {
    // ClassType returns this description, so form reading and writing treat the form as
    // TLanguageForm, the class named in the description text.
    static const TClass info{Describe<TLanguageForm, TForm>("TLanguageForm")};
    return info;
  }
  const TClass& ClassType() const override { return ClassInfo(); }
};

std::string FormWithLanguagesData(const std::string& bytes) {
  std::string hex;
  // Each byte becomes two uppercase hex digits, high nibble first, so byte 0x35 gives "35".
  for (const char byte : bytes) {
    constexpr const char* kDigits = "0123456789ABCDEF";
    hex += kDigits[static_cast<std::uint8_t>(byte) >> 4];
    hex += kDigits[static_cast<std::uint8_t>(byte) & 15];
  }
  // The menu items carry the component names that the property records refer to, such as
  // Bildschirmschonerzeigen1 and Beenden1.
  return "object Form: TLanguageForm\n"
         "  object Verbonix1: TVerbonix\n"
         "    LanguagesData = {" +
         hex +
         "}\n"
         "  end\n"
         "  object PopupMenu1: TPopupMenu\n"
         "    object Bildschirmschonerzeigen1: TMenuItem\n"
         "      Caption = 'Bildschirmschoner zeigen'\n"
         "    end\n"
         "    object Sprache1: TMenuItem\n"
         "      Caption = '&Sprache'\n"
         "    end\n"
         "    object HilfeInhalt1: TMenuItem\n"
         "      Caption = 'Hilfe-Inhalt'\n"
         "    end\n"
         "    object Beenden1: TMenuItem\n"
         "      Caption = 'Beenden'\n"
         "    end\n"
         "  end\n"
         "end\n";
}

TEST_F(LanguageDataTest, FormDescriptionsCarryTheTableAsLanguagesData) {
  // The reader creates components from class names, so TVerbonix and the standard controls must be
  // registered first.
  RegisterClass(TVerbonix::ClassInfo());
  RegisterStandardControls();
  TLanguageForm form(nullptr);
  ReadComponentDescription(form, FormWithLanguagesData(worked::MainFormLanguagesData()),
                           "Main.qpf");
  auto* read = dynamic_cast<TVerbonix*>(form.FindComponent("Verbonix1"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(PropertiesOf(*read), worked::MainFormProperties());

  // The written description must carry the property again. Reading it into a copy and writing that
  // table reproduces the original bytes.
  const std::string description = WriteComponentDescription(form);
  EXPECT_NE(description.find("LanguagesData = {"), std::string::npos) << description;
  TLanguageForm copy(nullptr);
  ReadComponentDescription(copy, description, "Copy.qpf");
  auto* again = dynamic_cast<TVerbonix*>(copy.FindComponent("Verbonix1"));
  ASSERT_NE(again, nullptr);
  TMemoryStream written;
  again->WriteLanguagesData(written);
  EXPECT_EQ(Contents(written), worked::MainFormLanguagesData());
}

TEST_F(LanguageDataTest, TheFormReaderReceivesTheReadErrorWithTheEntriesReadSoFar) {
  RegisterClass(TVerbonix::ClassInfo());
  TLanguageForm form(nullptr);
  try {
    ReadComponentDescription(
        form, FormWithLanguagesData(worked::MainFormLanguagesData().substr(0, 120)), "Main.qpf");
    ADD_FAILURE() << "no error";
  } catch (const EFormError& error) {
    // The text of the stream's read error must appear in the form error that reaches the caller.
    EXPECT_NE(std::string(error.what()).find("Stream-Read-Fehler"), std::string::npos)
        << error.what();
  }
  auto* read = dynamic_cast<TVerbonix*>(form.FindComponent("Verbonix1"));
  ASSERT_NE(read, nullptr);
  // The two languages and the one whole property stay in the table after the error.
  EXPECT_EQ(read->Languages().Count(), 3);
  EXPECT_EQ(read->Languages().Items(2)->Value, "Show Screensaver");
}

}  // namespace
}  // namespace qp
