/*
 * Writes a language file's bytes into a temporary replacement beside the target, then commits it
 * over the target. Create, Finish and Commit each report a nonzero error code through the engine
 * and stop with false.
 */
#include "components/Verbonix/LanguageFileSave.h"

#include <cstddef>

#include "components/Verbonix/Verbonix.h"
#include "platform/core/HandleStream.h"

namespace qp {
namespace {

constexpr const char* kTempFilePrefix = "TMP";

}  // namespace

bool ReplaceLanguageFile(const std::string& target, TMemoryStream& bytes) {
  TFileReplacement temporary(target);
  if (const int error = temporary.Create(kTempFilePrefix)) {
    const std::string& name = temporary.FileName();
    TVerbonix::ShowFileError(name.empty() ? temporary.Directory() : name, error);
    return false;
  }
  THandleStream stream(temporary.Handle());
  // The whole memory stream is written from its start in one call; the stream's current position
  // plays no part.
  stream.WriteBuffer(bytes.Memory(), static_cast<std::size_t>(bytes.GetSize()));
  if (const int error = temporary.Finish()) {
    TVerbonix::ShowFileError(temporary.FileName(), error);
    return false;
  }
  // Commit goes through MoveTempFile, so its failure is reported under target's name rather than
  // the temporary one.
  return MoveTempFile(temporary, target);
}

bool MoveTempFile(TFileReplacement& temporary, const std::string& target) {
  const int error = temporary.Commit();
  if (error != FileError::Success) TVerbonix::ShowFileError(target, error);
  return error == FileError::Success;
}

}  // namespace qp
