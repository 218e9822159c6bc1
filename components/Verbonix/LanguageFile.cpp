// ".LAN" language files, assigning a language file of either kind, and the choice between the
// two kinds wherever the engine loads or saves its language file.
#include <string>
#include <string_view>

#include "components/Verbonix/BufferedReadStream.h"
#include "components/Verbonix/LanguageDataFormat.h"
#include "components/Verbonix/LanguageFileFormat.h"
#include "components/Verbonix/LanguageFileSave.h"
#include "components/Verbonix/OpenedFile.h"
#include "components/Verbonix/StoredTexts.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/core/HandleStream.h"
#include "platform/core/MemoryStream.h"
#include "platform/system/Strings.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"

namespace qp {
namespace {

// Found in any letter case; written back in this one.
constexpr std::string_view kProgramDirMarker = "%EXEPath%";
constexpr std::int32_t kEndOfSections = 0;

constexpr const char* kCloseFailed = "Could not close the file, you may loose memory resources";
constexpr const char* kDeleteFailed =
    "Could not delete the language file, you may loose memory resources";

bool IsLanFile(const std::string& name) {
  return UpperCase(ExtractFileExt(name)) == ".LAN";
}

void CloseAssignedFile(TOpenedFile& file) {
  if (file.Close() != FileError::Success) MessageDlg(kCloseFailed, TMsgDlgType::mtError);
}

}  // namespace

std::string TVerbonix::ExpandProgramDir(const std::string& name) const {
  const std::size_t marker = UpperCase(name).find(UpperCase(kProgramDirMarker));
  if (marker == std::string::npos) return name;
  return name.substr(0, marker) + FProgramDir + name.substr(marker + kProgramDirMarker.size());
}

std::string TVerbonix::WithProgramDirMarker(const std::string& name) const {
  const std::size_t directory = FProgramDir.empty() ? std::string::npos : name.find(FProgramDir);
  if (directory == std::string::npos) return name;
  return name.substr(0, directory) + std::string(kProgramDirMarker) +
         name.substr(directory + FProgramDir.size());
}

void TVerbonix::SetLanguageFile(const std::string& value) {
  if (value == FLanguageFile) return;
  if (value.empty()) {
    FLanguageFile.clear();
    return;
  }
  const std::string name = ExpandProgramDir(value);
  const int exists = FileCheckExists(name);
  if (exists == FileError::Success) {
    AssignExistingLanguageFile(name);
  } else if (exists == FileError::FileNotFound) {
    AssignNewLanguageFile(name);
  } else {
    ShowFileError(name, exists);
  }
}

// The name is taken when a file of that name can be made; the table stays as it is, and no file
// is left behind.
void TVerbonix::AssignNewLanguageFile(const std::string& name) {
  const THandleResult created = FileCreate(name, TFileAccess::Write, TFileShare::DenyNone);
  if (created.Error == FileError::Success) {
    if (FileClose(created.Handle) != FileError::Success)
      MessageDlg(kCloseFailed, TMsgDlgType::mtError);
    FLanguageFile = name;
  }
  if (FileDelete(name) != FileError::Success) MessageDlg(kDeleteFailed, TMsgDlgType::mtError);
}

// The file is kept open against writers while it is checked and read.
void TVerbonix::AssignExistingLanguageFile(const std::string& name) {
  TOpenedFile file(name, TFileAccess::Read, TFileShare::DenyWrite);
  if (file.Error() != FileError::Success) return;
  try {
    TakeLanguageFile(file.Handle(), name);
  } catch (...) {
    CloseAssignedFile(file);
    throw;
  }
  CloseAssignedFile(file);
}

// While the form is being read, the after-load step reads the file.
void TVerbonix::TakeLanguageFile(THandle file, const std::string& name) {
  if (!IsLanFile(name)) {
    if (IsLoading() || LoadIniLanguageFile(name)) FLanguageFile = name;
    return;
  }
  THandleStream stream(file);
  if (ReadText(stream) != LanguageFileSignature) {
    MessageDlg("Invalid language file (" + name + ")!", TMsgDlgType::mtWarning);
    return;
  }
  if (!IsLoading()) LoadLanguageFile(name, SectionName());
  FLanguageFile = WithProgramDirMarker(name);
}

bool TVerbonix::LoadLanguageFile(const std::string& fileName, const std::string& section) {
  FLoadingLanguageFile = true;
  const TCursorScope hourglass(crHourGlass);
  const std::string name = ExpandProgramDir(fileName);
  TOpenedFile file(name, TFileAccess::Read, TFileShare::DenyWrite);
  if (file.Error() != FileError::Success) {
    // Cleared here too, or no later switch would look at the file again.
    FLoadingLanguageFile = false;
    if (file.Error() != FileError::FileNotFound) ShowFileError(name, file.Error());
    return false;
  }
  bool cleared = false;
  bool read = false;
  try {
    // The design values are read from the form once the table is read, so the form shows them.
    SetLanguage(FLanguages.Items(0)->Value, false);
    ClearEntries();
    cleared = true;
    THandleStream handle(file.Handle());
    TBufferedReadStream stream(handle);
    read = ReadLanguageFileSections(stream, section);
  } catch (...) {
    EndLanguageFileLoad(file, name, cleared);
    throw;
  }
  EndLanguageFileLoad(file, name, cleared);
  return read;
}

// Every section is looked at once at most: the end of a skipped section must lie beyond its
// name, so a damaged file ends the load instead of going round in circles.
bool TVerbonix::ReadLanguageFileSections(TStream& stream, const std::string& section) {
  if (ReadText(stream) != LanguageFileSignature) return false;
  bool read = false;
  ReadDecoded(FLanguages, [&](TReadTexts& texts) {
    while (const auto header = ReadSectionHeader(stream)) {
      if (header->Name == kLanguagesSection) {
        ReadLanguageRecords(stream, texts);
        read = true;
      } else if (header->Name == section) {
        ReadPropertyRecords(stream, texts);
        read = true;
        break;
      } else {
        stream.SetPosition(SectionEnd(stream, *header));
      }
    }
  });
  return read;
}

// The age recorded is the one of the file just read, so that the next switch reads it again
// only when it has changed since.
void TVerbonix::EndLanguageFileLoad(TOpenedFile& file, const std::string& name, bool cleared) {
  file.Close();
  FLanguageFileAge = FileAge(name);
  FLoadingLanguageFile = false;
  if (!cleared) return;
  RefreshEntries();
  RefreshItems(false);
  RebuildBaseEntries();
}

bool TVerbonix::SaveLanguageFile(const std::string& fileName, const std::string& section) {
  const TCursorScope hourglass(crHourGlass);
  const std::string target = ExpandProgramDir(fileName);
  const TStoredTexts texts(FLanguages);
  TMemoryStream file;
  WriteText(file, LanguageFileSignature);
  WriteSection(file, kLanguagesSection, [&] { WriteLanguageRecords(file, texts); });
  WriteSection(file, section, [&] { WritePropertyRecords(file, texts); });
  // The other engines' sections must not be lost: a file that cannot be read is not replaced.
  const int exists = FileCheckExists(target);
  if (exists == FileError::Success) {
    if (!CopyOtherSections(section, file, target)) return false;
  } else if (exists != FileError::FileNotFound) {
    ShowFileError(target, exists);
    return false;
  }
  WriteNumber(file, kEndOfSections, false);
  return ReplaceLanguageFile(target, file);
}

bool TVerbonix::LoadFromLanguageFile() {
  if (IsLanFile(FLanguageFile)) return LoadLanguageFile(FLanguageFile, SectionName());
  return LoadIniLanguageFile(FLanguageFile);
}

void TVerbonix::ReloadChangedLanguageFile() {
  if (FileAge(ExpandProgramDir(FLanguageFile)) != FLanguageFileAge) LoadFromLanguageFile();
}

void TVerbonix::SaveToLanguageFile() {
  if (IsLanFile(FLanguageFile)) {
    SaveLanguageFile(FLanguageFile, SectionName());
  } else {
    SaveIniLanguageFile(FLanguageFile);
  }
}

}  // namespace qp
