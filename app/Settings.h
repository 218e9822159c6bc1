#pragma once

#include <memory>

#include "platform/system/IniFile.h"

namespace qp {

// The program's settings file, QUIETPANE.INI beside the program: the language last chosen.
extern std::unique_ptr<TIniFile> SettingsIni;

inline constexpr const char* kSettingsSection = "Common";
inline constexpr const char* kLanguageKey = "Language";
// The language a missing settings file stands for.
inline constexpr const char* kDefaultLanguage = "Deutsch";

// Opens SettingsIni on the settings file; nothing is read or written yet.
void OpenSettings();

}  // namespace qp
