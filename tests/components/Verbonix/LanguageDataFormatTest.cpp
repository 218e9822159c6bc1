/*
 * Checks the byte format that language data is built from. Numbers take two or four little-endian
 * bytes. A text is a length byte of up to 254, or FF followed by a four-byte length. Each case is
 * written to a memory stream and compared with its expected bytes, then read back; the read
 * position must stop right after the bytes consumed. Data that is cut short or announces too much
 * must raise EReadError.
 */
#include "components/Verbonix/LanguageDataFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/core/Exceptions.h"
#include "tests/components/Verbonix/StoredBytes.h"

namespace qp {
namespace {

TEST(LanguageDataFormat, NumbersAreLittleEndianAndShortOnesSignExtended) {
  // Each case is checked in both directions. "00 80" read as two bytes gives -32768 because the
  // short form is sign-extended, while "FF FF 00 00" read wide stays 65535.
  const struct {
    std::string bytes;
    bool wide;
    std::int32_t value;
  } cases[] = {
      {Bytes("FF FF"), false, -1},         {Bytes("00 80"), false, -32768},
      {Bytes("FF 7F"), false, 32767},      {Bytes("34 12"), false, 0x1234},
      {Bytes("FF FF FF FF"), true, -1},    {Bytes("78 56 34 12"), true, 0x12345678},
      {Bytes("FF FF 00 00"), true, 65535},
  };
  for (const auto& c : cases) {
    TMemoryStream written;
    WriteNumber(written, c.value, c.wide);
    EXPECT_EQ(Contents(written), c.bytes) << c.value;
    TBytesStream stream(c.bytes);
    EXPECT_EQ(ReadNumber(stream, c.wide), c.value) << c.value;
    EXPECT_EQ(stream.GetPosition(), static_cast<std::int64_t>(c.bytes.size()));
  }
}

// Only the low 16 bits are written: 0x12345 keeps 0x2345, stored as 45 23. 40000 = 0x9C40 is
// stored as 40 9C, which a two-byte read would sign-extend to a negative number.
TEST(LanguageDataFormat, AShortNumberIsWrittenFromTheLowBitsOfTheValue) {
  TMemoryStream written;
  WriteNumber(written, 0x12345, false);
  WriteNumber(written, 40000, false);
  EXPECT_EQ(Contents(written), Bytes("45 23 40 9C"));
}

TEST(LanguageDataFormat, TextsOfMoreThan254CharactersTakeTheLongForm) {
  // 255 is the first length in long form: FF, then 255 as four bytes, FF 00 00 00. 70000 =
  // 0x00011170 gives 70 11 01 00.
  const struct {
    std::size_t length;
    std::string start;
  } cases[] = {
      {0, Bytes("00")},
      {1, Bytes("01")},
      {254, Bytes("FE")},
      {255, Bytes("FF FF 00 00 00")},
      {70000, Bytes("FF 70 11 01 00")},
  };
  for (const auto& c : cases) {
    const std::string text(c.length, 'x');
    TMemoryStream written;
    WriteText(written, text);
    EXPECT_EQ(Contents(written), c.start + text) << c.length;
    // The same stream is rewound and read, and the position must then be at its size, so nothing
    // follows the text.
    written.SetPosition(0);
    EXPECT_EQ(ReadText(written), text) << c.length;
    EXPECT_EQ(written.GetPosition(), written.GetSize()) << c.length;
  }
}

TEST(LanguageDataFormat, ReadTextTakesTheLongFormOfAnyLengthAndKeepsZeroBytes) {
  // This long form announces only 3 bytes, a length the writer would put in short form, and the
  // zero byte inside "a\0b" is returned as part of the text; "02 63 64" then reads as "cd".
  TBytesStream stream(Bytes("FF 03 00 00 00 61 00 62 02 63 64"));
  EXPECT_EQ(ReadText(stream), std::string("a\0b", 3));
  EXPECT_EQ(ReadText(stream), "cd");
}

TEST(LanguageDataFormat, DataThatEndsEarlyOrAnnouncesMoreThanItHoldsIsAReadError) {
  // "2 GiB announced" is length 0x7FFFFFFF with one byte present, and "negative length" reads FF
  // FF FF FF as -1; both must be read errors.
  const struct {
    const char* what;
    std::string bytes;
    bool text;
  } cases[] = {
      {"one byte of a number", Bytes("01"), false},
      {"no length byte", "", true},
      {"short text cut", Bytes("05 61 62"), true},
      {"long length cut", Bytes("FF 10 00"), true},
      {"long text cut", Bytes("FF 05 00 00 00 61 62"), true},
      {"2 GiB announced", Bytes("FF FF FF FF 7F 61"), true},
      {"negative length", Bytes("FF FF FF FF FF 61"), true},
  };
  for (const auto& c : cases) {
    TBytesStream stream(c.bytes);
    if (c.text) {
      EXPECT_THROW(ReadText(stream), EReadError) << c.what;
    } else {
      EXPECT_THROW(ReadNumber(stream, false), EReadError) << c.what;
    }
  }
}

}  // namespace
}  // namespace qp
