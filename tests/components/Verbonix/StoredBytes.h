#pragma once

// Stored data in the tests: bytes written as hex, and memory streams holding them.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/MemoryStream.h"

namespace qp {

// The bytes of pairs of hex digits, separated by blanks: Bytes("FF 7F").
inline std::string Bytes(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 3)
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return bytes;
}

// Pairs of hex digits without separators, as a form description stores binary data.
inline std::string HexText(std::string_view bytes) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (const char byte : bytes) {
    hex += kDigits[static_cast<unsigned char>(byte) >> 4];
    hex += kDigits[static_cast<unsigned char>(byte) & 15];
  }
  return hex;
}

// A memory stream that holds bytes and stands at their start.
class TBytesStream : public TMemoryStream {
 public:
  explicit TBytesStream(std::string_view bytes) {
    WriteBuffer(bytes.data(), bytes.size());
    SetPosition(0);
  }
};

inline std::string Contents(TMemoryStream& stream) {
  return {static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.GetSize())};
}

}  // namespace qp
