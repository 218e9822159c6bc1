// The case-insensitive comparison of UTF-8 text beside the Windows-1252 one it is to replace, on
// the names that look-ups compare: ASCII names of components and properties, and accented
// names. "Same" compares each name with itself in capitals, as a look-up that finds the name
// does; "Neighbours" compares each with the next in sorted order, as a search passing by does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/CodePages.h"
#include "platform/system/LetterCase.h"
#include "platform/system/Strings.h"

namespace qp {
namespace {

using TCompare = int (*)(std::string_view, std::string_view);
using TPairs = std::vector<std::pair<std::string, std::string>>;

const std::vector<std::string> kAsciiNames = {
    "Caption",   "Hint",       "Items.Strings", "Font.Name",    "OnClick",          "LanguagesData",
    "TrayIcon1", "PopupMenu1", "Verbonix1",     "MenuItemHelp", "MenuItemLanguage", "MenuItemQuit",
    "ItemIndex", "Visible",    "LanguageFile",  "AboutBox",
};
const std::vector<std::string> kAccentedNames = {
    "Größe",   "Überschrift", "Schließen", "Öffnen",   "Ärger", "Straße",   "Café",  "Élève",
    "Fenêtre", "Déjà vu",     "Señal",     "Ångström", "Æble",  "Über uns", "Grüße", "Hilfe…",
};

enum class TEncoding { Western, Utf8 };
enum class TShape { Same, Neighbours };

std::string Encoded(const std::string& name, TEncoding encoding) {
  return encoding == TEncoding::Utf8 ? name : Utf8ToCodePage(name, kCodePageWestern).Text;
}

TPairs Pairs(std::vector<std::string> names, TShape shape, TEncoding encoding) {
  for (std::string& name : names)
    name = Encoded(name, encoding);
  TPairs pairs;
  if (shape == TShape::Same) {
    for (const std::string& name : names) {
      pairs.emplace_back(
          name, encoding == TEncoding::Utf8 ? UnicodeUpperCase(name) : AnsiUpperCase(name));
    }
  } else {
    std::ranges::sort(names);
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
      pairs.emplace_back(names[i], names[i + 1]);
  }
  return pairs;
}

void CompareText(benchmark::State& state, const std::vector<std::string>& names, TShape shape,
                 TEncoding encoding) {
  const TPairs pairs = Pairs(names, shape, encoding);
  const TCompare compare = encoding == TEncoding::Utf8 ? &UnicodeCompareText : &AnsiCompareText;
  for (auto _ : state) {
    for (const auto& [a, b] : pairs)
      benchmark::DoNotOptimize(compare(a, b));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pairs.size()));
}
// The second argument is the benchmark's name, kept as it is written.
// clang-format off
BENCHMARK_CAPTURE(CompareText, Ascii/Same/Ansi, kAsciiNames, TShape::Same, TEncoding::Western);
BENCHMARK_CAPTURE(CompareText, Ascii/Same/Unicode, kAsciiNames, TShape::Same, TEncoding::Utf8);
BENCHMARK_CAPTURE(CompareText, Ascii/Neighbours/Ansi, kAsciiNames, TShape::Neighbours, TEncoding::Western);
BENCHMARK_CAPTURE(CompareText, Ascii/Neighbours/Unicode, kAsciiNames, TShape::Neighbours, TEncoding::Utf8);
BENCHMARK_CAPTURE(CompareText, Accented/Same/Ansi, kAccentedNames, TShape::Same, TEncoding::Western);
BENCHMARK_CAPTURE(CompareText, Accented/Same/Unicode, kAccentedNames, TShape::Same, TEncoding::Utf8);
BENCHMARK_CAPTURE(CompareText, Accented/Neighbours/Ansi, kAccentedNames, TShape::Neighbours, TEncoding::Western);
BENCHMARK_CAPTURE(CompareText, Accented/Neighbours/Unicode, kAccentedNames, TShape::Neighbours, TEncoding::Utf8);
// clang-format on

}  // namespace
}  // namespace qp
