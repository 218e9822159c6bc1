#include "tools/verbonix/TextQuoting.h"

#include <cstdio>

#include "tools/verbonix/Codepage.h"

namespace qp::verbonix {

std::string QuotedText(std::string_view text) {
  std::string quoted = "\"";
  for (char c : Cp1252ToUtf8(text)) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace qp::verbonix
