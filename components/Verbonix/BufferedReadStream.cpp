#include "components/Verbonix/BufferedReadStream.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Exceptions.h"

namespace qp {

namespace {

constexpr std::size_t kBufferSize = 0x10000;

}  // namespace

TBufferedReadStream::TBufferedReadStream(TStream& source) : source_(source), buffer_(kBufferSize) {
  const std::int64_t position = source_.GetPosition();
  if (position < 0) throw EReadError();
  Restart(position);
}

std::size_t TBufferedReadStream::Read(void* buffer, std::size_t count) {
  auto* bytes = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    if (offset_ == filled_) {
      Restart(start_ + static_cast<std::int64_t>(filled_));
      filled_ = source_.Read(buffer_.data(), buffer_.size());
      if (filled_ == 0) break;
    }
    const std::size_t piece = std::min(count - done, filled_ - offset_);
    std::memcpy(bytes + done, buffer_.data() + offset_, piece);
    offset_ += piece;
    done += piece;
  }
  return done;
}

std::size_t TBufferedReadStream::Write(const void* /*buffer*/, std::size_t /*count*/) {
  return 0;
}

std::int64_t TBufferedReadStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  const std::int64_t position = start_ + static_cast<std::int64_t>(offset_);
  std::int64_t target = offset;
  if (origin == TSeekOrigin::soCurrent) {
    target = position + offset;
  } else if (origin == TSeekOrigin::soEnd) {
    target = GetSize() + offset;
  }
  if (target >= start_ && target <= start_ + static_cast<std::int64_t>(filled_)) {
    offset_ = static_cast<std::size_t>(target - start_);
    return target;
  }
  const std::int64_t reached = source_.Seek(target, TSeekOrigin::soBeginning);
  if (reached == -1) {
    // Refused: the source goes back behind the buffer, and this stream stays where it was.
    source_.Seek(start_ + static_cast<std::int64_t>(filled_), TSeekOrigin::soBeginning);
    return -1;
  }
  Restart(reached);
  return reached;
}

// A size or position that the source cannot tell would send every later read astray.
std::int64_t TBufferedReadStream::GetSize() {
  const std::int64_t size = source_.Seek(0, TSeekOrigin::soEnd);
  const std::int64_t back =
      source_.Seek(start_ + static_cast<std::int64_t>(filled_), TSeekOrigin::soBeginning);
  if (size < 0 || back < 0) throw EReadError();
  return size;
}

void TBufferedReadStream::SetSize(std::int64_t /*size*/) {
  throw EWriteError();
}

void TBufferedReadStream::Restart(std::int64_t position) {
  start_ = position;
  filled_ = 0;
  offset_ = 0;
}

}  // namespace qp
