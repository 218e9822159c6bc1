#include "tools/verbonix/Json.h"

#include <charconv>
#include <iterator>

#include "tools/verbonix/TextQuoting.h"

namespace qp::verbonix {

std::string JsonString(std::string_view text) {
  return "\"" + EscapedText(text, "\\u%04X") + "\"";
}

std::string JsonNumber(double value) {
  char buffer[32];
  const auto written = std::to_chars(std::begin(buffer), std::end(buffer), value);
  return {buffer, written.ptr};
}

}  // namespace qp::verbonix
