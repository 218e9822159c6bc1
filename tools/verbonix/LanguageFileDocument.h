#pragma once

#include <memory>
#include <string>

#include "tools/verbonix/Document.h"

namespace qp::verbonix {

// A ".LAN" language file: a table per engine section, each loaded by the engine's own load of
// that section (with the shared "Languages:" section).
class TLanguageFileDocument final : public TDocument {
 public:
  // TFileError for a file that is missing, has another signature, or is truncated or damaged:
  // its sections are walked first, and each must end where it says it does.
  static std::unique_ptr<TLanguageFileDocument> Read(const std::string& fileName);
  // A file to save tables into. One that exists must be a sound language file; saving keeps its
  // other sections.
  static std::unique_ptr<TLanguageFileDocument> Target(const std::string& fileName);

  std::vector<TMergedRecord> MergedRecords(std::size_t section) const override;

  // Saves the sections through the engine's own save, the last first, so that the file holds
  // them in their order after its "Languages:" section, which the first one writes.
  void Save() override;

 private:
  explicit TLanguageFileDocument(const std::string& fileName)
      : TDocument(fileName, TFileKind::LanguageFile) {}

  // Found while the sections were walked, for each section read.
  std::vector<std::vector<TMergedRecord>> merged_;
};

}  // namespace qp::verbonix
