// Reads arbitrary bytes as the gettext catalogue that verbonix imports, and converts its texts to
// the program's code page. Either may fail only with the tool's file error, which names the file
// and, for what is not gettext syntax, the line; a text that converts must convert back to the
// same UTF-8, and what the writer makes of a catalogue must read back as the same catalogue.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "tools/verbonix/Codepage.h"
#include "tools/verbonix/PoCatalogue.h"
#include "tools/verbonix/ToolError.h"

namespace {

using qp::fuzz::Check;

void CheckConversion(const std::string& text) {
  std::string converted;
  std::string problem;
  if (qp::verbonix::Utf8ToCp1252(text, converted, problem)) {
    Check(qp::verbonix::Cp1252ToUtf8(converted) == text);
  } else {
    Check(!problem.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const qp::verbonix::TPoCatalogue catalogue = qp::verbonix::ReadPoCatalogue("fuzz.po", text);
    for (const qp::verbonix::TPoMessage& message : catalogue.Messages) {
      Check(message.Lines.Id >= 1 && message.Lines.Translation >= message.Lines.Id);
      CheckConversion(message.Context.value_or(""));
      CheckConversion(message.Id);
      for (const std::string& translation : message.Translations)
        CheckConversion(translation);
    }
    const std::string written = qp::verbonix::WritePoCatalogue(catalogue);
    Check(qp::verbonix::ReadPoCatalogue("written.po", written) == catalogue);
  } catch (const qp::verbonix::TFileError& error) {
    Check(std::string_view(error.what()).substr(0, 8) == "fuzz.po:");
  }
  return 0;
}
