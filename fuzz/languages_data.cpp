// Feeds arbitrary bytes to the "LanguagesData" reader of an engine on a form. Reading may fail
// only with the platform's read error, the icon loader's error or the conversion error of a code
// page that is not known or of texts that are not of their code page. Whatever was read keeps a
// language at position 0 and writes data that reads without error; from the second reading on,
// reading and writing again gives the same bytes (the first may still merge records that the
// input held apart, such as duplicate keys made from language records of the property kind).
#include <cstddef>
#include <cstdint>
#include <string>

#include "components/Verbonix/Verbonix.h"
#include "fuzz/FuzzSupport.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MemoryStream.h"
#include "platform/ui/Graphic.h"

namespace {

using qp::fuzz::Check;
using qp::fuzz::Form;

void Read(qp::TVerbonix& engine, const void* data, std::size_t size) {
  qp::TMemoryStream stream;
  stream.WriteBuffer(data, size);
  stream.SetPosition(0);
  engine.ReadLanguagesData(stream);
}

std::string Written(qp::TVerbonix& engine) {
  qp::TMemoryStream stream;
  engine.WriteLanguagesData(stream);
  return {static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.GetSize())};
}

// The data that another engine on the form reads from what was written.
std::string Rewritten(const std::string& written) {
  qp::TVerbonix engine(nullptr);
  engine.SetParent(&Form());
  Read(engine, written.data(), written.size());
  return Written(engine);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qp::TVerbonix engine(nullptr);
  engine.SetParent(&Form());
  try {
    Read(engine, data, size);
  } catch (const qp::EReadError&) {
  } catch (const qp::EInvalidGraphic&) {
  } catch (const qp::EConvertError&) {
  }
  qp::fuzz::CheckBaseLanguage(engine);
  const std::string once = Rewritten(Written(engine));
  Check(Rewritten(once) == once);
  return 0;
}
