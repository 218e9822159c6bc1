// Feeds arbitrary bytes to the ".LAN" language file reader: as the file an engine loads, and as
// the old file whose other sections a save copies. Both may fail only with the platform's read
// error, the icon loader's error or the conversion error of a code page that is not known or of
// texts that are not of their code page. The load keeps a language at position 0; a save that
// gets through writes a file that loads without error.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "components/Verbonix/Verbonix.h"
#include "fuzz/FuzzSupport.h"
#include "platform/backends/headless/Dialogs.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Graphic.h"

namespace {

using qp::fuzz::Check;

template <class Operation>
bool Survives(Operation operation) {
  try {
    return operation();
  } catch (const qp::EReadError&) {
  } catch (const qp::EInvalidGraphic&) {
  } catch (const qp::EConvertError&) {
  }
  return false;
}

// An engine named as the sections of the inputs name it.
class TFuzzEngine : public qp::TVerbonix {
 public:
  TFuzzEngine() : TVerbonix(nullptr) {
    SetParent(&qp::fuzz::Form());
    SetName("Verbonix1");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string file = qp::fuzz::FileName(".lan");
  qp::HeadlessDialogs().Reset();
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  TFuzzEngine engine;
  const std::string section = engine.SectionName();

  Survives([&] { return engine.LoadLanguageFile(file, section); });
  qp::fuzz::CheckBaseLanguage(engine);

  if (Survives([&] { return engine.SaveLanguageFile(file, section); })) {
    TFuzzEngine reader;
    Check(reader.LoadLanguageFile(file, section));
  }
  qp::FileDelete(file);
  return 0;
}
