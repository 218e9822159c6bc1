#pragma once

#include "platform/ui/ws/WinIni.h"

namespace qp {

// WriteProfileStringW and GetProfileStringW. The flush answers what the system answers: false
// under Wine, which writes the file all the same.
// A change is broadcast in the system's wide form: Wine hands the text of an ANSI broadcast
// unconverted to every window's wide side, so that ANSI windows receive "????" and wide ones the
// bytes read as UTF-16. The system converts the wide text for the ANSI windows itself.
class TWin32WinIni final : public TWinIni {
 public:
  bool WriteString(const char* section, const char* key, const char* value) override;
  std::optional<std::string> ReadValue(const std::string& section, const std::string& key) override;
  void BroadcastChange(const std::string& section) override;
};

}  // namespace qp
