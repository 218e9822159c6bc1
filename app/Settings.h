#pragma once

#include <memory>
#include <string>

#include "platform/system/IniFile.h"

namespace qp {

// The program's settings file, QUIETPANE.INI: the language last chosen.
extern std::unique_ptr<TIniFile> SettingsIni;

inline constexpr const char* kSettingsSection = "Common";
inline constexpr const char* kLanguageKey = "Language";
// The language a missing settings file stands for.
inline constexpr const char* kDefaultLanguage = "Deutsch";

// Where the settings file lies: beside the program when the program may write there; otherwise
// (a program installed where only administrators write) in the user's own settings folder
// "Quietpane", or beside the program all the same when the user has none.
std::string SettingsFolder();
// Opens SettingsIni on the settings file; nothing is read or written yet.
void OpenSettings();

}  // namespace qp
