#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace qp {

// A value of WIN.INI longer than this is cut here: the file is anybody's to write.
inline constexpr std::size_t kLongestWinIniValue = 65535;

// The system's WIN.INI, where other programs read the regional settings from.
class TWinIni {
 public:
  virtual ~TWinIni() = default;
  // Writes value under section and key; all three null writes the cached file to disk. Null
  // value deletes the key, null key the section.
  virtual bool WriteString(const char* section, const char* key, const char* value) = 0;
  // The value of key in section as the profile functions give it (blanks and enclosing quotes
  // removed), whole up to kLongestWinIniValue characters; nothing when there is no such key.
  virtual std::optional<std::string> ReadValue(const std::string& section,
                                               const std::string& key) = 0;
  // Tells every top-level window, the program's own included, that section changed: sends
  // WM_WININICHANGE with the section's name and returns when all have handled it.
  virtual void BroadcastChange(const std::string& section) = 0;
};

TWinIni& WinIni();

}  // namespace qp
