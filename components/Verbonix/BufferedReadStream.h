#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Stream.h"

namespace qp {

// Reads another stream through a buffer of its own, so that the many small reads of stored
// language data cost few reads of a file. Read-only: writing takes nothing and SetSize raises
// EWriteError. The source must not be read or moved by others while this one reads it. A source
// that cannot tell its position or size raises EReadError, as one that cannot read does.
class TBufferedReadStream : public TStream {
 public:
  explicit TBufferedReadStream(TStream& source);

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  std::int64_t GetSize() override;
  void SetSize(std::int64_t size) override;

 private:
  // Empties the buffer, which then starts at position.
  void Restart(std::int64_t position);

  TStream& source_;
  std::vector<char> buffer_;
  // The source's position of the buffer's first byte; the source stands behind its last one.
  std::int64_t start_ = 0;
  std::size_t filled_ = 0;
  std::size_t offset_ = 0;
};

}  // namespace qp
