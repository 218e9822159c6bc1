#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace qp {

// The system's WIN.INI, where other programs read the regional settings from.
class TWinIni {
 public:
  virtual ~TWinIni() = default;
  // Writes value under section and key; all three null writes the cached file to disk. Null
  // value deletes the key, null key the section.
  virtual bool WriteString(const char* section, const char* key, const char* value) = 0;
  // Copies the value of key in section, or defaultValue when there is no such key, into buffer
  // as the profile functions do (see ProfileReadString). Answers the characters copied.
  virtual std::size_t ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue, std::span<char> buffer) = 0;
  // Tells every top-level window, the program's own included, that section changed: sends
  // WM_WININICHANGE with the section's name and returns when all have handled it.
  virtual void BroadcastChange(const std::string& section) = 0;
};

TWinIni& WinIni();

}  // namespace qp
