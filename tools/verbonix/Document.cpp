#include "tools/verbonix/Document.h"

#include "platform/system/Files.h"
#include "platform/system/Strings.h"
#include "tools/verbonix/FormDocument.h"
#include "tools/verbonix/IniDocument.h"
#include "tools/verbonix/LanguageFileDocument.h"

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

std::unique_ptr<TDocument> ReadDocument(const std::string& fileName, std::ostream& err) {
  switch (KindOf(fileName)) {
    case TFileKind::LanguageFile:
      return TLanguageFileDocument::Read(fileName);
    case TFileKind::IniFile:
      return TIniDocument::Read(fileName);
    case TFileKind::Form:
      break;
  }
  return TFormDocument::Read(fileName, err);
}

std::unique_ptr<TDocument> TargetDocument(const std::string& fileName, std::ostream& err) {
  switch (KindOf(fileName)) {
    case TFileKind::LanguageFile:
      return TLanguageFileDocument::Target(fileName);
    case TFileKind::IniFile:
      return TIniDocument::Target(fileName);
    case TFileKind::Form:
      break;
  }
  return TFormDocument::Read(fileName, err);
}

}  // namespace qp::verbonix
