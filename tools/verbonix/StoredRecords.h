#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/MemoryStream.h"

namespace qp::verbonix {

// A memory stream that holds bytes, at their start.
class TBytesStream : public TMemoryStream {
 public:
  explicit TBytesStream(const std::string& bytes) {
    WriteBuffer(bytes.data(), bytes.size());
    SetPosition(0);
  }
};

// A property record that the engine's reader merges into an earlier record of the same
// language, component, property and sub-index.
struct TMergedRecord {
  std::int32_t LanguageNo;
  // Component.Property, with %n for a sub-index.
  std::string Target;
};

// Walks a properties part as the engine's reader does, from the stream's position past its end
// word, and answers the records it would merge. Raises EReadError when the part ends early.
std::vector<TMergedRecord> MergedRecords(TStream& stream);

// The same for a whole "LanguagesData" block: the languages part is passed over by the engine's
// own reader.
std::vector<TMergedRecord> MergedRecordsOfData(TStream& stream);

}  // namespace qp::verbonix
