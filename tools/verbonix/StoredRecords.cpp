#include "tools/verbonix/StoredRecords.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "components/Verbonix/LanguageDataFormat.h"
#include "components/Verbonix/LanguageEntry.h"
#include "tools/verbonix/Engines.h"

namespace qp::verbonix {
namespace {

// What makes records the same: the language, the sub-index, the component and the property.
// Zero bytes keep the parts apart: no table text holds one.
struct TRecordKey {
  std::int32_t LanguageNo = 0;
  std::int32_t SubIndex = 0;
  std::string Component;
  std::string Property;
  std::string Bytes;

  std::string Target() const {
    std::string target = Component + "." + Property;
    if (SubIndex >= 0) target += "%" + std::to_string(SubIndex);
    return target;
  }
};

// Calls found with the key of every property record, as the engine's reader walks them, up to
// and past the end word.
template <class Found>
void WalkRecords(TStream& stream, Found found) {
  TRecordKey key;
  while (ReadNumber(stream, false) == kMoreRecords) {
    // A record of another kind is its kind word alone.
    if (static_cast<std::uint8_t>(ReadNumber(stream, false)) !=
        static_cast<std::uint8_t>(ekProperty)) {
      continue;
    }
    key.LanguageNo = ReadNumber(stream, false);
    ReadText(stream);
    key.Component = ReadTableText(stream);
    key.Property = ReadTableText(stream);
    key.SubIndex = ReadNumber(stream, false);
    key.Bytes.assign(reinterpret_cast<const char*>(&key.LanguageNo), sizeof key.LanguageNo);
    key.Bytes.append(reinterpret_cast<const char*>(&key.SubIndex), sizeof key.SubIndex);
    key.Bytes += key.Component;
    key.Bytes += '\0';
    key.Bytes += key.Property;
    found(key);
  }
}

}  // namespace

std::vector<TMergedRecord> MergedRecords(TStream& stream) {
  // The keys' hashes first: only when two of them are equal are the keys themselves compared,
  // in a second walk.
  const std::int64_t start = stream.GetPosition();
  std::vector<std::size_t> hashes;
  WalkRecords(stream, [&](const TRecordKey& key) {
    hashes.push_back(std::hash<std::string>{}(key.Bytes));
  });
  std::sort(hashes.begin(), hashes.end());
  if (std::adjacent_find(hashes.begin(), hashes.end()) == hashes.end()) return {};
  const std::int64_t end = stream.GetPosition();
  stream.SetPosition(start);
  std::vector<TMergedRecord> merged;
  std::unordered_set<std::string> seen;
  WalkRecords(stream, [&](const TRecordKey& key) {
    if (!seen.insert(key.Bytes).second) merged.push_back({key.LanguageNo, key.Target()});
  });
  stream.SetPosition(end);
  return merged;
}

std::vector<TMergedRecord> MergedRecordsOfData(TStream& stream) {
  NewEngine()->ReadLanguageRecords(stream);
  return MergedRecords(stream);
}

}  // namespace qp::verbonix
