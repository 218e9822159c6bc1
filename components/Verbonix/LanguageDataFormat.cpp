/*
 * Encodes and decodes the little-endian numbers and length-prefixed texts of stored language data,
 * each reader taking exactly the bytes its writer puts out. Long texts carry their length in the
 * 4-byte number form, and ReadTableText cuts a text read by ReadText at its first zero byte.
 */
#include "components/Verbonix/LanguageDataFormat.h"

#include <array>
#include <limits>

#include "platform/core/Exceptions.h"

namespace qp {
namespace {

constexpr std::uint8_t kLongTextMark = 255;

}  // namespace

std::int32_t ReadNumber(TStream& stream, bool wide) {
  std::array<std::uint8_t, 4> bytes{};
  stream.ReadBuffer(bytes.data(), wide ? 4 : 2);
  // The first two bytes always form the low half, first byte lowest: 34 12 gives 0x1234.
  const auto low = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
  // The int16 cast makes the narrow form signed, so FF 7F reads 32767 and 00 80 reads -32768.
  if (!wide) return static_cast<std::int16_t>(low);
  return static_cast<std::int32_t>(low | static_cast<std::uint32_t>(bytes[2] | bytes[3] << 8)
                                             << 16);
}

void WriteNumber(TStream& stream, std::int32_t value, bool wide) {
  const auto bits = static_cast<std::uint32_t>(value);
  const std::array<std::uint8_t, 4> bytes{
      static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
      static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
  stream.WriteBuffer(bytes.data(), wide ? 4 : 2);
}

std::string ReadText(TStream& stream) {
  std::uint8_t shortLength = 0;
  stream.ReadBuffer(&shortLength, 1);
  std::int64_t length = shortLength;
  if (shortLength == kLongTextMark) {
    length = ReadNumber(stream, true);
    if (length < 0 || length > stream.GetSize() - stream.GetPosition()) throw EReadError();
  }
  std::string text(static_cast<std::size_t>(length), '\0');
  stream.ReadBuffer(text.data(), text.size());
  return text;
}

void WriteText(TStream& stream, std::string_view text) {
  // A short length stops at 254, since a byte of 255 marks the long form: 300 characters go out as
  // FF, then 2C 01 00 00.
  if (text.size() < kLongTextMark) {
    const auto length = static_cast<std::uint8_t>(text.size());
    stream.WriteBuffer(&length, 1);
  } else {
    if (text.size() > std::numeric_limits<std::int32_t>::max()) throw EWriteError();
    stream.WriteBuffer(&kLongTextMark, 1);
    WriteNumber(stream, static_cast<std::int32_t>(text.size()), true);
  }
  stream.WriteBuffer(text.data(), text.size());
}

std::string ReadTableText(TStream& stream) {
  std::string text = ReadText(stream);
  if (const auto end = text.find('\0'); end != std::string::npos) text.resize(end);
  return text;
}

}  // namespace qp
