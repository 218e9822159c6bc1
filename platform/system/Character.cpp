#include "platform/system/Character.h"

#include <algorithm>
#include <string>

#include "platform/system/Utf8.h"

namespace qp {

TCharacter::TCharacter(char32_t codePoint) {
  std::string text;
  AppendUtf8(text, codePoint);
  codePoint_ = DecodeUtf8(text).CodePoint;
  length_ = static_cast<std::uint8_t>(text.size());
  std::copy(text.begin(), text.end(), bytes_.begin());
}

std::optional<TCharacter> TCharacter::First(std::string_view text) {
  const TUtf8Character first = DecodeUtf8(text);
  if (first.Fault != TUtf8Fault::None) return std::nullopt;
  return TCharacter(first.CodePoint);
}

}  // namespace qp
