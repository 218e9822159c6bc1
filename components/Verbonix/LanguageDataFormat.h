#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Stream.h"

namespace qp {

// The encodings of stored language data, little-endian. Reading raises EReadError when the
// stream ends too early, writing EWriteError when the stream takes fewer bytes.

// 2 bytes, sign-extended (FF FF reads as -1), or all 4 when wide; written from the value's low
// 2 bytes or all 4.
std::int32_t ReadNumber(TStream& stream, bool wide);
void WriteNumber(TStream& stream, std::int32_t value, bool wide);

// A length byte and as many characters; a length byte of 255 is followed by the real length as a
// 4-byte number. The writer chooses that long form from 255 characters on. A long length that is
// negative or larger than what remains of the stream is an EReadError, so a broken length never
// allocates more than the stream holds. The characters are returned as they are, zero bytes
// included.
std::string ReadText(TStream& stream);
void WriteText(TStream& stream, std::string_view text);
// A text of the table: the table holds its texts as zero-terminated ones were held, so a zero
// byte ends them.
std::string ReadTableText(TStream& stream);

// Every record list goes on while its records start with this word; the writer ends it with 0.
constexpr std::int32_t kMoreRecords = 1;
constexpr std::int32_t kEndOfList = 0;

// Each icon of a language takes this many bytes, whatever the length of its icon file: the size
// of a file of one 32 by 32 image in 16 colours.
constexpr std::size_t kIconSlotSize = 766;

}  // namespace qp
