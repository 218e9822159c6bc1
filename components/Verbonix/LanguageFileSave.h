#pragma once

#include <string>

#include "platform/core/MemoryStream.h"
#include "platform/system/FileReplacement.h"

namespace qp {

// Saves the finished bytes of a language file over target without ever losing it: they go into
// a new file beside target, made durable, which then takes target's place in one step. Every
// failure shows its file error, with the name of the file concerned (the directory when no new
// file could be made there), and answers false; a failed write raises EWriteError. Whatever
// happens, target is the old file or the new one, and the new file is gone unless it took
// target's place.
bool ReplaceLanguageFile(const std::string& target, TMemoryStream& bytes);

// Puts the finished temporary file in target's place. On failure shows the file error with
// target's name and answers false; the temporary file stays to its owner.
bool MoveTempFile(TFileReplacement& temporary, const std::string& target);

}  // namespace qp
