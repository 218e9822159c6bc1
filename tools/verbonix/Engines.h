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

// Puts the tool's own report of the engine's file errors in the place of the engine's dialog:
// the first error of an engine operation is kept for EngineCall.
void ReportEngineFileErrors();

// What EngineCall does around an engine operation.
void ForgetFileError();
void FailOnReportedFileError();
[[noreturn]] void FailOnEngineError(const std::string& file, const std::exception& error);

// Runs an engine operation on file. The first file error the engine reports becomes the
// TFileError, naming the file and the reason in the tool's words; the platform's errors of data
// that ends early or is damaged become one too.
template <class Operation>
auto EngineCall(const std::string& file, Operation operation) -> decltype(operation()) {
  ForgetFileError();
  try {
    if constexpr (std::is_void_v<decltype(operation())>) {
      operation();
      FailOnReportedFileError();
    } else {
      auto result = operation();
      FailOnReportedFileError();
      return result;
    }
  } catch (const Exception& error) {
    FailOnEngineError(file, error);
  }
}

}  // namespace qp::verbonix
