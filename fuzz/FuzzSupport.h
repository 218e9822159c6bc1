#pragma once

// What the fuzz targets of the language engine share: a failed check ends the run, engines live
// on one form, and readers of files read a file of the process's own.

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/system/Files.h"
#include "platform/ui/Forms.h"

namespace qp::fuzz {

inline void Check(bool condition) {
  if (!condition) std::abort();
}

inline TForm& Form() {
  static TForm form(nullptr);
  return form;
}

// A file in the temporary directory that no other fuzzing process uses.
inline std::string FileName(const std::string& extension) {
  return TempDirectory() + "qp-fuzz-" + std::to_string(::getpid()) + extension;
}

}  // namespace qp::fuzz
