// Feeds arbitrary bytes to the platform's text primitives as UTF-8, as UTF-16 units and as bytes
// of every code page, and checks what must hold for every input: decoding accounts for each
// byte, conversions that succeed convert back to the same bytes, a failure names its place, case
// folding decides the comparisons, and normalisation is stable.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/system/CodePages.h"
#include "platform/system/LetterCase.h"
#include "platform/system/Normalization.h"
#include "platform/system/Utf8.h"

namespace {

using qp::fuzz::Check;

constexpr int kCodePages[] = {
    874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 28591, 28605, qp::kCodePageUtf8};

void CheckDecoding(std::string_view text) {
  std::size_t firstFault = std::string_view::npos;
  for (std::size_t position = 0; position < text.size();) {
    const qp::TUtf8Character character = qp::DecodeUtf8(text.substr(position));
    Check(character.Length >= 1 && character.Length <= text.size() - position);
    if (character.Fault == qp::TUtf8Fault::None) {
      std::string encoded;
      qp::AppendUtf8(encoded, character.CodePoint);
      Check(encoded == text.substr(position, character.Length));
    } else {
      Check(character.CodePoint == qp::kReplacementCharacter);
      if (firstFault == std::string_view::npos) firstFault = position;
    }
    position += character.Length;
  }
  Check(qp::FindUtf8Fault(text) == firstFault);
}

void CheckUtf16(std::string_view text, const std::uint8_t* data, std::size_t size) {
  const std::string back = qp::Utf16ToUtf8(qp::Utf8ToUtf16(text));
  Check(qp::IsValidUtf8(back));
  if (qp::IsValidUtf8(text)) Check(back == text);

  std::u16string units(size / 2, u'\0');
  std::memcpy(units.data(), data, units.size() * 2);
  const std::string fromUnits = qp::Utf16ToUtf8(units);
  Check(qp::IsValidUtf8(fromUnits));
  Check(qp::Utf16ToUtf8(qp::Utf8ToUtf16(fromUnits)) == fromUnits);
}

void CheckCodePages(std::string_view text) {
  const bool valid = qp::IsValidUtf8(text);
  for (const int page : kCodePages) {
    const qp::TCodePageResult decoded = qp::CodePageToUtf8(text, page);
    Check(static_cast<bool>(decoded) == (valid || page != qp::kCodePageUtf8));
    if (decoded) {
      Check(qp::IsValidUtf8(decoded.Text));
      Check(qp::Utf8ToCodePage(decoded.Text, page).Text == text);
    }
    const qp::TCodePageResult encoded = qp::Utf8ToCodePage(text, page);
    switch (encoded.Error) {
      case qp::TCodePageError::None:
        Check(qp::CodePageToUtf8(encoded.Text, page).Text == text);
        break;
      case qp::TCodePageError::MalformedText:
        Check(encoded.Offset == qp::FindUtf8Fault(text));
        break;
      case qp::TCodePageError::NoSuchCharacter:
        Check(qp::DecodeUtf8(text.substr(encoded.Offset)).CodePoint == encoded.Character);
        Check(static_cast<bool>(qp::Utf8ToCodePage(text.substr(0, encoded.Offset), page)));
        break;
      case qp::TCodePageError::UnknownCodePage:
        Check(false);
    }
  }
  qp::TCodePageFit fit;
  fit.Add(text);
  const int chosen = fit.Choose(qp::kCodePageWestern);
  Check(qp::IsKnownCodePage(chosen));
  Check(static_cast<bool>(qp::Utf8ToCodePage(text, chosen)) == valid);
}

int Sign(int value) {
  return (value > 0) - (value < 0);
}

void CheckLetterCase(std::string_view a, std::string_view b) {
  for (const std::string_view text : {a, b}) {
    const bool valid = qp::IsValidUtf8(text);
    Check(qp::IsValidUtf8(qp::UnicodeUpperCase(text)) == valid);
    Check(qp::IsValidUtf8(qp::UnicodeLowerCase(text)) == valid);
    Check(qp::UnicodeCompareText(text, text) == 0);
    Check(qp::UnicodeCompareText(text, qp::UnicodeFoldCase(text)) == 0);
  }
  const int order = qp::UnicodeCompareText(a, b);
  Check(Sign(order) == -Sign(qp::UnicodeCompareText(b, a)));
  Check((order == 0) == (qp::UnicodeFoldCase(a) == qp::UnicodeFoldCase(b)));
  Check((order == 0) == qp::UnicodeSameText(a, b));
}

void CheckNormalization(std::string_view text) {
  const std::string composed = qp::NormalizeNfc(text);
  Check(qp::IsValidUtf8(composed) == qp::IsValidUtf8(text));
  Check(qp::NormalizeNfc(composed) == composed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckDecoding(text);
  CheckUtf16(text, data, size);
  CheckCodePages(text);
  CheckLetterCase(text.substr(0, size / 2), text.substr(size / 2));
  CheckNormalization(text);
  return 0;
}
