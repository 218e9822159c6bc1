#include "platform/system/Utf8.h"

#include <cstdio>

namespace qp {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

TUtf8Character Malformed(std::size_t length, TUtf8Fault fault) {
  return {kReplacementCharacter, length, fault};
}

// The bytes that may follow a lead byte. Four lead bytes narrow it, which keeps out overlong
// forms, surrogates and numbers beyond U+10FFFF.
struct TSecondByte {
  unsigned char Low = 0x80;
  unsigned char High = 0xBF;
  TUtf8Fault Outside = TUtf8Fault::Incomplete;
};

TSecondByte SecondByteAfter(unsigned char lead) {
  switch (lead) {
    case 0xE0:
      return {0xA0, 0xBF, TUtf8Fault::Overlong};
    case 0xED:
      return {0x80, 0x9F, TUtf8Fault::Surrogate};
    case 0xF0:
      return {0x90, 0xBF, TUtf8Fault::Overlong};
    case 0xF4:
      return {0x80, 0x8F, TUtf8Fault::BeyondUnicode};
    default:
      return {};
  }
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

TUtf8Character DecodeUtf8(std::string_view text) {
  if (text.empty()) return Malformed(0, TUtf8Fault::Truncated);
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1, TUtf8Fault::None};
  if (lead < 0xC0) return Malformed(1, TUtf8Fault::StrayContinuation);
  if (lead < 0xC2) return Malformed(1, TUtf8Fault::Overlong);
  if (lead > 0xF4) return Malformed(1, TUtf8Fault::BeyondUnicode);

  const std::size_t length = lead < 0xE0 ? 2 : (lead < 0xF0 ? 3 : 4);
  const TSecondByte second = SecondByteAfter(lead);
  char32_t codePoint = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == text.size()) return Malformed(i, TUtf8Fault::Truncated);
    const auto next = static_cast<unsigned char>(text[i]);
    if (!IsContinuation(next)) return Malformed(i, TUtf8Fault::Incomplete);
    if (i == 1 && (next < second.Low || next > second.High)) return Malformed(1, second.Outside);
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  return {codePoint, length, TUtf8Fault::None};
}

void AppendUtf8(std::string& text, char32_t c) {
  if (IsSurrogate(c) || c > kLastCodePoint) c = kReplacementCharacter;
  if (c < 0x80) {
    text += static_cast<char>(c);
    return;
  }
  // The lead byte of a sequence of 2, 3 or 4 bytes.
  constexpr unsigned char kLeadMarks[] = {0, 0, 0xC0, 0xE0, 0xF0};
  char bytes[4];
  const std::size_t length = c < 0x800 ? 2 : (c < 0x10000 ? 3 : 4);
  for (std::size_t i = length - 1; i > 0; --i, c >>= 6)
    bytes[i] = static_cast<char>(0x80 | (c & 0x3F));
  bytes[0] = static_cast<char>(kLeadMarks[length] | c);
  text.append(bytes, length);
}

std::size_t FindUtf8Fault(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size()) {
    if (static_cast<unsigned char>(text[position]) < 0x80) {
      ++position;
      continue;
    }
    const TUtf8Character character = DecodeUtf8(text.substr(position));
    if (character.Fault != TUtf8Fault::None) return position;
    position += character.Length;
  }
  return std::string_view::npos;
}

bool IsValidUtf8(std::string_view text) {
  return FindUtf8Fault(text) == std::string_view::npos;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  std::size_t position = 0;
  while (position < text.size()) {
    const TUtf8Character character = DecodeUtf8(text.substr(position));
    position += character.Length;
    const char32_t c = character.CodePoint;
    if (c < 0x10000) {
      units += static_cast<char16_t>(c);
    } else {
      units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
  }
  return units;
}

std::string Utf16ToUtf8(std::u16string_view units) {
  std::string text;
  text.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    const bool pairs = c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() &&
                       units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
    if (pairs) c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    AppendUtf8(text, c);  // a lone surrogate becomes U+FFFD there
  }
  return text;
}

std::string CodePointName(char32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (; count > 0 && end < text.size(); --count)
    end += DecodeUtf8(text.substr(end)).Length;
  return text.substr(0, end);
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count)
    text.remove_prefix(DecodeUtf8(text).Length);
  return count;
}

}  // namespace qp
