#include "app/Settings.h"

#include "app/ProgramDir.h"
#include "platform/system/Files.h"
#include "platform/ui/ws/Session.h"

namespace qp {
namespace {

// Whether the program may make files in folder: it makes one and deletes it again.
bool CanWriteIn(const std::string& folder) {
  const TNameResult probe = CreateTempFile(folder, "QP");
  if (probe.Error != FileError::Success) return false;
  FileDelete(probe.Name);
  return true;
}

}  // namespace

std::unique_ptr<TIniFile> SettingsIni;

std::string SettingsFolder() {
  const std::string programDir = ProgramDir();
  if (CanWriteIn(programDir)) return programDir;
  const std::string userFolder = Session().UserSettingsFolder("Quietpane");
  return userFolder.empty() ? programDir : userFolder;
}

void OpenSettings() {
  SettingsIni = std::make_unique<TIniFile>(SettingsFolder() + "QUIETPANE.INI");
}

}  // namespace qp
