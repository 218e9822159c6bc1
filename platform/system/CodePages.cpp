#include "platform/system/CodePages.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/system/CodePageTables.h"
#include "platform/system/Utf8.h"

namespace qp {
namespace {

using tables::kSingleBytePages;
constexpr std::size_t kPageCount = std::size(kSingleBytePages);
static_assert(kPageCount <= 32, "TCodePageFit keeps a bit per page");
constexpr std::uint32_t kAllPages = (std::uint32_t{1} << kPageCount) - 1;
constexpr std::size_t kNoPage = kPageCount;

constexpr int kPreferenceOrder[] = {1252, 1250, 1251, 1253, 1254, 1257, 1258, 1255, 1256, 874};

std::size_t PageIndex(int codePage) {
  for (std::size_t i = 0; i < kPageCount; ++i) {
    if (kSingleBytePages[i].Number == codePage) return i;
  }
  return kNoPage;
}

// Each page's bytes from 0x80 on, sorted by their characters: what encoding searches.
using TBytesByCharacter = std::array<unsigned char, 128>;

const TBytesByCharacter& BytesByCharacter(std::size_t page) {
  static const std::array<TBytesByCharacter, kPageCount> pages = [] {
    std::array<TBytesByCharacter, kPageCount> all{};
    for (std::size_t p = 0; p < kPageCount; ++p) {
      for (std::size_t i = 0; i < 128; ++i)
        all[p][i] = static_cast<unsigned char>(0x80 + i);
      std::ranges::sort(all[p], {},
                        [p](unsigned char byte) { return kSingleBytePages[p].High[byte - 0x80]; });
    }
    return all;
  }();
  return pages[page];
}

// The byte of a character on a page; false when the page has none.
bool ByteOf(std::size_t page, char32_t c, unsigned char& byte) {
  if (c < 0x80) {
    byte = static_cast<unsigned char>(c);
    return true;
  }
  const auto characterOf = [page](unsigned char b) -> char32_t {
    return kSingleBytePages[page].High[b - 0x80];
  };
  const TBytesByCharacter& bytes = BytesByCharacter(page);
  const auto found = std::ranges::lower_bound(bytes, c, {}, characterOf);
  if (found == bytes.end() || characterOf(*found) != c) return false;
  byte = *found;
  return true;
}

TCodePageResult Failure(TCodePageError error, std::size_t offset, char32_t character = 0) {
  return {{}, error, offset, character};
}

TCodePageResult CheckedUtf8(std::string_view text) {
  const std::size_t fault = FindUtf8Fault(text);
  if (fault != std::string_view::npos) return Failure(TCodePageError::MalformedText, fault);
  return {std::string(text)};
}

TCodePageResult DecodeSingleByte(std::string_view bytes, std::size_t page) {
  TCodePageResult result;
  result.Text.reserve(bytes.size());
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    if (value < 0x80)
      result.Text += byte;
    else
      AppendUtf8(result.Text, kSingleBytePages[page].High[value - 0x80]);
  }
  return result;
}

TCodePageResult EncodeSingleByte(std::string_view text, std::size_t page) {
  TCodePageResult result;
  result.Text.reserve(text.size());
  std::size_t position = 0;
  while (position < text.size()) {
    const TUtf8Character character = DecodeUtf8(text.substr(position));
    if (character.Fault != TUtf8Fault::None)
      return Failure(TCodePageError::MalformedText, position);
    unsigned char byte = 0;
    if (!ByteOf(page, character.CodePoint, byte))
      return Failure(TCodePageError::NoSuchCharacter, position, character.CodePoint);
    result.Text += static_cast<char>(byte);
    position += character.Length;
  }
  return result;
}

// UTF-8 passes through checked either way; a single-byte page converts with its table.
TCodePageResult Convert(std::string_view input, int codePage,
                        TCodePageResult (*convertSingleByte)(std::string_view, std::size_t)) {
  if (codePage == kCodePageUtf8) return CheckedUtf8(input);
  const std::size_t page = PageIndex(codePage);
  if (page == kNoPage) return Failure(TCodePageError::UnknownCodePage, 0);
  return convertSingleByte(input, page);
}

}  // namespace

bool IsKnownCodePage(int codePage) {
  return codePage == kCodePageUtf8 || PageIndex(codePage) != kNoPage;
}

std::string_view CodePageName(int codePage) {
  if (codePage == kCodePageUtf8) return "utf-8";
  const std::size_t page = PageIndex(codePage);
  return page == kNoPage ? std::string_view() : kSingleBytePages[page].Name;
}

TCodePageResult CodePageToUtf8(std::string_view bytes, int codePage) {
  return Convert(bytes, codePage, DecodeSingleByte);
}

TCodePageResult Utf8ToCodePage(std::string_view text, int codePage) {
  return Convert(text, codePage, EncodeSingleByte);
}

void TCodePageFit::Add(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size() && !malformed_ && (candidates_ & kAllPages) != 0) {
    if (static_cast<unsigned char>(text[position]) < 0x80) {
      ++position;
      continue;
    }
    const TUtf8Character character = DecodeUtf8(text.substr(position));
    malformed_ = character.Fault != TUtf8Fault::None;
    for (std::size_t page = 0; page < kPageCount; ++page) {
      const std::uint32_t bit = std::uint32_t{1} << page;
      unsigned char byte = 0;
      if ((candidates_ & bit) != 0 && !ByteOf(page, character.CodePoint, byte)) candidates_ &= ~bit;
    }
    position += character.Length;
  }
}

int TCodePageFit::Choose(int preferred) const {
  const auto holds = [this](int codePage) {
    const std::size_t page = PageIndex(codePage);
    return page != kNoPage && (candidates_ >> page & 1) != 0;
  };
  if (malformed_) return kCodePageUtf8;
  if (preferred == kCodePageUtf8 || holds(preferred)) return preferred;
  for (const int codePage : kPreferenceOrder) {
    if (holds(codePage)) return codePage;
  }
  return kCodePageUtf8;
}

}  // namespace qp
