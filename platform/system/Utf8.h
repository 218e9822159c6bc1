#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qp {

// What is wrong with the bytes at the start of a text that is read as UTF-8.
enum class TUtf8Fault {
  None,
  Truncated,          // the text ends inside a character
  Incomplete,         // a lead byte is followed by a byte that does not continue it
  StrayContinuation,  // 0x80 to 0xBF where a character should begin
  Overlong,           // a longer form than the character needs: 0xC0, 0xC1, 0xE0 0x80..0x9F, ...
  Surrogate,          // U+D800 to U+DFFF (0xED 0xA0..0xBF), which UTF-8 never holds
  BeyondUnicode,      // above U+10FFFF: 0xF4 0x90..0xBF, and the bytes 0xF5 to 0xFF
};

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct TUtf8Character {
  // The character; kReplacementCharacter when the bytes are malformed.
  char32_t CodePoint = kReplacementCharacter;
  // The bytes taken: 1 to 4 for a character. For malformed bytes the longest start of a
  // well-formed sequence they hold (at least 1), so that "\xE2\x82" before "A" is one fault, not
  // two, and a character after it is never swallowed.
  std::size_t Length = 0;
  TUtf8Fault Fault = TUtf8Fault::None;
};

// The character at the start of text. An empty text has none: Length 0, Fault Truncated.
TUtf8Character DecodeUtf8(std::string_view text);

// Appends the UTF-8 form of a character. What UTF-8 cannot hold (a surrogate, a number above
// U+10FFFF) is appended as U+FFFD.
void AppendUtf8(std::string& text, char32_t codePoint);

// The first count characters of text, never a part of one, and how many characters text holds;
// malformed bytes count as DecodeUtf8 reports them.
std::string_view FirstCharacters(std::string_view text, std::size_t count);
std::size_t CharacterCount(std::string_view text);

// The offset of the first malformed byte, or std::string_view::npos when the whole text is UTF-8.
std::size_t FindUtf8Fault(std::string_view text);
bool IsValidUtf8(std::string_view text);

// The forms that wide system functions take and give. Malformed UTF-8 becomes U+FFFD, one for
// each fault DecodeUtf8 reports; a lone surrogate in UTF-16 becomes U+FFFD. Neither fails.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// "U+00E9", "U+1F600": a character's name in messages.
std::string CodePointName(char32_t codePoint);

}  // namespace qp
