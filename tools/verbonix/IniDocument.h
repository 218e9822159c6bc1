#pragma once

#include <memory>
#include <string>

#include "tools/verbonix/Document.h"

namespace qp::verbonix {

// An INI-style language file: one table without a section name, as an engine reads it (a
// language per section of the file, numbered after the base language).
class TIniDocument final : public TDocument {
 public:
  // TFileError when the file cannot be read.
  static std::unique_ptr<TIniDocument> Read(const std::string& fileName);
  // A file to save tables into; saving keeps its keys of other forms.
  static std::unique_ptr<TIniDocument> Target(const std::string& fileName);

  // Saves every section's table through the engine's own save. A value that the INI reader
  // would not give back as it is refuses the save, naming the entry, and nothing is written;
  // one with blanks or quotes around it is stored in quotes, which the reader takes off.
  void Save() override;

 private:
  // The reader takes at most this many characters of a value.
  static constexpr std::size_t kMaxIniValue = 1023;

  void StoreValuesAsIniReadsThem(TVerbonix& table) const;

  explicit TIniDocument(const std::string& fileName) : TDocument(fileName, TFileKind::IniFile) {}
};

}  // namespace qp::verbonix
