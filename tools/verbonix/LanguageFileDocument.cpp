#include "tools/verbonix/LanguageFileDocument.h"

#include <set>

#include "components/Verbonix/LanguageDataFormat.h"
#include "components/Verbonix/LanguageFileFormat.h"
#include "platform/system/Files.h"
#include "tools/verbonix/Engines.h"
#include "tools/verbonix/SafeFile.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
namespace {

struct TSectionPlace {
  std::string Name;
  std::vector<TMergedRecord> Merged;
};

// The engine sections of the file, each checked to end where it says: the languages by the
// engine's own reader, the others as the engine's reader walks their records.
std::vector<TSectionPlace> WalkSections(const std::string& fileName) {
  TBytesStream stream(ReadFileBytes(fileName));
  std::vector<TSectionPlace> sections;
  try {
    if (ReadText(stream) != LanguageFileSignature)
      FailFile(fileName, "not a language file: its signature is wrong");
    std::set<std::string> names;
    while (const std::optional<TSectionHeader> header = ReadSectionHeader(stream)) {
      const std::int64_t end = SectionEnd(stream, *header);
      if (!names.insert(header->Name).second)
        FailFile(fileName, "damaged: the section " + header->Name + " is there twice");
      TSectionPlace section{header->Name, {}};
      if (header->Name == kLanguagesSection) {
        NewEngine()->ReadLanguageRecords(stream);
      } else {
        section.Merged = MergedRecords(stream);
      }
      if (stream.GetPosition() != end)
        FailFile(fileName, "damaged: the section " + header->Name + " does not end where it says");
      if (header->Name != kLanguagesSection) sections.push_back(std::move(section));
    }
  } catch (const Exception& error) {
    FailOnEngineError(fileName, error);
  }
  return sections;
}

}  // namespace

std::unique_ptr<TLanguageFileDocument> TLanguageFileDocument::Read(const std::string& fileName) {
  std::unique_ptr<TLanguageFileDocument> document(new TLanguageFileDocument(fileName));
  for (TSectionPlace& place : WalkSections(fileName)) {
    TSection section{place.Name, NewEngine(), {}};
    if (!EngineCall(fileName,
                    [&] { return section.Engine->LoadLanguageFile(fileName, place.Name); }))
      FailFile(fileName, "the engine could not read the section " + place.Name);
    KeepStoredRecords(*section.Engine);
    document->Sections().push_back(std::move(section));
    document->merged_.push_back(std::move(place.Merged));
  }
  return document;
}

std::unique_ptr<TLanguageFileDocument> TLanguageFileDocument::Target(const std::string& fileName) {
  if (FileCheckExists(fileName) != FileError::FileNotFound) WalkSections(fileName);
  return std::unique_ptr<TLanguageFileDocument>(new TLanguageFileDocument(fileName));
}

std::vector<TMergedRecord> TLanguageFileDocument::MergedRecords(std::size_t section) const {
  return merged_.at(section);
}

void TLanguageFileDocument::Save() {
  TStagedFile staged(FileName());
  for (auto section = Sections().rbegin(); section != Sections().rend(); ++section) {
    const bool saved = EngineCall(FileName(), [&] {
      return section->Engine->SaveLanguageFile(staged.Name(), *section->Name);
    });
    if (!saved) FailFile(FileName(), "the engine could not save the section " + *section->Name);
  }
  staged.Commit();
}

}  // namespace qp::verbonix
