#pragma once

#include <string>
#include <utility>

#include "platform/system/Files.h"

namespace qp {

// A file opened by the file calls and closed when it goes out of scope, unless it was closed
// before; the code of a failed open stays readable.
class TOpenedFile {
 public:
  TOpenedFile(const std::string& name, TFileAccess access, TFileShare share)
      : opened_(FileOpen(name, access, share)) {}
  ~TOpenedFile() { Close(); }
  TOpenedFile(const TOpenedFile&) = delete;
  TOpenedFile& operator=(const TOpenedFile&) = delete;

  // The code of the open: FileError::Success when the file is open.
  int Error() const { return opened_.Error; }
  THandle Handle() const { return opened_.Handle; }
  // The code of the close; Success when there was nothing to close.
  int Close() {
    if (opened_.Handle == InvalidHandle) return FileError::Success;
    return FileClose(std::exchange(opened_.Handle, InvalidHandle));
  }

 private:
  THandleResult opened_;
};

}  // namespace qp
