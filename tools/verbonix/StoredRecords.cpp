#include "tools/verbonix/StoredRecords.h"

#include <unordered_set>

#include "components/Verbonix/LanguageDataFormat.h"
#include "components/Verbonix/LanguageEntry.h"
#include "tools/verbonix/Engines.h"

namespace qp::verbonix {
namespace {

constexpr std::int32_t kMoreRecords = 1;

// The table ends its texts at a zero byte, and so does the key that reading matches by.
std::string TableText(TStream& stream) {
  std::string text = ReadText(stream);
  if (const auto end = text.find('\0'); end != std::string::npos) text.resize(end);
  return text;
}

}  // namespace

std::vector<TMergedRecord> MergedRecords(TStream& stream) {
  std::vector<TMergedRecord> merged;
  std::unordered_set<std::string> seen;
  while (ReadNumber(stream, false) == kMoreRecords) {
    // A record of another kind is its kind word alone.
    if (static_cast<std::uint8_t>(ReadNumber(stream, false)) !=
        static_cast<std::uint8_t>(ekProperty)) {
      continue;
    }
    const std::int32_t language = ReadNumber(stream, false);
    TableText(stream);
    const std::string component = TableText(stream);
    const std::string property = TableText(stream);
    const std::int32_t subIndex = ReadNumber(stream, false);
    std::string target = component + "." + property;
    if (subIndex >= 0) target += "%" + std::to_string(subIndex);
    // Zero bytes keep the parts apart: no table text holds one.
    std::string key = std::to_string(language) + '\0' + component + '\0' + property + '\0' +
                      std::to_string(subIndex);
    if (!seen.insert(std::move(key)).second) merged.push_back({language, std::move(target)});
  }
  return merged;
}

std::vector<TMergedRecord> MergedRecordsOfData(TStream& stream) {
  NewEngine()->ReadLanguageRecords(stream);
  return MergedRecords(stream);
}

}  // namespace qp::verbonix
