#include "tools/verbonix/SafeFile.h"

#include <algorithm>
#include <cstdint>

#include "platform/system/Files.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {

// Closes a handle of the file calls when it goes out of scope.
class TOpenFile {
 public:
  TOpenFile(const std::string& name, THandleResult opened) : handle_(opened.Handle) {
    if (opened.Error != FileError::Success) FailFileCode(name, opened.Error);
  }
  ~TOpenFile() { FileClose(handle_); }
  TOpenFile(const TOpenFile&) = delete;
  TOpenFile& operator=(const TOpenFile&) = delete;

  THandle Handle() const { return handle_; }

 private:
  THandle handle_;
};

namespace {

constexpr const char* kPrefix = "vbx";

void Check(const std::string& name, int code) {
  if (code != FileError::Success) FailFileCode(name, code);
}

THandleResult OpenForReading(const std::string& name) {
  Check(name, FileCheckExists(name));
  return FileOpen(name, TFileAccess::Read, TFileShare::DenyWrite);
}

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

TFileBlocks::TFileBlocks(const std::string& name)
    : name_(name), file_(std::make_unique<TOpenFile>(name, OpenForReading(name))) {}

TFileBlocks::~TFileBlocks() = default;

std::string_view TFileBlocks::Next() {
  const TCountResult read = FileRead(file_->Handle(), block_.data(), block_.size());
  Check(name_, read.Error);
  return {block_.data(), read.Count};
}

std::string ReadFileBytes(const std::string& name) {
  TFileBlocks file(name);
  std::string bytes;
  // Room for the whole file at once: a large one would otherwise take twice its size.
  bytes.reserve(static_cast<std::size_t>(std::max<std::int64_t>(FileSize(name), 0)));
  for (std::string_view block = file.Next(); !block.empty(); block = file.Next())
    bytes += block;
  return bytes;
}

void WriteFileSafely(const std::string& name, std::string_view bytes) {
  TSafeFileWriter file(name);
  file.Write(bytes);
  file.Commit();
}

TSafeFileWriter::TSafeFileWriter(const std::string& name) : name_(name), replacement_(name) {
  CreateBeside(replacement_, name_);
}

void TSafeFileWriter::Write(std::string_view bytes) {
  WriteAll(replacement_.FileName(), replacement_.Handle(), bytes);
}

void TSafeFileWriter::Commit() {
  FinishWriting(replacement_);
  PutInPlace(replacement_, name_);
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
