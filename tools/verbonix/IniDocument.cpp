#include "tools/verbonix/IniDocument.h"

#include <filesystem>
#include <system_error>

#include "platform/system/Files.h"
#include "tools/verbonix/Engines.h"
#include "tools/verbonix/SafeFile.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
namespace {

// The name the engine is given: the system's profile functions look for a name without a
// directory in the system's own folder, not in the current one.
std::string FullName(const std::string& name) {
  std::error_code ignored;
  const std::filesystem::path full = std::filesystem::absolute(name, ignored);
  return full.empty() ? name : full.string();
}

}  // namespace

std::unique_ptr<TIniDocument> TIniDocument::Read(const std::string& fileName) {
  if (const int code = FileCheckExists(fileName); code != FileError::Success)
    FailFileCode(fileName, code);
  auto document = Target(fileName);
  TSection section{std::nullopt, NewEngine()};
  if (!EngineCall(fileName,
                  [&] { return section.Engine->LoadIniLanguageFile(FullName(fileName)); }))
    FailFile(fileName, "the engine could not read it");
  KeepStoredRecords(*section.Engine);
  document->Sections().push_back(std::move(section));
  return document;
}

std::unique_ptr<TIniDocument> TIniDocument::Target(const std::string& fileName) {
  return std::unique_ptr<TIniDocument>(new TIniDocument(fileName));
}

void TIniDocument::Save() {
  TStagedFile staged(FileName());
  for (TSection& section : Sections()) {
    // The engine names each language's section after the line of its list.
    section.Engine->RefreshItems(false);
    if (!EngineCall(FileName(),
                    [&] { return section.Engine->SaveIniLanguageFile(FullName(staged.Name())); }))
      FailFile(FileName(), "the engine could not write every entry");
  }
  staged.Commit();
}

}  // namespace qp::verbonix
