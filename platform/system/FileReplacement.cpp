#include "platform/system/FileReplacement.h"

#include <utility>

namespace qp {

TFileReplacement::TFileReplacement(std::string target) : target_(std::move(target)) {}

TFileReplacement::~TFileReplacement() {
  if (handle_ != InvalidHandle) FileClose(handle_);
  if (!name_.empty() && !committed_) FileDelete(name_);
}

std::string TFileReplacement::Directory() const {
  const std::string directory = ExtractFilePath(target_);
  return directory.empty() ? "." : directory;
}

int TFileReplacement::Create(const std::string& prefix) {
  TNameResult created = CreateTempFile(Directory(), prefix);
  if (created.Error != FileError::Success) return created.Error;
  name_ = std::move(created.Name);
  const THandleResult opened = FileCreate(name_, TFileAccess::Write, TFileShare::Exclusive);
  handle_ = opened.Handle;
  return opened.Error;
}

int TFileReplacement::Finish() {
  const int flushed = FileFlush(handle_);
  // A failed close has released the handle all the same.
  const int closed = FileClose(std::exchange(handle_, InvalidHandle));
  return flushed != FileError::Success ? flushed : closed;
}

int TFileReplacement::Commit() {
  const int error = FileReplace(name_, target_);
  committed_ = error == FileError::Success;
  return error;
}

}  // namespace qp
