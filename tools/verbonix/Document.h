#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "components/Verbonix/Verbonix.h"
#include "tools/verbonix/StoredRecords.h"

namespace qp::verbonix {

// The three kinds of file that hold language tables, told apart by the extension.
enum class TFileKind {
  LanguageFile,  // ".LAN": a section per engine and one of languages
  IniFile,       // any other extension: a section per language, no form and no numbers
  Form,          // ".qpf": a form description, its engines with their "LanguagesData"
};

TFileKind KindOf(std::string_view fileName);

// The table of one engine.
struct TSection {
  // The engine's section name: its form's class name followed by its own name. An INI file
  // has none.
  std::optional<std::string> Name;
  std::unique_ptr<TVerbonix> Engine;
  // The engine's own name, where the file tells it (a form); else empty.
  std::string EngineName;
};

// The tables of one file, each in an engine of its own.
class TDocument {
 public:
  TDocument(std::string fileName, TFileKind kind) : fileName_(std::move(fileName)), kind_(kind) {}
  virtual ~TDocument() = default;
  TDocument(const TDocument&) = delete;
  TDocument& operator=(const TDocument&) = delete;

  const std::string& FileName() const { return fileName_; }
  TFileKind Kind() const { return kind_; }
  std::vector<TSection>& Sections() { return sections_; }
  const std::vector<TSection>& Sections() const { return sections_; }

  // The records of a section that reading merged into earlier ones (the table holds the last
  // value of each); none for a kind without records.
  virtual std::vector<TMergedRecord> MergedRecords(std::size_t section) const;

  // Writes the sections into the file through the engine's own save for the kind, so that the
  // file reaches its new contents in one step; TFileError when that fails, and the file is as
  // it was.
  virtual void Save() = 0;

 private:
  std::string fileName_;
  TFileKind kind_;
  std::vector<TSection> sections_;
};

// Every table of the file; TFileError when the file cannot be read or is not of its kind.
// Notes on what is left out go to err.
std::unique_ptr<TDocument> ReadDocument(const std::string& fileName, std::ostream& err);

// A document to save tables into: a form description must exist and is read; a language or INI
// file starts without sections, and saving keeps what the file holds of other engines, as the
// engine's own save does.
std::unique_ptr<TDocument> TargetDocument(const std::string& fileName, std::ostream& err);

}  // namespace qp::verbonix
