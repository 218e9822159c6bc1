/*
 * Checks the profile functions that read and write sectioned key=value text files, and the
 * TIniFile class built on them. Each case writes its own raw bytes to a new file in a temporary
 * directory and calls one function. It then compares the returned count and every byte of the
 * caller's buffer, plus two sentinel bytes past its end, so the value, where it is cut, the
 * terminating nulls and any overrun are all pinned. Name lists come back as null-terminated names
 * followed by one more null. Write cases compare the whole file afterwards, and one test fails
 * each file call of a write in turn.
 */
#include "platform/system/IniFile.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/StringList.h"
#include "platform/system/Files.h"
#include "platform/system/Profile.h"
#include "tests/platform/TemporaryDirectory.h"

// The same cases run against the system's profile functions on Windows (and under Wine) and
// against the platform's own elsewhere: where they pass on both, both behave the same.

namespace qp {
namespace {

using namespace std::string_view_literals;

// Any byte still holding this after a call was not written.
constexpr char kSentinel = '#';

std::string ReadText(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  // Binary mode keeps carriage returns as they are, so files compare byte for byte.
  return {std::istreambuf_iterator<char>(file), {}};
}

// Gives a profile function a buffer of size bytes, with two more behind it, all filled with
// sentinels, and checks its answer and the bytes it stored; every other byte must be untouched.
// Failures name the caller's line (std::source_location is missing from the sanitizer build's
// clang, the built-ins give the same in every compiler of the project).
template <class Call>
void CheckBuffer(int number, std::size_t size, const Call& call, std::size_t count,
                 std::string_view stored, const char* file = __builtin_FILE(),
                 int line = __builtin_LINE()) {
  ::testing::ScopedTrace trace(file, line, "case " + std::to_string(number));
  // Only the first size bytes go to the function through the span; the two bytes behind them catch
  // writes past its end.
  std::vector<char> buffer(size + 2, kSentinel);
  EXPECT_EQ(call(std::span(buffer).first(size)), count);
  std::string expected(stored);
  // The expected bytes are the stored text padded with sentinels: with size 16, the four bytes of
  // def and its null are followed by 14 sentinels.
  expected.resize(buffer.size(), kSentinel);
  EXPECT_EQ(std::string(buffer.begin(), buffer.end()), expected);
}

// Copies the list into a vector so gtest can compare it and print it.
std::vector<std::string> Lines(const TStrings& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i)
    lines.push_back(list.Strings(i));
  return lines;
}

class IniFileTest : public ::testing::Test {
 protected:
  // Every case gets a file of its own: the system keeps files it has read in memory and may miss
  // a rewrite within the same tick of the file clock.
  std::string NewName() { return directory_.Path("case" + std::to_string(++files_) + ".ini"); }

  // Binary mode puts the cases' carriage returns and nulls into the file unchanged. The unnamed
  // stream is closed at the end of its statement, before the name is returned and read.
  std::string NewFile(std::string_view text) {
    const std::string name = NewName();
    std::ofstream(name, std::ios::binary) << text;
    return name;
  }

  TemporaryDirectory directory_;
  // Counts the files made so far; the write-failure test compares it with the number of files in
  // the directory.
  int files_ = 0;
};

// Size is the buffer handed over, Count the expected result, and Stored the expected leading bytes
// of the buffer.
struct TReadCase {
  int Number;
  std::string_view File;
  const char* Section;
  const char* Key;
  const char* Default;
  std::size_t Size;
  std::size_t Count;
  std::string_view Stored;
};

TEST_F(IniFileTest, ReadStringFindsValuesAsTheSystemDoes) {
  constexpr std::string_view kSpaced = "[ Section1 ]\r\n Key1 = value 1  \r\n";
  constexpr std::string_view kLong = "[A]\r\nk=abcdefghij\r\nq=\"abcdefghij\"\r\n";
  // Section and key match ignoring case and surrounding blanks, and the value is trimmed, so case
  // 1 returns 7. A 10-byte buffer for the 10-character value stores 9 characters and a null and
  // returns 9 (case 36), and a 0-byte buffer is left untouched (case 38). The first of duplicate
  // keys wins (case 21), a later section with the same name is not searched (case 22), a semicolon
  // line is an ordinary key here (case 17), and reading stops at an embedded null (case 32).
  const TReadCase cases[] = {
      {1, kSpaced, "section1", "KEY1", "def", 16, 7, "value 1\0"sv},
      {2, kSpaced, " Section1 \t", "\tkey1 ", "def", 16, 7, "value 1\0"sv},
      {3, "[A]\r\nk=\"quoted\"\r\n", "A", "k", "def", 16, 6, "quoted\0"sv},
      {4, "[A]\r\nk='single'\r\n", "A", "k", "def", 16, 6, "single\0"sv},
      {5, "[A]\r\nk= \" spaced \" \r\n", "A", "k", "def", 16, 8, " spaced \0"sv},
      {6, "[A]\r\nk=\"a\"b\"\r\n", "A", "k", "def", 16, 3, "a\"b\0"sv},
      {7, "[A]\r\nk='mixed\"\r\n", "A", "k", "def", 16, 7, "'mixed\"\0"sv},
      {8, "[A]\r\nk=\"\r\n", "A", "k", "def", 16, 1, "\"\0"sv},
      {9, "[A]\r\nk=\"\"\r\n", "A", "k", "def", 16, 0, "\0"sv},
      {10, "[A]\r\n", "A", "k", "def  ", 16, 3, "def\0"sv},
      {11, "[A]\r\n", "A", "k", " def \t", 16, 6, " def \t\0"sv},
      {12, "[A]\r\n", "A", "k", "   ", 16, 1, " \0"sv},
      {13, "[A]\r\n", "A", "k", "\"abc\"  ", 16, 3, "abc\0"sv},
      {14, "[A]\r\n", "B", "k", "def", 16, 3, "def\0"sv},
      {15, "[A]\r\nnoequals\r\n", "A", "noequals", "def", 16, 3, "def\0"sv},
      {16, "[A]\r\nk\r\nk=1\r\n", "A", "k", "def", 16, 3, "def\0"sv},
      {17, "[A]\r\n;comment=1\r\n", "A", ";comment", "def", 16, 1, "1\0"sv},
      {18, "[A]\rk1=v1\r[B]\rk3=v3", "B", "k3", "def", 16, 2, "v3\0"sv},
      {19, "[A]\nk1=v1\n[B]\nk3=v3\n", "b", "k3", "def", 16, 2, "v3\0"sv},
      {20, "[A]\n\rk1=v1\n\r[B]\r\n\nk3=v3\n", "A", "k1", "def", 16, 2, "v1\0"sv},
      {21, "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "def", 16, 1, "1\0"sv},
      {22, "[A]\r\nk=1\r\n[B]\r\n[a]\r\nk=3\r\nj=4\r\n", "A", "j", "def", 16, 3, "def\0"sv},
      {23, "k0=v0\r\n[A]\r\n", "", "k0", "def", 16, 2, "v0\0"sv},
      {24, "[A\r\nk1=v1\r\n", "A", "k1", "def", 16, 3, "def\0"sv},
      {25, "[B]junk\r\nk=v\r\n", "B", "k", "def", 16, 1, "v\0"sv},
      {26, "[D]]\r\nk=v\r\n", "D]", "k", "def", 16, 1, "v\0"sv},
      {27, "[\xC4rger]\r\n\xE4k=\xFC\r\n", "\xC4rger", "\xE4k", "def", 16, 1, "\xFC\0"sv},
      {28, "[\xC4rger]\r\n\xE4k=\xFC\r\n", "\xE4rger", "\xE4k", "def", 16, 3, "def\0"sv},
      {29,
       "[A]\r\nk=\t\v\f\x1A"
       "v\x1A\f\v\t\r\n",
       "A", "k", "def", 16, 1, "v\0"sv},
      {30, "[A]\r\nk=\x01v\x01\r\nj=\xA0v\xA0\r\n", "A", "k", "def", 16, 3, "\x01v\x01\0"sv},
      {31, "[A]\r\nk=\x01v\x01\r\nj=\xA0v\xA0\r\n", "A", "j", "def", 16, 3, "\xA0v\xA0\0"sv},
      {32, "[A]\r\nk=a\0b\r\n[B\0C]\r\nx=1\r\n"sv, "A", "k", "def", 16, 1, "a\0"sv},
      {33, "[A]\r\nk=a\0b\r\n[B\0C]\r\nx=1\r\n"sv, "B", "x", "def", 16, 1, "1\0"sv},
      {34, "\xEF\xBB\xBF[A]\r\nk=v\r\n", "A", "k", "def", 16, 1, "v\0"sv},
      {35, kLong, "A", "k", "def", 11, 10, "abcdefghij\0"sv},
      {36, kLong, "A", "k", "def", 10, 9, "abcdefghi\0"sv},
      {37, kLong, "A", "k", "def", 1, 0, "\0"sv},
      {38, kLong, "A", "k", "def", 0, 0, ""},
      {39, kLong, "A", "q", "def", 12, 10, "abcdefghij\0"sv},
      {40, kLong, "A", "q", "def", 11, 9, "abcdefghi\0"sv},
      {41, kLong, "A", "q", "def", 3, 2, "ab\0"sv},
      {42, kLong, "A", "missing", "abcdefghij", 10, 9, "abcdefghi\0"sv},
  };
  for (const TReadCase& c : cases) {
    const std::string file = NewFile(c.File);
    CheckBuffer(
        c.Number, c.Size,
        [&](std::span<char> buffer) {
          // Runs inside CheckBuffer, so capturing file and c by reference cannot outlive them.
          return ProfileReadString(file, c.Section, c.Key, c.Default, buffer);
        },
        c.Count, c.Stored);
  }
}

struct TKeyListCase {
  int Number;
  std::string_view File;
  const char* Section;
  std::size_t Size;
  std::size_t Count;
  std::string_view Stored;
};

TEST_F(IniFileTest, KeyNamesAreListedAsTheSystemDoes) {
  constexpr std::string_view kMixed =
      "[ A ]\r\n k1 = 1\r\n;c=1\r\n ;d=2\r\nnoeq\r\n#e=3\r\nk1=2\r\n\r\nk2=\r\n[B]\r\nx=1\r\n";
  constexpr std::string_view kThree = "[B]\r\nkey1=1\r\nkey2=2\r\nkey3=3\r\n";
  // Keys come in file order with their duplicates, and a '#' line is a key, while semicolon lines
  // and lines without '=' are left out. Case 1 gives k1, #e, k1 and k2: 12 bytes with their nulls,
  // and the closing null is not counted. A list that does not fit returns size minus 2 and may cut
  // the last name, as in case 8, which stores key.
  const TKeyListCase cases[] = {
      {1, kMixed, "A", 32, 12, "k1\0#e\0k1\0k2\0\0"sv},
      {2, kMixed, "a", 32, 12, "k1\0#e\0k1\0k2\0\0"sv},
      {3, kMixed, " A", 32, 0, "\0"sv},
      {4, kMixed, "Z", 32, 0, "\0"sv},
      {5, "k0=v0\r\n[A]\r\nk1=v1\r\n", "", 32, 3, "k0\0\0"sv},
      {6, kThree, "B", 17, 15, "key1\0key2\0key3\0\0"sv},
      {7, kThree, "B", 16, 14, "key1\0key2\0key3\0"sv},
      {8, kThree, "B", 15, 13, "key1\0key2\0key\0"sv},
      {9, kThree, "B", 12, 10, "key1\0key2\0\0"sv},
      {10, kThree, "B", 2, 0, "\0"sv},
      {11, kThree, "B", 1, 0, "\0"sv},
      {12, kThree, "B", 0, 0, ""},
      {13, "[A]\r\na=1\r\n=v\r\nb=2\r\n=w\r\nc=3\r\n", "A", 32, 8, "a\0\0b\0\0c\0\0"sv},
      {14, "[A]\r\na=1\r\n=v\r\n=w\r\n=x\r\nb=1\r\n", "A", 32, 5, "a\0\0b\0\0"sv},
      {15, "[A]\r\n=v\r\na=1\r\n", "A", 32, 0, "\0"sv},
      {16, "[A]\r\nk=1\r\na\0b=2\r\n"sv, "A", 32, 4, "k\0a\0\0"sv},
      {17, "[A]\rk1=v1\rk2=v2", "A", 32, 6, "k1\0k2\0\0"sv},
  };
  for (const TKeyListCase& c : cases) {
    const std::string file = NewFile(c.File);
    CheckBuffer(
        c.Number, c.Size,
        [&](std::span<char> buffer) { return ProfileReadKeyNames(file, c.Section, buffer); },
        c.Count, c.Stored);
  }
}

struct TSectionListCase {
  int Number;
  std::string_view File;
  std::size_t Size;
  std::size_t Count;
  std::string_view Stored;
};

TEST_F(IniFileTest, SectionNamesAreListedAsTheSystemDoes) {
  constexpr std::string_view kThree = "[Alpha]\r\n[Beta]\r\n[Gamma]\r\n";
  // Case 1 lists A, B, D and a, 8 bytes before the closing null. A key before any header, empty or
  // blank names, the semicolon line and the unclosed header give nothing. Text after the bracket
  // is ignored, blanks around a header are dropped, and [a] stays apart from [A].
  const TSectionListCase cases[] = {
      {1, "k=1\r\n[A]\r\n[]\r\n[ ]\r\n[B]x\r\n ;[C]\r\n [D] \r\n[a]\r\n[E\r\n", 32, 8,
       "A\0B\0D\0a\0\0"sv},
      {2, kThree, 19, 17, "Alpha\0Beta\0Gamma\0\0"sv},
      {3, kThree, 18, 16, "Alpha\0Beta\0Gamma\0"sv},
      {4, kThree, 13, 11, "Alpha\0Beta\0\0"sv},
      {5, kThree, 1, 0, "\0"sv},
      {6, "[B\0C]\r\n\0[D]\r\n"sv, 32, 2, "B\0\0"sv},
      {7, "", 32, 0, "\0"sv},
  };
  for (const TSectionListCase& c : cases) {
    const std::string file = NewFile(c.File);
    CheckBuffer(
        c.Number, c.Size,
        [&](std::span<char> buffer) { return ProfileReadSectionNames(file, buffer); }, c.Count,
        c.Stored);
  }
}

TEST_F(IniFileTest, SectionLinesAreListedAsTheSystemDoes) {
  constexpr std::string_view kMixed =
      "[ A ]\r\n k1 = 1\r\n;c=1\r\n ;d=2\r\nnoeq\r\n#e=3\r\nk1=2\r\n\r\nk2=\r\n[B]\r\nx=1\r\n";
  constexpr std::string_view kThree = "[B]\r\nkey1=1\r\nkey2=2\r\nkey3=3\r\n";
  // Whole lines come back instead of names, with blanks around key and value dropped and quotes
  // kept as they are in the file (case 4). Unlike key names, a line without '=' is listed and an
  // empty name is kept (case 5). A cut list still ends in two nulls: size 10 stores key1=1 and k
  // with their nulls and returns 8.
  const TKeyListCase cases[] = {
      {1, kMixed, "a", 64, 24, "k1=1\0noeq\0#e=3\0k1=2\0k2=\0\0"sv},
      {2, kMixed, " A", 64, 0, "\0\0"sv},
      {3, kMixed, "Z", 64, 0, "\0\0"sv},
      {4, "[A]\r\nq=\"quoted\"\r\ns='single'\r\nm=\"mixed'\r\nb= \" x \" \r\n", "A", 64, 40,
       "q=\"quoted\"\0s='single'\0m=\"mixed'\0b=\" x \"\0\0"sv},
      {5, "[A]\r\n=v\r\na=1\r\n=\r\n", "A", 32, 9, "=v\0a=1\0=\0\0"sv},
      {6, "[A]\r\nk=a\0b\r\na\0b=2\r\n"sv, "A", 32, 8, "k=a\0a=2\0\0"sv},
      {7, "[A]\r\nk=1\r\n[a]\r\nk=2\r\n", "A", 32, 4, "k=1\0\0"sv},
      {8, kThree, "B", 23, 21, "key1=1\0key2=2\0key3=3\0\0"sv},
      {9, kThree, "B", 22, 20, "key1=1\0key2=2\0key3=3\0\0"sv},
      {10, kThree, "B", 10, 8, "key1=1\0k\0\0"sv},
  };
  for (const TKeyListCase& c : cases) {
    const std::string file = NewFile(c.File);
    CheckBuffer(
        c.Number, c.Size,
        [&](std::span<char> buffer) { return ProfileReadSection(file, c.Section, buffer); },
        c.Count, c.Stored);
  }
}

TEST_F(IniFileTest, AMissingFileReadsAsEmpty) {
  // NewName creates no file, so each read sees a missing one: the string read falls back to its
  // default and both lists are empty.
  const std::string file = NewName();
  CheckBuffer(
      1, 16,
      [&](std::span<char> buffer) { return ProfileReadString(file, "A", "k", "def", buffer); }, 3,
      "def\0"sv);
  CheckBuffer(
      2, 16, [&](std::span<char> buffer) { return ProfileReadKeyNames(file, "A", buffer); }, 0,
      "\0"sv);
  CheckBuffer(
      3, 16, [&](std::span<char> buffer) { return ProfileReadSectionNames(file, buffer); }, 0,
      "\0"sv);
}

struct TWriteCase {
  int Number;
  const char* File;  // nullptr: no file yet
  const char* Section;
  const char* Key;
  const char* Value;
  std::string_view Written;
};

TEST_F(IniFileTest, WritesChangeTheFileAsTheSystemDoes) {
  constexpr const char* kDuplicates = "[A]\r\nk=1\r\nk=2\r\n[a]\r\nk=3\r\n";
  // A new key goes at the end of its section, after lines without '=' and semicolon lines (case
  // 3). A missing section is added at the end, with a line break first when the file lacks one
  // (case 5). Names match ignoring case and keep the file's spelling (case 7), and only the first
  // duplicate changes (case 8). A bare name line takes the value (case 10), and an empty section
  // name means the lines before the first header (cases 11 and 12).
  const TWriteCase cases[] = {
      {1, nullptr, "App", "key", "value", "[App]\r\nkey=value\r\n"},
      {2, "[App]\r\nkey=value\r\n[Other]\r\nk=v\r\n", "App", "key2", "v2",
       "[App]\r\nkey=value\r\nkey2=v2\r\n[Other]\r\nk=v\r\n"},
      {3, "[App]\r\nkey=1\r\nnoeq\r\n;c=1\r\n[Next]\r\n", "App", "added", "v",
       "[App]\r\nkey=1\r\nnoeq\r\n;c=1\r\nadded=v\r\n[Next]\r\n"},
      {4, "[A]\r\nk=1\r\n", "B", "j", "2", "[A]\r\nk=1\r\n[B]\r\nj=2\r\n"},
      {5, "[A]\r\nk=1", "B", "j", "2", "[A]\r\nk=1\r\n[B]\r\nj=2\r\n"},
      {6, "[A]\r\nk=1", "A", "j", "2", "[A]\r\nk=1\r\nj=2\r\n"},
      {7, "[A]\r\nkey=old\r\n[B]\r\nx=1\r\n", "a", "KEY", "new",
       "[A]\r\nkey=new\r\n[B]\r\nx=1\r\n"},
      {8, kDuplicates, "A", "k", "new", "[A]\r\nk=new\r\nk=2\r\n[a]\r\nk=3\r\n"},
      {9, kDuplicates, "A", "j", "new", "[A]\r\nk=1\r\nk=2\r\nj=new\r\n[a]\r\nk=3\r\n"},
      {10, "[A]\r\nk\r\n", "A", "k", "v", "[A]\r\nk=v\r\n"},
      {11, "[A]\r\nk=1\r\n", "", "k", "v", "k=v\r\n[A]\r\nk=1\r\n"},
      {12, "x=0\r\n[A]\r\n", "", "k", "v", "x=0\r\nk=v\r\n[A]\r\n"},
      {13, "[A]\r\nk=1\r\n", "A", "k", "", "[A]\r\nk=\r\n"},
      {14, "[A]\r\n", "A", "k", "\xE4\xFC\x80", "[A]\r\nk=\xE4\xFC\x80\r\n"},
  };
  for (const TWriteCase& c : cases) {
    SCOPED_TRACE("case " + std::to_string(c.Number));
    // A null File means the write must create the file itself.
    const std::string file = c.File ? NewFile(c.File) : NewName();
    EXPECT_TRUE(ProfileWriteString(file, c.Section, c.Key, c.Value));
    EXPECT_EQ(ReadText(file), c.Written);
  }
}

TEST_F(IniFileTest, WrittenValuesReadBackWithoutBlanksAndQuotes) {
  TIniFile ini(NewName());
  // On read, blanks around names and values are dropped, and one pair of quotes is removed while
  // the blanks inside it stay.
  ASSERT_TRUE(ini.WriteString(" Spaced ", " key ", "  two words  "));
  ASSERT_TRUE(ini.WriteString("Quoted", "key", "\" kept blanks \""));
  EXPECT_EQ(ini.ReadString("spaced", "KEY", "def"), "two words");
  EXPECT_EQ(ini.ReadString("quoted", "key", "def"), " kept blanks ");
}

TEST_F(IniFileTest, AWriteIntoAMissingDirectoryFails) {
  // The parent directory does not exist, so the write fails and the read falls back to its
  // default.
  TIniFile ini((std::filesystem::path(directory_.Path("missing")) / "settings.ini").string());
  EXPECT_FALSE(ini.WriteString("Common", "Language", "Englisch"));
  EXPECT_EQ(ini.ReadString("Common", "Language", "Deutsch"), "Deutsch");
}

TEST_F(IniFileTest, AWriteThatFailsHalfwayLeavesTheOldFile) {
  const std::string name = NewFile("[A]\r\nk=old\r\n");
  // This write must succeed, and FileCallsCounted then gives the number of file calls it made,
  // which bounds the loop below.
  ArmFileFault(0, FileError::Success);
  ASSERT_TRUE(ProfileWriteString(name, "A", "k", "new"));
  const std::int64_t calls = FileCallsCounted();
  DisarmFileFault();
  if (calls == 0) GTEST_SKIP() << "the system's own profile functions write the file";

  for (std::int64_t failing = 1; failing <= calls; ++failing) {
    SCOPED_TRACE(failing);
    // Resets the file on every pass, since the counting write above changed its value to new.
    WriteFileText(name, "[A]\r\nk=old\r\n");
    ArmFileFault(failing, FileError::DiskFull);
    EXPECT_FALSE(ProfileWriteString(name, "A", "k", "new"));
    DisarmFileFault();
    EXPECT_EQ(ReadText(name), "[A]\r\nk=old\r\n");
    // The directory still holds only the files_ files this test made, so a failed write leaves no
    // extra file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_.Path()), {}), files_);
  }
}

TEST_F(IniFileTest, ReadsWhatItWrote) {
  const std::string name = NewName();
  TIniFile ini(name);
  EXPECT_EQ(ini.FileName(), name);
  EXPECT_EQ(ini.ReadString("Common", "Language", "Deutsch"), "Deutsch");
  ASSERT_TRUE(ini.WriteString("Common", "Language", "Englisch"));
  EXPECT_EQ(ini.ReadString("Common", "Language", "Deutsch"), "Englisch");
  ASSERT_TRUE(ini.WriteString("Common", "Language", "Deutsch"));
  // Writing back the first value replaces the line in place rather than adding another.
  EXPECT_EQ(ReadText(name), "[Common]\r\nLanguage=Deutsch\r\n");
}

TEST_F(IniFileTest, ListsAreClearedBeforeTheyAreFilled) {
  TIniFile ini(NewFile("[Deutsch]\r\nForm1.Caption=Titel\r\nnoeq\r\n[Englisch]\r\nA.B=x\r\n"));
  TStringList list;
  list.Add("stale");
  // The section is found ignoring case, the stale entry is gone, and the line without '=' is not
  // listed as a name.
  ini.ReadSection("deutsch", list);
  EXPECT_EQ(Lines(list), std::vector<std::string>{"Form1.Caption"});
  ini.ReadSection("Missing", list);
  EXPECT_EQ(list.Count(), 0);
  list.Add("stale");
  ini.ReadSections(list);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"Deutsch", "Englisch"}));

  TIniFile missing(NewName());
  // A missing file also empties the list.
  missing.ReadSections(list);
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(IniFileTest, ReadsGiveWholeValuesAndEveryName) {
  // Far more than the first buffers of 1,024 and 8,192 bytes hold.
  std::string keys = "[Keys]\r\n";
  std::string sections;
  // All names have five digits, so entry i is key followed by 10000 + i, and entry 2999 is
  // key12999.
  for (int i = 0; i < 3000; ++i) {
    const std::string name = "key" + std::to_string(10000 + i);
    keys += name + "=" + std::to_string(i) + "\r\n";
    sections += "[" + name + "]\r\n";
  }
  const std::string value(100000, 'x');
  keys += "long=" + value + "\r\nquoted=\"" + value + "\"\r\n";

  TStringList list;
  TIniFile ini(NewFile(keys));
  ini.ReadSection("Keys", list);
  // The 3000 numbered keys plus long and quoted.
  ASSERT_EQ(list.Count(), 3002);
  EXPECT_EQ(list.Strings(2999), "key12999");
  EXPECT_EQ(list.Strings(3001), "quoted");
  TIniFile(NewFile(sections)).ReadSections(list);
  ASSERT_EQ(list.Count(), 3000);
  EXPECT_EQ(list.Strings(2999), "key12999");

  // Compared by size first, so that a failure does not print the whole values.
  const std::string long1 = ini.ReadString("Keys", "long", "");
  const std::string long2 = ini.ReadString("Keys", "quoted", "");
  // A 2000-character default with two trailing blanks comes back trimmed to 2000 characters.
  const std::string defaultValue = ini.ReadString("Keys", "missing", value.substr(0, 2000) + "  ");
  ASSERT_EQ(long1.size(), value.size());
  EXPECT_TRUE(long1 == value);
  ASSERT_EQ(long2.size(), value.size());
  EXPECT_TRUE(long2 == value);
  ASSERT_EQ(defaultValue.size(), 2000u);
  EXPECT_TRUE(defaultValue == value.substr(0, 2000));
  EXPECT_EQ(ini.ReadString("Keys", "key10001", ""), "1");
  // ReadSectionValues pairs each key with its value, in file order.
  const auto values = ini.ReadSectionValues("Keys");
  ASSERT_EQ(values.size(), 3002u);
  EXPECT_EQ(values[2999], (TIniFile::TKeyValue{"key12999", "2999"}));
  EXPECT_TRUE(values[3000].Value == value);
  EXPECT_TRUE(values[3001].Value == value);
}

TEST_F(IniFileTest, SectionValuesAreWhatReadSectionAndReadStringGive) {
  const std::string file = NewFile(
      "[A]\r\nfirst=1\r\n=empty name\r\n second = two words \r\nquoted=\" kept "
      "\"\r\nhalf=\"open\r\n"
      ";comment=1\r\nnoeq\r\nNoEq=3\r\nFIRST=4\r\nq='x'\r\n[a]\r\nother=1\r\n");
  const TIniFile ini(file);
  TStringList keys;
  ini.ReadSection("A", keys);
  std::vector<TIniFile::TKeyValue> expected;
  for (int i = 0; i < keys.Count(); ++i)
    expected.push_back({keys.Strings(i), ini.ReadString("A", keys.Strings(i), "")});

  EXPECT_EQ(ini.ReadSectionValues("A"), expected);
  // Names that are empty, start with a semicolon or have no '=' are left out. FIRST and NoEq are
  // still listed apart from first and noeq, even though lookups ignore case.
  EXPECT_EQ(Lines(keys),
            (std::vector<std::string>{"first", "second", "quoted", "half", "NoEq", "FIRST", "q"}))
      << "an empty name ends no list";
  EXPECT_EQ(expected[1].Value, "two words");
  EXPECT_EQ(expected[2].Value, " kept ");
  // An unmatched quote is kept.
  EXPECT_EQ(expected[3].Value, "\"open");
  EXPECT_EQ(expected[4].Value, "") << "the line without \"=\" comes first";
  // FIRST is looked up ignoring case and finds the earlier first, so it reads 1, not 4.
  EXPECT_EQ(expected[5].Value, "1");
  EXPECT_EQ(expected[6].Value, "x");
  // A leading blank in the requested name stops it from matching A.
  EXPECT_TRUE(ini.ReadSectionValues(" A").empty());
}

TEST_F(IniFileTest, WrittenNamesAreCutTo255Characters) {
  const std::string section(300, 's');
  const std::string key(300, 'k');
  const std::string name = NewName();
  ASSERT_TRUE(TIniFile(name).WriteString(section, key, "v"));
  // Section and key names longer than 255 characters are written cut to their first 255.
  EXPECT_EQ(ReadText(name), "[" + section.substr(0, 255) + "]\r\n" + key.substr(0, 255) + "=v\r\n");

  const std::string longName = directory_.Path(std::string(250, 'f'));
  ASSERT_GT(longName.size(), 255u);
  ASSERT_TRUE(TIniFile(longName).WriteString("A", "k", "v"));
  // The directory path plus 250 characters is longer than 255, and the file lands under that path
  // cut to 255 characters.
  EXPECT_EQ(ReadText(longName.substr(0, 255)), "[A]\r\nk=v\r\n");
}

}  // namespace
}  // namespace qp
