/*
 * Escapes text byte by byte so each value fits on one line, and QuotedText wraps the result in
 * double quotes.
 */
#include "tools/verbonix/TextQuoting.h"

#include <cstdio>

namespace qp::verbonix {

std::string EscapedText(std::string_view text, const char* controlEscape) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '"':
        escaped += "\\\"";
        break;
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\t':
        escaped += "\\t";
        break;
      default:
        // The unsigned cast keeps bytes 0x80 and up, as in UTF-8, out of this branch where char is
        // signed, so they pass through unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, controlEscape, static_cast<unsigned>(c));
          escaped += escape;
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

std::string QuotedText(std::string_view text) {
  return "\"" + EscapedText(text, "\\x%02X") + "\"";
}

}  // namespace qp::verbonix
