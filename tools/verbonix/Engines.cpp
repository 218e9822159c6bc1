#include "tools/verbonix/Engines.h"

#include <optional>

#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Icon.h"
#include "tools/verbonix/SafeFile.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
namespace {

struct TReportedFileError {
  std::string Name;
  int Code;
};

std::optional<TReportedFileError>& ReportedFileError() {
  static std::optional<TReportedFileError> reported;
  return reported;
}

TForm& HostForm() {
  static TForm host(nullptr);
  return host;
}

}  // namespace

std::unique_ptr<TVerbonix> NewEngine() {
  auto engine = std::make_unique<TVerbonix>(nullptr);
  engine->SetParent(&HostForm());
  return engine;
}

void KeepStoredRecords(TVerbonix& engine) {
  TLanguageTable& table = engine.Languages();
  for (int i = 0; i < table.Count(); ++i) {
    TLanguageEntry* entry = table.Items(i);
    // A language record of a damaged file may carry the unresolved kind; it names no target.
    if (entry != nullptr && entry->Kind == ekUnresolved &&
        (!entry->ComponentName.empty() || !entry->PropertyName.empty())) {
      entry->Kind = ekProperty;
    }
  }
}

void CopyEntries(const TVerbonix& from, TVerbonix& to) {
  to.ClearEntries();
  const TLanguageTable& source = from.Languages();
  TLanguageEntry& base = *to.Languages().Items(0);
  base.Value = source.Items(0)->Value;
  base.SetIcon(CopyOfIcon(source.Items(0)->Icon()));
  for (int i = 1; i < source.Count(); ++i) {
    if (const TLanguageEntry* entry = source.Items(i))
      to.Languages().Add(TVerbonix::CopyEntry(*entry));
  }
}

void ReportEngineFileErrors() {
  TVerbonix::SetFileErrorHandler([](const std::string& name, int code) {
    if (!ReportedFileError()) ReportedFileError() = {name, code};
  });
}

void ForgetFileError() {
  ReportedFileError().reset();
}

void FailOnReportedFileError() {
  const std::optional<TReportedFileError> reported = ReportedFileError();
  if (!reported) return;
  ForgetFileError();
  FailFileCode(reported->Name, reported->Code);
}

void FailOnEngineError(const std::string& file, const std::exception& error) {
  if (dynamic_cast<const EReadError*>(&error) != nullptr)
    FailFile(file, "truncated or damaged: its data ends early or points outside itself");
  const std::string message = error.what();
  if (dynamic_cast<const EInvalidGraphic*>(&error) != nullptr)
    FailFile(file, "damaged icon: " + message);
  FailFile(file, message);
}

}  // namespace qp::verbonix
