#include "tools/verbonix/IniDocument.h"

#include "platform/system/Files.h"
#include "tools/verbonix/Engines.h"
#include "tools/verbonix/SafeFile.h"
#include "tools/verbonix/Table.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
std::unique_ptr<TIniDocument> TIniDocument::Read(const std::string& fileName) {
  if (const int code = FileCheckExists(fileName); code != FileError::Success)
    FailFileCode(fileName, code);
  auto document = Target(fileName);
  TSection section{std::nullopt, NewEngine(), {}};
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
  for (TSection& section : Sections())
    StoreValuesAsIniReadsThem(*section.Engine);
  TStagedFile staged(FileName());
  for (TSection& section : Sections()) {
    // The engine names each language's section after the line of its list.
    section.Engine->RefreshItems(false);
    if (!EngineCall(FileName(), [&] { return section.Engine->SaveIniLanguageFile(staged.Name()); }))
      FailFile(FileName(), "the engine could not write every entry");
  }
  // A table without entries writes no key: the file is made all the same, empty.
  if (FileCheckExists(staged.Name()) == FileError::FileNotFound) {
    const THandleResult created =
        FileCreate(staged.Name(), TFileAccess::ReadWrite, TFileShare::Exclusive);
    if (created.Error != FileError::Success) FailFileCode(FileName(), created.Error);
    FileClose(created.Handle);
  }
  staged.Commit();
}

void TIniDocument::StoreValuesAsIniReadsThem(TVerbonix& table) const {
  TLanguageTable& entries = table.Languages();
  for (int i = 0; i < entries.Count(); ++i) {
    TLanguageEntry* entry = entries.Items(i);
    if (entry == nullptr || entry->Kind != ekProperty) continue;
    std::string& value = entry->Value;
    const auto fail = [&](const std::string& reason) {
      FailFile(FileName(), "an INI language file cannot hold the value of " +
                               LanguageName(table, entry->LanguageNo) + " " + TargetName(*entry) +
                               ": " + reason);
    };
    if (value.find_first_of("\r\n") != std::string::npos) fail("it holds a line break");
    // The reader drops the blanks around a value and one pair of quotes around it.
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    if (!value.empty() && (quoted || value.front() == ' ' || value.front() == '\t' ||
                           value.back() == ' ' || value.back() == '\t')) {
      value = "\"" + value + "\"";
    }
    if (value.size() > kMaxIniValue)
      fail("it is longer than " + std::to_string(kMaxIniValue) + " characters");
  }
}

}  // namespace qp::verbonix
