#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/forms/FormError.h"

namespace qp {

enum class TFormTokenKind { End, Identifier, Integer, Float, String, Binary, Symbol };

struct TFormToken {
  TFormTokenKind Kind = TFormTokenKind::End;
  TFormPosition Position;
  // The offset of the first byte after the token.
  std::size_t End = 0;
  // The identifier, the string's UTF-8 text (quotes and #nnn resolved), the binary block's bytes,
  // or the symbol's one character.
  std::string Text;
  std::int32_t Integer = 0;
  double Float = 0;
};

// Splits a form description, UTF-8 text, into tokens. Blanks, tabs and line ends separate them;
// symbols are = : . , + [ ] ( ) < >. Numbers are decimal with an optional "-", "$" and
// hexadecimal digits, or floats with "." and an optional exponent. A string joins quoted runs
// ('' for a quote) and #nnn character codes that follow each other without a gap: codes up to 255
// are the characters of Windows-1252, as descriptions have always written them (#223 is "ß"),
// larger ones the Unicode characters of those numbers (#8364 is "€"). {...} holds hexadecimal
// byte pairs with blanks and line ends anywhere between them. A leading UTF-8 byte order mark is
// passed over; bytes that are not UTF-8 are an error.
class TFormLexer {
 public:
  // description names the text in error messages.
  TFormLexer(std::string_view text, std::string description);

  // The next token, or End at the end of the text; raises EFormError at a character or literal
  // that the format does not know.
  TFormToken Next();
  const std::string& Description() const { return description_; }
  [[noreturn]] void Fail(TFormPosition position, const std::string& text) const;

 private:
  bool AtEnd() const { return offset_ >= text_.size(); }
  char Peek(std::size_t ahead = 0) const;
  char Take();
  // The UTF-8 character at the offset; raises EFormError for bytes that are not UTF-8.
  std::string_view TakeCharacter();
  TFormPosition Here() const { return {line_, column_, offset_}; }
  void SkipBlanks();

  void ReadIdentifier(TFormToken& token);
  void ReadNumber(TFormToken& token);
  void ReadString(TFormToken& token);
  void ReadQuoted(TFormToken& token);
  void ReadCharCode(TFormToken& token);
  void ReadBinary(TFormToken& token);

  std::string_view text_;
  std::string description_;
  std::size_t offset_ = 0;
  int line_ = 1;
  int column_ = 1;
};

}  // namespace qp
