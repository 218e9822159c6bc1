#pragma once

#include <string>
#include <string_view>

#include "platform/system/Utf8.h"

namespace qp {

// Text at the boundary to the system's wide functions: the platform's UTF-8 as the UTF-16 they
// take, and what they give back as UTF-8. Malformed text becomes U+FFFD either way.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "the wide functions take UTF-16");

inline std::wstring ToWide(std::string_view text) {
  const std::u16string units = Utf8ToUtf16(text);
  return std::wstring(units.begin(), units.end());
}

inline std::string FromWide(std::wstring_view text) {
  return Utf16ToUtf8(std::u16string(text.begin(), text.end()));
}

}  // namespace qp
