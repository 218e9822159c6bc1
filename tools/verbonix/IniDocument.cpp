#include "tools/verbonix/IniDocument.h"

#include "platform/system/Files.h"
#include "tools/verbonix/Engines.h"
#include "tools/verbonix/SafeFile.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
std::unique_ptr<TIniDocument> TIniDocument::Read(const std::string& fileName) {
  if (const int code = FileCheckExists(fileName); code != FileError::Success)
    FailFileCode(fileName, code);
  auto document = Target(fileName);
  TSection section{std::nullopt, NewEngine()};
  if (!EngineCall(fileName, [&] { return section.Engine->LoadIniLanguageFile(fileName); }))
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
    if (!EngineCall(FileName(), [&] { return section.Engine->SaveIniLanguageFile(staged.Name()); }))
      FailFile(FileName(), "the engine could not write every entry");
  }
  staged.Commit();
}

}  // namespace qp::verbonix
