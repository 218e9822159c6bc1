#include "app/Settings.h"

#include "app/ProgramDir.h"

namespace qp {

std::unique_ptr<TIniFile> SettingsIni;

void OpenSettings() {
  SettingsIni = std::make_unique<TIniFile>(ProgramDir() + "QUIETPANE.INI");
}

}  // namespace qp
