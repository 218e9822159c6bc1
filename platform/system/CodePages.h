#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qp {

// Code pages by their Windows numbers: the Windows single-byte pages 874 and 1250 to 1258, the
// ISO pages 28591 (ISO-8859-1) and 28605 (ISO-8859-15), and UTF-8. Every byte of a single-byte
// page has a character: a byte the page leaves undefined stands for the character of the same
// number (0x81 in 1252 is U+0081), as Windows maps it. So any bytes convert to text and back
// unchanged.
inline constexpr int kCodePageUtf8 = 65001;
inline constexpr int kCodePageWestern = 1252;

bool IsKnownCodePage(int codePage);

// The page's conventional name for messages: "windows-1250", "iso-8859-15", "utf-8"; empty for
// an unknown page.
std::string_view CodePageName(int codePage);

enum class TCodePageError {
  None,
  UnknownCodePage,
  MalformedText,    // the input is not UTF-8: a text to encode, or bytes of page 65001
  NoSuchCharacter,  // the page cannot hold a character of the text
};

// A conversion's result: the converted text, or an error, where it is in the input and, for
// NoSuchCharacter, which character it is. Nothing is converted after an error: Text is empty.
struct TCodePageResult {
  std::string Text;
  TCodePageError Error = TCodePageError::None;
  std::size_t Offset = 0;
  char32_t Character = 0;

  explicit operator bool() const { return Error == TCodePageError::None; }
};

// Bytes of a code page as UTF-8 text. Single-byte pages never fail; 65001 passes valid UTF-8
// through and fails with MalformedText at its first malformed byte.
TCodePageResult CodePageToUtf8(std::string_view bytes, int codePage);

// UTF-8 text as bytes of a code page. Fails with MalformedText at the first malformed byte of the
// text, or with NoSuchCharacter at the first character the page cannot hold.
TCodePageResult Utf8ToCodePage(std::string_view text, int codePage);

// Which code page holds a set of texts, gathered one text at a time:
//   TCodePageFit fit;
//   for (const auto& text : texts) fit.Add(text);
//   const int codePage = fit.Choose(current);
class TCodePageFit {
 public:
  void Add(std::string_view text);

  // preferred when it holds every text added, else the first Windows single-byte page that does
  // in the order 1252, 1250, 1251, 1253, 1254, 1257, 1258, 1255, 1256, 874, else UTF-8. A text
  // that is not UTF-8 fits no page; the answer is then UTF-8, whose encoding reports the fault.
  int Choose(int preferred) const;

 private:
  // A bit for each single-byte page that can still hold every character added.
  std::uint32_t candidates_ = ~0u;
  bool malformed_ = false;
};

}  // namespace qp
