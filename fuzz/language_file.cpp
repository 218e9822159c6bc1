// Feeds arbitrary bytes to the ".LAN" language file reader: as the file an engine loads, and as
// the old file whose other sections a save copies. Both may fail only with the platform's read
// error or the icon loader's error. The load keeps a language at position 0; a save that gets
// through writes a file that loads without error and starts with the shared languages section.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "components/Verbonix/Verbonix.h"
#include "platform/backends/headless/Dialogs.h"
#include "platform/system/Files.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Graphic.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

qp::TForm& Form() {
  static qp::TForm form(nullptr);
  return form;
}

const std::string& FileName() {
  static const std::string name =
      qp::TempDirectory() + "qp-fuzz-" + std::to_string(::getpid()) + ".lan";
  return name;
}

template <class Operation>
bool Survives(Operation operation) {
  try {
    return operation();
  } catch (const qp::EReadError&) {
  } catch (const qp::EInvalidGraphic&) {
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qp::HeadlessDialogs().Reset();
  std::ofstream(FileName(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  qp::TVerbonix engine(nullptr);
  engine.SetParent(&Form());
  engine.SetName("Verbonix1");
  const std::string section = engine.SectionName();

  Survives([&] { return engine.LoadLanguageFile(FileName(), section); });
  const qp::TLanguageEntry* base = engine.Languages().Items(0);
  Check(base != nullptr && base->Kind == qp::ekLanguage && base->LanguageNo == 0);

  if (Survives([&] { return engine.SaveLanguageFile(FileName(), section); })) {
    qp::TVerbonix reader(nullptr);
    reader.SetParent(&Form());
    reader.SetName("Verbonix1");
    Check(reader.LoadLanguageFile(FileName(), section));
  }
  qp::FileDelete(FileName());
  return 0;
}
