/*
 * Reads and writes the section framing of .LAN language files. WriteSection leaves a zero end
 * field in BeginSection and patches it in EndSection once the body is written. Readers loop on
 * ReadSectionHeader and check each stored end through SectionEnd before jumping to it.
 * CopyOtherSections uses both to carry other engines' sections into a new file.
 */
#include "components/Verbonix/LanguageFileFormat.h"

#include <limits>

#include "components/Verbonix/BufferedReadStream.h"
#include "components/Verbonix/LanguageDataFormat.h"
#include "components/Verbonix/OpenedFile.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/core/Exceptions.h"
#include "platform/core/HandleStream.h"

namespace qp {
namespace {

constexpr std::int32_t kMoreSections = 1;

}  // namespace

std::optional<TSectionHeader> ReadSectionHeader(TStream& stream) {
  if (ReadNumber(stream, false) != kMoreSections) return std::nullopt;
  TSectionHeader header;
  // An offset from the file's start, not a body length.
  header.End = ReadNumber(stream, true);
  header.Name = ReadText(stream);
  header.BodyStart = stream.GetPosition();
  return header;
}

std::int64_t SectionEnd(TStream& stream, const TSectionHeader& header) {
  if (header.End <= header.BodyStart || header.End > stream.GetSize()) throw EReadError();
  return header.End;
}

std::int64_t detail::BeginSection(TStream& stream, std::string_view name) {
  WriteNumber(stream, kMoreSections, false);
  // Remembers where the placeholder end lies, since the body's length is not known yet.
  const std::int64_t endField = stream.GetPosition();
  WriteNumber(stream, 0, true);
  WriteText(stream, name);
  return endField;
}

void detail::EndSection(TStream& stream, std::int64_t endField) {
  const std::int64_t end = stream.GetPosition();
  if (end > std::numeric_limits<std::int32_t>::max()) throw EWriteError();
  // Goes back to patch the end, then returns so later writes follow the section.
  stream.SetPosition(endField);
  WriteNumber(stream, static_cast<std::int32_t>(end), true);
  stream.SetPosition(end);
}

bool CopyOtherSections(const std::string& section, TStream& target, const std::string& fileName) {
  TOpenedFile file(fileName, TFileAccess::Read, TFileShare::DenyWrite);
  if (file.Error() != FileError::Success) {
    TVerbonix::ShowFileError(fileName, file.Error());
    return false;
  }
  THandleStream handle(file.Handle());
  TBufferedReadStream stream(handle);
  if (ReadText(stream) != LanguageFileSignature) return true;
  while (const auto header = ReadSectionHeader(stream)) {
    const std::int64_t end = SectionEnd(stream, *header);
    // Skipped because SaveLanguageFile has already written fresh copies of both into target.
    if (header->Name == section || header->Name == kLanguagesSection) {
      stream.SetPosition(end);
      continue;
    }
    // Copied in blocks of bounded size: the end was checked against the file's size.
    WriteSection(target, header->Name, [&] { target.CopyFrom(stream, end - header->BodyStart); });
  }
  return true;
}

}  // namespace qp
