/*
 * Reads a whole file into a string, and replaces a file's contents through a TFileReplacement;
 * every failure comes back as the file layer's error code. Reading opens the file, sizes the
 * string by seeking to the end, rewinds, and then reads blocks until a read gives no bytes.
 * Writing loops until every byte is taken, then finishes and commits the replacement.
 */
#include "platform/system/WholeFiles.h"

#include <array>

#include "platform/system/FileReplacement.h"

namespace qp {
namespace {

// The size of each read; the block lives on the stack.
constexpr std::size_t kBlockSize = 0x10000;

}  // namespace

TWholeFile ReadWholeFile(const std::string& name) {
  const THandleResult opened = FileOpen(name, TFileAccess::Read, TFileShare::DenyWrite);
  if (opened.Error != FileError::Success) return {{}, opened.Error};
  TWholeFile file;
  // Room for the whole file at once: a large one would otherwise take twice its size.
  const TPositionResult size = FileSeek(opened.Handle, 0, TSeekOrigin::soEnd);
  // A failed seek to the end is kept as the error. Otherwise the rewind's error is kept, so
  // reading only starts at offset 0.
  file.Error = size.Error != FileError::Success
                   ? size.Error
                   : FileSeek(opened.Handle, 0, TSeekOrigin::soBeginning).Error;
  if (file.Error == FileError::Success) file.Text.reserve(static_cast<std::size_t>(size.Position));
  std::array<char, kBlockSize> block;
  while (file.Error == FileError::Success) {
    const TCountResult read = FileRead(opened.Handle, block.data(), block.size());
    file.Error = read.Error;
    // A read of zero bytes is the end of the file, and its Success error stays.
    if (read.Error != FileError::Success || read.Count == 0) break;
    file.Text.append(block.data(), read.Count);
  }
  const int closed = FileClose(opened.Handle);
  // The handle is closed on every path, but a close error only counts when reading succeeded. On
  // any error the partial text is dropped.
  if (file.Error == FileError::Success) file.Error = closed;
  if (file.Error != FileError::Success) file.Text.clear();
  return file;
}

int ReplaceWholeFile(const std::string& name, std::string_view text, const std::string& prefix) {
  TFileReplacement file(name);
  if (const int error = file.Create(prefix)) return error;
  while (!text.empty()) {
    const TCountResult written = FileWrite(file.Handle(), text.data(), text.size());
    if (written.Error != FileError::Success) return written.Error;
    // Zero bytes written without an error would loop forever, so it is taken as a full disk.
    if (written.Count == 0) return FileError::DiskFull;
    text.remove_prefix(written.Count);
  }
  if (const int error = file.Finish()) return error;
  return file.Commit();
}

}  // namespace qp
