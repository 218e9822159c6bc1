#pragma once

#include <string>

#include "platform/system/Files.h"

namespace qp {

// A new file beside a target that takes the target's place in one step, so that a save never
// loses the target: whatever happens, the target is the old file or the new one, complete. The
// new file is made in the target's directory, where replacing the target is one rename on one
// volume, and it is deleted again unless it took the target's place.
class TFileReplacement {
 public:
  explicit TFileReplacement(std::string target);
  ~TFileReplacement();
  TFileReplacement(const TFileReplacement&) = delete;
  TFileReplacement& operator=(const TFileReplacement&) = delete;

  // Makes the new file, named as CreateTempFile names it with prefix, and creates it anew for
  // writing alone. Answers the code of the failure; the name is empty when no name could be
  // made.
  int Create(const std::string& prefix);
  // The new file's name, and its handle while it is open.
  const std::string& FileName() const { return name_; }
  THandle Handle() const { return handle_; }
  // Waits until what was written is on the disk and closes the new file.
  int Finish();
  // Puts the finished new file in the target's place.
  int Commit();

  // The directory the new file goes to: the target's, or the current one.
  std::string Directory() const;

 private:
  std::string target_;
  std::string name_;
  THandle handle_ = InvalidHandle;
  bool committed_ = false;
};

}  // namespace qp
