#include "tools/verbonix/Json.h"

#include <charconv>
#include <cstdio>
#include <iterator>

#include "tools/verbonix/Codepage.h"

namespace qp::verbonix {

std::string JsonString(std::string_view text) {
  std::string literal = "\"";
  for (char c : Cp1252ToUtf8(text)) {
    switch (c) {
      case '"':
        literal += "\\\"";
        break;
      case '\\':
        literal += "\\\\";
        break;
      case '\n':
        literal += "\\n";
        break;
      case '\r':
        literal += "\\r";
        break;
      case '\t':
        literal += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
          literal += escape;
        } else {
          literal += c;
        }
    }
  }
  return literal + "\"";
}

std::string JsonNumber(double value) {
  char buffer[32];
  const auto written = std::to_chars(std::begin(buffer), std::end(buffer), value);
  return {buffer, written.ptr};
}

}  // namespace qp::verbonix
