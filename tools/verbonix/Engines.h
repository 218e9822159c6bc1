#pragma once

#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include "components/Verbonix/Verbonix.h"
#include "platform/core/Exceptions.h"

namespace qp::verbonix {

// An engine that holds one table for the tool: on no form, so that it binds nothing, but placed
// in a hidden control, as the engine needs to answer language numbers.
std::unique_ptr<TVerbonix> NewEngine();

// Loading a language file binds the new entries to the engine's form; the tool's engines have
// none, so every entry that names a component or property comes out unresolved. They are all
// stored records, and so made property entries again, to be shown and written as they are.
void KeepStoredRecords(TVerbonix& engine);

// Replaces the table of to with copies of the entries of from, the base language's name and
// icon included.
void CopyEntries(const TVerbonix& from, TVerbonix& to);

// What EngineCall does around an engine operation.
void ForgetDialogs();
void FailOnRecordedDialog();
[[noreturn]] void FailOnEngineError(const std::string& file, const std::exception& error);

// Runs an engine operation on file. The engine reports failed file operations in dialogs, which
// the headless window system records: the first one recorded becomes the TFileError, its text
// naming the file. The platform's errors of data that ends early or is damaged become one too.
template <class Operation>
auto EngineCall(const std::string& file, Operation operation) -> decltype(operation()) {
  ForgetDialogs();
  try {
    if constexpr (std::is_void_v<decltype(operation())>) {
      operation();
      FailOnRecordedDialog();
    } else {
      auto result = operation();
      FailOnRecordedDialog();
      return result;
    }
  } catch (const Exception& error) {
    FailOnEngineError(file, error);
  }
}

}  // namespace qp::verbonix
