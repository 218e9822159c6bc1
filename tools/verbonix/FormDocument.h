#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/forms/FormParser.h"
#include "tools/verbonix/Document.h"

namespace qp::verbonix {

// A form description and the tables of its engines, read from the description's syntax tree:
// the form's own classes (its handlers, say) need not be known. An engine that names a language
// file keeps no table in the form and is left out, with a note.
class TFormDocument final : public TDocument {
 public:
  // TFileError naming the file, line and column for a description that does not parse or an
  // engine whose "LanguagesData" cannot be read; the notes go to err.
  static std::unique_ptr<TFormDocument> Read(const std::string& fileName, std::ostream& err);

  const TFormObject& Tree() const { return tree_; }
  // The description's object of the engine of a section.
  const TFormObject& EngineObject(std::size_t section) const { return *engines_.at(section); }

  std::vector<TMergedRecord> MergedRecords(std::size_t section) const override;

  // Rewrites the description with the "LanguagesData" of the engines whose tables changed, every
  // other byte as it was; writes nothing when no table changed. Once: the document still
  // describes the text it read.
  void Save() override;

 private:
  TFormDocument(const std::string& fileName, std::string text, TFormObject tree);

  // A change of the description's text: Text in the place of the bytes from Begin to End.
  struct TEdit {
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::string Text;
  };
  // The edit that gives an engine's object the block of bytes; none when it holds them.
  TEdit EditOf(const TFormObject& object, std::string_view bytes) const;

  std::string text_;
  TFormObject tree_;
  std::vector<const TFormObject*> engines_;
};

// The syntax tree of the description text read from fileName; TFileError naming the file, line
// and column when it does not parse.
TFormObject ParseFormFile(const std::string& fileName, const std::string& text);

// The engines that the description holds, in its order.
std::vector<const TFormObject*> EngineObjectsOf(const TFormObject& tree);

// The property of object with that one-part name, letter case ignored; nullptr when it has none.
const TFormProperty* FindFormProperty(const TFormObject& object, std::string_view name);

}  // namespace qp::verbonix
