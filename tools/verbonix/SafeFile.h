#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/system/FileReplacement.h"

namespace qp::verbonix {

// The whole file's bytes; TFileError naming the file and the system's reason when it cannot be
// read.
std::string ReadFileBytes(const std::string& name);

class TOpenFile;

// A file read a block at a time, for files too large to hold whole; TFileError as above.
class TFileBlocks {
 public:
  explicit TFileBlocks(const std::string& name);
  ~TFileBlocks();
  TFileBlocks(const TFileBlocks&) = delete;
  TFileBlocks& operator=(const TFileBlocks&) = delete;

  // The next block; the empty one at the end of the file.
  std::string_view Next();

 private:
  static constexpr std::size_t kBlockSize = 65536;

  std::string name_;
  std::unique_ptr<TOpenFile> file_;
  std::array<char, kBlockSize> block_;
};

// Puts bytes in the place of the file name in one step: they are written to a new file beside
// it, flushed to the disk, and that file then replaces name. Whatever happens, name holds its
// old contents or the new ones. TFileError when it fails.
void WriteFileSafely(const std::string& name, std::string_view bytes);

// The same for bytes written piece by piece: they reach name when Commit is called, and never
// when it is not.
class TSafeFileWriter {
 public:
  explicit TSafeFileWriter(const std::string& name);

  void Write(std::string_view bytes);
  void Commit();

 private:
  std::string name_;
  TFileReplacement replacement_;
};

// A stand-in beside a target file for engine saves that must reach the target in one step. It
// starts as a copy of the target, or as no file when the target does not exist (the engine's
// save then makes a new one). Unless Commit puts it in the target's place, it is deleted.
class TStagedFile {
 public:
  explicit TStagedFile(const std::string& target);

  const std::string& Name() const { return replacement_.FileName(); }
  // Flushes the stand-in, which the saves may have written without, and replaces the target
  // with it.
  void Commit();

 private:
  std::string target_;
  TFileReplacement replacement_;
};

// The reason of a classic file error code, in the tool's words: "no such folder".
std::string FileErrorReason(int code);

// Raises the TFileError of the classic file error code for the file name.
[[noreturn]] void FailFileCode(const std::string& name, int code);

}  // namespace qp::verbonix
