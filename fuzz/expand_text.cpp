// Expands a text against a table of program texts, both taken from the input: lines of the form
// key=value are texts of the current language, the last line is the text to expand. However the
// texts refer to each other, the expansion ends and its result stays bounded.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "components/Verbonix/Verbonix.h"
#include "fuzz/FuzzSupport.h"

namespace {

using qp::fuzz::Form;

// No result grows past this, or past the text it came from.
constexpr std::size_t kMaxExpanded = 65536;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qp::TVerbonix engine(&Form());
  engine.SetName("Verbonix1");
  engine.SetParent(&Form());
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view text = input;
  while (true) {
    const std::size_t end = input.find('\n');
    if (end == std::string_view::npos) {
      text = input;
      break;
    }
    const std::string_view line = input.substr(0, end);
    input.remove_prefix(end + 1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    auto entry = qp::TVerbonix::NewEntry(qp::ekProperty);
    entry->LanguageNo = 0;
    entry->PropertyName = "#" + std::string(line.substr(0, equals));
    entry->Value = std::string(line.substr(equals + 1));
    entry->ComponentName = "Verbonix1";
    engine.Languages().Add(std::move(entry));
  }
  engine.RefreshEntries();
  const std::string expanded = engine.ExpandText(std::string(text));
  qp::fuzz::Check(expanded.size() <= std::max(kMaxExpanded, text.size()));
  return 0;
}
