// Feeds arbitrary bytes to the INI language file reader as the file an engine merges, twice. It
// may fail only with the conversion error of a sub-index that is no number. The table keeps a
// language at position 0, and merging the same file again adds no property entry.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "components/Verbonix/Verbonix.h"
#include "fuzz/FuzzSupport.h"
#include "platform/backends/headless/Dialogs.h"
#include "platform/core/Exceptions.h"

namespace {

using qp::fuzz::Check;

int PropertyEntries(const qp::TVerbonix& engine) {
  int count = 0;
  for (int i = 0; i < engine.Languages().Count(); ++i) {
    const qp::TLanguageEntry* entry = engine.Languages().Items(i);
    if (entry != nullptr && entry->Kind != qp::ekLanguage) ++count;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string file = qp::fuzz::FileName(".ini");
  qp::HeadlessDialogs().Reset();
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  qp::TVerbonix engine(nullptr);
  engine.SetParent(&qp::fuzz::Form());
  try {
    Check(engine.LoadIniLanguageFile(file));
    const int merged = PropertyEntries(engine);
    Check(engine.LoadIniLanguageFile(file));
    Check(PropertyEntries(engine) == merged);
  } catch (const qp::EConvertError&) {
  }
  qp::fuzz::CheckBaseLanguage(engine);
  qp::FileDelete(file);
  return 0;
}
