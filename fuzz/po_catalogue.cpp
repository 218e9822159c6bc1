// Reads arbitrary bytes as the gettext catalogue that verbonix imports, and takes its texts in the
// character set its header declares. Either may fail only with the tool's file error, which names
// the file and, for what is not gettext syntax, the line; a text that is taken is UTF-8 in normal
// form C, and what the writer makes of a catalogue must read back as the same catalogue.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/system/Normalization.h"
#include "platform/system/Utf8.h"
#include "tools/verbonix/CatalogueText.h"
#include "tools/verbonix/PoCatalogue.h"
#include "tools/verbonix/ToolError.h"

namespace {

using qp::fuzz::Check;

void CheckText(const qp::verbonix::TCatalogueText& take, const std::string& text) {
  try {
    const std::string taken = take(text, 1);
    Check(qp::IsValidUtf8(taken) && qp::NormalizeNfc(taken) == taken);
  } catch (const qp::verbonix::TFileError& error) {
    Check(std::string_view(error.what()).substr(0, 10) == "fuzz.po:1:");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const qp::verbonix::TPoCatalogue catalogue = qp::verbonix::ReadPoCatalogue("fuzz.po", text);
    const qp::verbonix::TCatalogueText take("fuzz.po", catalogue);
    for (const qp::verbonix::TPoMessage& message : catalogue.Messages) {
      Check(message.Lines.Id >= 1 && message.Lines.Translation >= message.Lines.Id);
      CheckText(take, message.Context.value_or(""));
      CheckText(take, message.Id);
      for (const std::string& translation : message.Translations)
        CheckText(take, translation);
    }
    const std::string written = qp::verbonix::WritePoCatalogue(catalogue);
    Check(qp::verbonix::ReadPoCatalogue("written.po", written) == catalogue);
  } catch (const qp::verbonix::TFileError& error) {
    Check(std::string_view(error.what()).substr(0, 8) == "fuzz.po:");
  }
  return 0;
}
