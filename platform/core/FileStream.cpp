/*
 * Opens a file from a packed mode word and wraps the handle in a handle stream that closes it when
 * destroyed. The low four bits of the mode choose the access and the next four choose the sharing.
 * When the fmCreate bits are all set, the file is created with the access fmOpenReadWrite instead
 * of being opened. Any malformed mode becomes an invalid-parameter failure, which the constructor
 * raises as EFOpenError.
 */
#include "platform/core/FileStream.h"

#include <iterator>
#include <string>

#include "platform/core/Describe.h"
#include "platform/core/Exceptions.h"

namespace qp {

namespace {

constexpr std::uint32_t kAccessBits = 0x000F;
constexpr std::uint32_t kShareBits = 0x00F0;

constexpr TFileAccess kAccesses[] = {TFileAccess::Read, TFileAccess::Write, TFileAccess::ReadWrite};
// Share nibbles 0 and 1 both mean exclusive. A mode with the share nibble 0x20 gives index 2,
// which is deny-write.
constexpr TFileShare kShares[] = {TFileShare::Exclusive, TFileShare::Exclusive,
                                  TFileShare::DenyWrite, TFileShare::DenyRead,
                                  TFileShare::DenyNone};

THandleResult OpenInMode(const std::string& fileName, std::uint32_t mode) {
  const std::uint32_t createBits = mode & fmCreate;
  const bool create = createBits == fmCreate;
  const std::uint32_t access = create ? fmOpenReadWrite : mode & kAccessBits;
  const std::uint32_t share = (mode & kShareBits) >> 4;
  // Rejected before any system call: only some of the fmCreate bits set, bits above 16, an access
  // nibble of 3 or more, or a share nibble of 5 or more.
  if ((createBits != 0 && !create) || mode > 0xFFFF || access >= std::size(kAccesses) ||
      share >= std::size(kShares)) {
    return {InvalidHandle, FileError::InvalidParameter};
  }
  return create ? FileCreate(fileName, kAccesses[access], kShares[share])
                : FileOpen(fileName, kAccesses[access], kShares[share]);
}

THandle OpenOrRaise(const std::string& fileName, std::uint32_t mode) {
  const auto opened = OpenInMode(fileName, mode);
  if (opened.Error == FileError::Success) return opened.Handle;
  // The message says whether creating or opening failed and carries the platform error code.
  const char* failure = (mode & fmCreate) == fmCreate ? "erstellt" : "geöffnet";
  throw EFOpenError("Datei \"" + fileName + "\" kann nicht " + failure + " werden (Fehler " +
                    std::to_string(opened.Error) + ")");
}

}  // namespace

const TClass& TFileStream::ClassInfo() {
  static const TClass info{Describe<TFileStream, THandleStream>("TFileStream")};
  return info;
}

TFileStream::TFileStream(const std::string& fileName, std::uint32_t mode)
    : THandleStream(OpenOrRaise(fileName, mode)), fileName_(fileName) {}

TFileStream::~TFileStream() {
  // The stream owns the handle that OpenOrRaise returned.
  FileClose(Handle());
}

}  // namespace qp
