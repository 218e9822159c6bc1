#include "tools/verbonix/FormDocument.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "platform/core/MemoryStream.h"
#include "platform/core/StringList.h"
#include "platform/system/Strings.h"
#include "platform/ui/forms/FormWriter.h"
#include "tools/verbonix/Engines.h"
#include "tools/verbonix/SafeFile.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
namespace {

constexpr std::string_view kDataProperty = "LanguagesData";
constexpr std::string_view kStepIndent = "  ";

void CollectEngines(const TFormObject& object, std::vector<const TFormObject*>& engines) {
  if (SameText(object.ClassName, TVerbonix::ClassInfo().ClassName())) engines.push_back(&object);
  for (const TFormObject& child : object.Children)
    CollectEngines(child, engines);
}

const TFormProperty* FindPath(const TFormObject& object, std::string_view first,
                              std::string_view second) {
  for (const TFormProperty& property : object.Properties) {
    if (property.Path.size() == 2 && SameText(property.Path[0], first) &&
        SameText(property.Path[1], second)) {
      return &property;
    }
  }
  return nullptr;
}

// The items decide, while the languages are read, whether a displaced language comes back.
void AssignItems(TVerbonix& engine, const TFormObject& object) {
  const TFormProperty* items = FindPath(object, "Items", "Strings");
  if (items == nullptr || items->Value.Kind != TFormValueKind::List) return;
  for (const std::string& line : items->Value.Elements)
    engine.Items()->Add(line);
}

bool KeepsTableInLanguageFile(const TFormObject& object) {
  const TFormProperty* file = FindFormProperty(object, "LanguageFile");
  return file != nullptr && file->Value.Kind == TFormValueKind::String && !file->Value.Text.empty();
}

TSection ReadSection(const std::string& fileName, const std::string& formClass,
                     const TFormObject& object) {
  TSection section{formClass + object.Name, NewEngine(), object.Name};
  TVerbonix& engine = *section.Engine;
  AssignItems(engine, object);
  const TFormProperty* data = FindFormProperty(object, kDataProperty);
  if (data == nullptr) return section;
  const std::string where = FormPlace(fileName, data->Value.Position);
  if (data->Value.Kind != TFormValueKind::Binary)
    FailFile(where, std::string(kDataProperty) + " of " + object.Name + " is no binary block");
  TBytesStream stream(data->Value.Text);
  EngineCall(where + ": " + std::string(kDataProperty) + " of " + object.Name,
             [&] { engine.ReadLanguagesData(stream); });
  return section;
}

// The blanks that start the line holding offset.
std::string LineIndent(std::string_view text, std::size_t offset) {
  const std::size_t start = text.rfind('\n', offset == 0 ? 0 : offset - 1);
  const std::size_t first = start == std::string_view::npos || offset == 0 ? 0 : start + 1;
  const std::size_t end = text.find_first_not_of(" \t", first);
  return std::string(text.substr(first, std::min(end, offset) - first));
}

}  // namespace

std::vector<const TFormObject*> EngineObjectsOf(const TFormObject& tree) {
  std::vector<const TFormObject*> engines;
  CollectEngines(tree, engines);
  return engines;
}

const TFormProperty* FindFormProperty(const TFormObject& object, std::string_view name) {
  for (const TFormProperty& property : object.Properties) {
    if (property.Path.size() == 1 && SameText(property.Path[0], name)) return &property;
  }
  return nullptr;
}

TFormDocument::TFormDocument(const std::string& fileName, std::string text, TFormObject tree)
    : TDocument(fileName, TFileKind::Form), text_(std::move(text)), tree_(std::move(tree)) {}

TFormObject ParseFormFile(const std::string& fileName, const std::string& text) {
  try {
    return ParseFormDescription(text, fileName);
  } catch (const EFormError& error) {
    throw TFileError(error.what());
  }
}

std::unique_ptr<TFormDocument> TFormDocument::Read(const std::string& fileName, std::ostream& err) {
  std::string text = ReadFileBytes(fileName);
  TFormObject tree = ParseFormFile(fileName, text);
  std::unique_ptr<TFormDocument> document(
      new TFormDocument(fileName, std::move(text), std::move(tree)));
  for (const TFormObject* object : EngineObjectsOf(document->tree_)) {
    if (KeepsTableInLanguageFile(*object)) {
      err << "verbonix: note: " << FormPlace(fileName, object->Position) << ": " << object->Name
          << " keeps its table in a language file and is left out\n";
      continue;
    }
    document->Sections().push_back(ReadSection(fileName, document->tree_.ClassName, *object));
    document->engines_.push_back(object);
  }
  return document;
}

std::vector<TMergedRecord> TFormDocument::MergedRecords(std::size_t section) const {
  const TFormProperty* data = FindFormProperty(EngineObject(section), kDataProperty);
  if (data == nullptr) return {};
  TBytesStream stream(data->Value.Text);
  return MergedRecordsOfData(stream);
}

void TFormDocument::Save() {
  // The description is written as it is made, engine by engine, so that a large table's block is
  // held only once; the file is made at the first table that changed.
  std::optional<TSafeFileWriter> file;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < engines_.size(); ++i) {
    const TFormObject& object = *engines_[i];
    TMemoryStream stream;
    EngineCall(FormPlace(FileName(), object.Position) + ": " + object.Name,
               [&] { Sections()[i].Engine->WriteLanguagesData(stream); });
    const std::string_view bytes(static_cast<const char*>(stream.Memory()),
                                 static_cast<std::size_t>(stream.GetSize()));
    const TEdit edit = EditOf(object, bytes);
    if (edit.Begin == edit.End && edit.Text.empty()) continue;
    if (!file) file.emplace(FileName());
    file->Write(std::string_view(text_).substr(copied, edit.Begin - copied));
    file->Write(edit.Text);
    copied = edit.End;
  }
  if (!file) return;
  file->Write(std::string_view(text_).substr(copied));
  file->Commit();
}

TFormDocument::TEdit TFormDocument::EditOf(const TFormObject& object,
                                           std::string_view bytes) const {
  if (const TFormProperty* data = FindFormProperty(object, kDataProperty)) {
    if (data->Value.Text == bytes) return {};
    const std::string indent = LineIndent(text_, data->Position.Offset) + std::string(kStepIndent);
    return {data->Value.Position.Offset, data->Value.End, BinaryValueText(bytes, indent)};
  }
  const std::string indent = LineIndent(text_, object.Position.Offset) + std::string(kStepIndent);
  const std::size_t at =
      object.Properties.empty() ? object.HeaderEnd : object.Properties.back().Value.End;
  return {at, at,
          "\n" + indent + std::string(kDataProperty) + " = " +
              BinaryValueText(bytes, indent + std::string(kStepIndent))};
}

}  // namespace qp::verbonix
