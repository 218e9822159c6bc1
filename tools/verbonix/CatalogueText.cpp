#include "tools/verbonix/CatalogueText.h"

#include <optional>

#include "platform/system/CodePages.h"
#include "platform/system/Normalization.h"
#include "platform/system/Strings.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
namespace {

std::string Charset(const std::string& type) {
  const std::size_t start = type.find("charset=");
  if (start == std::string::npos) return {};
  return type.substr(start + 8, type.find_first_of("; \t", start + 8) - (start + 8));
}

// The code page of a character set's name in capitals. A template's placeholder CHARSET and an
// unnamed set are read as UTF-8, of which ASCII is part.
std::optional<int> CodePageOfCharset(const std::string& charset) {
  if (charset.empty() || charset == "CHARSET" || charset == "UTF8" || charset == "ASCII" ||
      charset == "US-ASCII")
    return kCodePageUtf8;
  if (charset == "LATIN1") return 28591;
  if (charset == "LATIN-9" || charset == "LATIN9") return 28605;
  for (const int page :
       {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 28591, 28605, kCodePageUtf8}) {
    if (charset == UpperCase(std::string(CodePageName(page))) ||
        charset == "CP" + std::to_string(page))
      return page;
  }
  return std::nullopt;
}

}  // namespace

TCatalogueText::TCatalogueText(std::string fileName, const TPoCatalogue& header)
    : fileName_(std::move(fileName)) {
  const std::string charset = UpperCase(Charset(header.HeaderField("Content-Type")));
  const std::optional<int> page = CodePageOfCharset(charset);
  if (!page) FailFile(fileName_, "the character set " + charset + " is not supported; use UTF-8");
  codePage_ = *page;
}

std::string TCatalogueText::operator()(const std::string& text, int line) const {
  const TCodePageResult decoded = CodePageToUtf8(text, codePage_);
  if (!decoded) FailLine(fileName_, line, "the text is not valid UTF-8");
  return NormalizeNfc(decoded.Text);
}

}  // namespace qp::verbonix
