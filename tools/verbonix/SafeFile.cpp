#include "tools/verbonix/SafeFile.h"

#include <array>

#include "components/Verbonix/Verbonix.h"
#include "platform/system/Files.h"
#include "tools/verbonix/Engines.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
namespace {

constexpr std::size_t kBlockSize = 65536;

// Closes a handle of the file calls when it goes out of scope.
class TOpenFile {
 public:
  TOpenFile(const std::string& name, THandleResult opened) : name_(name), handle_(opened.Handle) {
    if (opened.Error != FileError::Success) FailFileCode(name, opened.Error);
  }
  ~TOpenFile() { FileClose(handle_); }
  TOpenFile(const TOpenFile&) = delete;
  TOpenFile& operator=(const TOpenFile&) = delete;

  THandle Handle() const { return handle_; }
  void Check(int code) const {
    if (code != FileError::Success) FailFileCode(name_, code);
  }

 private:
  const std::string& name_;
  THandle handle_;
};

void WriteAll(const TOpenFile& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const TCountResult written = FileWrite(file.Handle(), bytes.data(), bytes.size());
    file.Check(written.Error);
    if (written.Count == 0) file.Check(FileError::DiskFull);
    bytes.remove_prefix(written.Count);
  }
}

std::string NewFileBeside(const std::string& target) {
  std::string directory = ExtractFilePath(target);
  if (directory.empty()) directory = ".";
  TNameResult created = CreateTempFile(directory, "vbx");
  if (created.Error != FileError::Success) FailFileCode(directory, created.Error);
  return std::move(created.Name);
}

void FlushAndReplace(const std::string& name, const std::string& target) {
  {
    const TOpenFile file(name, FileOpen(name, TFileAccess::ReadWrite, TFileShare::Exclusive));
    file.Check(FileFlush(file.Handle()));
  }
  if (const int code = FileReplace(name, target); code != FileError::Success)
    FailFileCode(target, code);
}

}  // namespace

void FailFileCode(const std::string& name, int code) {
  ForgetDialogs();
  TVerbonix::ShowFileError(name, code);
  FailOnRecordedDialog();
  FailFile(name, "file error " + std::to_string(code));
}

std::string ReadFileBytes(const std::string& name) {
  if (const int code = FileCheckExists(name); code != FileError::Success) FailFileCode(name, code);
  const TOpenFile file(name, FileOpen(name, TFileAccess::Read, TFileShare::DenyWrite));
  std::string bytes;
  std::array<char, kBlockSize> block;
  for (;;) {
    const TCountResult read = FileRead(file.Handle(), block.data(), block.size());
    file.Check(read.Error);
    if (read.Count == 0) return bytes;
    bytes.append(block.data(), read.Count);
  }
}

void WriteFileSafely(const std::string& name, std::string_view bytes) {
  const std::string stage = NewFileBeside(name);
  try {
    {
      const TOpenFile file(stage, FileCreate(stage, TFileAccess::Write, TFileShare::Exclusive));
      WriteAll(file, bytes);
    }
    FlushAndReplace(stage, name);
  } catch (...) {
    FileDelete(stage);
    throw;
  }
}

TStagedFile::TStagedFile(std::string target) : target_(std::move(target)) {
  name_ = NewFileBeside(target_);
  const int exists = FileCheckExists(target_);
  if (exists == FileError::FileNotFound) {
    FileDelete(name_);
    return;
  }
  if (exists != FileError::Success) {
    FileDelete(name_);
    FailFileCode(target_, exists);
  }
  try {
    const std::string bytes = ReadFileBytes(target_);
    const TOpenFile copy(name_, FileCreate(name_, TFileAccess::Write, TFileShare::Exclusive));
    WriteAll(copy, bytes);
  } catch (...) {
    FileDelete(name_);
    throw;
  }
}

TStagedFile::~TStagedFile() {
  if (!committed_) FileDelete(name_);
}

void TStagedFile::Commit() {
  FlushAndReplace(name_, target_);
  committed_ = true;
}

}  // namespace qp::verbonix
