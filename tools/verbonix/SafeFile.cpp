#include "tools/verbonix/SafeFile.h"

#include <array>

#include "platform/system/Files.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
namespace {

constexpr std::size_t kBlockSize = 65536;
constexpr const char* kPrefix = "vbx";

void Check(const std::string& name, int code) {
  if (code != FileError::Success) FailFileCode(name, code);
}

// Closes a handle of the file calls when it goes out of scope.
class TOpenFile {
 public:
  TOpenFile(const std::string& name, THandleResult opened) : handle_(opened.Handle) {
    Check(name, opened.Error);
  }
  ~TOpenFile() { FileClose(handle_); }
  TOpenFile(const TOpenFile&) = delete;
  TOpenFile& operator=(const TOpenFile&) = delete;

  THandle Handle() const { return handle_; }

 private:
  THandle handle_;
};

void WriteAll(const std::string& name, THandle handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const TCountResult written = FileWrite(handle, bytes.data(), bytes.size());
    Check(name, written.Error);
    if (written.Count == 0) Check(name, FileError::DiskFull);
    bytes.remove_prefix(written.Count);
  }
}

// The new file beside target, open for writing; a failure names the target, as the user gave it.
void CreateBeside(TFileReplacement& replacement, const std::string& target) {
  Check(target, replacement.Create(kPrefix));
}

void FinishWriting(TFileReplacement& replacement) {
  Check(replacement.FileName(), replacement.Finish());
}

void PutInPlace(TFileReplacement& replacement, const std::string& target) {
  Check(target, replacement.Commit());
}

}  // namespace

std::string FileErrorReason(int code) {
  switch (code) {
    case FileError::FileNotFound:
      return "no such file";
    case FileError::PathNotFound:
    case FileError::InvalidDirectory:
      return "no such folder";
    case FileError::TooManyOpenFiles:
      return "too many open files";
    case FileError::AccessDenied:
      return "access denied";
    case FileError::NotEnoughMemory:
      return "not enough memory";
    case FileError::SharingViolation:
      return "in use by another program";
    case FileError::FileExists:
      return "the file exists";
    case FileError::DiskFull:
      return "the disk is full";
    case FileError::FileNameTooLong:
      return "the name is too long";
    default:
      return "file error " + std::to_string(code);
  }
}

void FailFileCode(const std::string& name, int code) {
  FailFile(name, FileErrorReason(code));
}

std::string ReadFileBytes(const std::string& name) {
  Check(name, FileCheckExists(name));
  const TOpenFile file(name, FileOpen(name, TFileAccess::Read, TFileShare::DenyWrite));
  std::string bytes;
  std::array<char, kBlockSize> block;
  for (;;) {
    const TCountResult read = FileRead(file.Handle(), block.data(), block.size());
    Check(name, read.Error);
    if (read.Count == 0) return bytes;
    bytes.append(block.data(), read.Count);
  }
}

void WriteFileSafely(const std::string& name, std::string_view bytes) {
  TFileReplacement replacement(name);
  CreateBeside(replacement, name);
  WriteAll(replacement.FileName(), replacement.Handle(), bytes);
  FinishWriting(replacement);
  PutInPlace(replacement, name);
}

TStagedFile::TStagedFile(const std::string& target) : target_(target), replacement_(target) {
  const int exists = FileCheckExists(target_);
  if (exists != FileError::FileNotFound) Check(target_, exists);
  CreateBeside(replacement_, target_);
  if (exists == FileError::Success) WriteAll(Name(), replacement_.Handle(), ReadFileBytes(target_));
  FinishWriting(replacement_);
  if (exists == FileError::FileNotFound) FileDelete(Name());
}

void TStagedFile::Commit() {
  {
    const TOpenFile file(Name(), FileOpen(Name(), TFileAccess::ReadWrite, TFileShare::Exclusive));
    Check(Name(), FileFlush(file.Handle()));
  }
  PutInPlace(replacement_, target_);
}

}  // namespace qp::verbonix
