#include "tools/verbonix/Codepage.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace qp::verbonix {
namespace {

// The characters of 0x80 to 0x9F; from 0xA0 on the code page is Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CharacterOf(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool ByteOf(char32_t c, char& byte) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    byte = static_cast<char>(c);
    return true;
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) {
      byte = static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}

// The next character of UTF-8 text at position, which it moves past it; false for bytes that are
// no UTF-8 (overlong forms and surrogates included).
bool NextCharacter(std::string_view text, std::size_t& position, char32_t& c) {
  const auto lead = static_cast<unsigned char>(text[position]);
  int length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    c = lead;
    ++position;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 1, minimum = 0x80, c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2, minimum = 0x800, c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3, minimum = 0x10000, c = lead & 0x07;
  } else {
    return false;
  }
  if (text.size() - position <= static_cast<std::size_t>(length)) return false;
  for (int i = 1; i <= length; ++i) {
    const auto next = static_cast<unsigned char>(text[position + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return false;
    c = (c << 6) | (next & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  position += static_cast<std::size_t>(length) + 1;
  return true;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char byte : text)
    AppendUtf8(result, CharacterOf(static_cast<unsigned char>(byte)));
  return result;
}

bool Utf8ToCp1252(std::string_view text, std::string& result, std::string& problem) {
  result.clear();
  std::size_t position = 0;
  while (position < text.size()) {
    char32_t c = 0;
    if (!NextCharacter(text, position, c)) {
      problem = "the text is not valid UTF-8";
      return false;
    }
    char byte = 0;
    if (!ByteOf(c, byte)) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      problem = std::string("the character ") + code + " has no place in the program's code page";
      return false;
    }
    result += byte;
  }
  return true;
}

}  // namespace qp::verbonix
