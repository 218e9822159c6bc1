#include "tools/verbonix/Document.h"

#include "platform/system/Files.h"
#include "platform/system/Strings.h"
#include "tools/verbonix/FormDocument.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {

std::vector<TMergedRecord> TDocument::MergedRecords(std::size_t /*section*/) const {
  return {};
}

TFileKind KindOf(std::string_view fileName) {
  const std::string extension = UpperCase(ExtractFileExt(fileName));
  if (extension == ".LAN") return TFileKind::LanguageFile;
  if (extension == ".QPF") return TFileKind::Form;
  return TFileKind::IniFile;
}

std::unique_ptr<TDocument> ReadDocument(const std::string& fileName) {
  switch (KindOf(fileName)) {
    case TFileKind::Form:
      return TFormDocument::Read(fileName);
    default:
      FailFile(fileName, "language and INI files are not supported yet");
  }
}

std::unique_ptr<TDocument> TargetDocument(const std::string& fileName) {
  return ReadDocument(fileName);
}

}  // namespace qp::verbonix
