#pragma once

// What the fuzz targets share: a failed check ends the run, engines live on one form and keep their
// base language, and readers of files read a file of the process's own.

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "components/Verbonix/Verbonix.h"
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

// Whatever an engine read, its table starts with the base language: a language numbered 0.
inline void CheckBaseLanguage(const TVerbonix& engine) {
  const TLanguageEntry* base = engine.Languages().Items(0);
  Check(base != nullptr && base->Kind == ekLanguage && base->LanguageNo == 0);
}

// A file in the temporary directory that no other fuzzing process uses.
inline std::string FileName(const std::string& extension) {
  return TempDirectory() + "qp-fuzz-" + std::to_string(::getpid()) + extension;
}

}  // namespace qp::fuzz
