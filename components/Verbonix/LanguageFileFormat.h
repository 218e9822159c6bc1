#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Stream.h"

namespace qp {

// A ".LAN" language file: this signature as a Text, then sections, then a continue word 0. A
// section is a continue word 1, the offset from the file's start of the byte after the section
// as a 4-byte number, the section's name as a Text and its body: a languages part for the
// section "Languages:", which all engines share, and a properties part for the section of one
// engine, named by its form's class and its own name.
constexpr std::string_view LanguageFileSignature =
    "TVerbonix v 1.00 Languages file (C) 1995 Quintarelle";
constexpr std::string_view kLanguagesSection = "Languages:";

struct TSectionHeader {
  std::string Name;
  // The end as stored, and where the body starts.
  std::int64_t End = 0;
  std::int64_t BodyStart = 0;
};

// Reads the next continue word and, when it announces a section, the section's end and name;
// nothing when the sections end there. Raises EReadError when the file ends first.
std::optional<TSectionHeader> ReadSectionHeader(TStream& stream);
// Where the section ends. A stored end that does not lie beyond the section's name, or lies
// beyond the end of the file, is damage that raises EReadError: following it would read sections
// again and again, or bytes that are not there.
std::int64_t SectionEnd(TStream& stream, const TSectionHeader& header);

namespace detail {
// Writes a section's head and answers where its end goes.
std::int64_t BeginSection(TStream& stream, std::string_view name);
void EndSection(TStream& stream, std::int64_t endField);
}  // namespace detail

// Writes a section of that name whose body writeBody writes, and fills in the section's end.
// Raises EWriteError when the end does not fit its 4 bytes.
template <class WriteBody>
void WriteSection(TStream& stream, std::string_view name, WriteBody writeBody) {
  const std::int64_t endField = detail::BeginSection(stream, name);
  writeBody();
  detail::EndSection(stream, endField);
}

// Appends to target every section of the language file fileName but "Languages:" and the one of
// that name, each with its end set for its new place. A file that does not start with the
// signature has nothing to copy. Shows the file error and answers false when the file cannot
// be opened; a damaged file raises EReadError. Memory stays bounded whatever the file states.
bool CopyOtherSections(const std::string& section, TStream& target, const std::string& fileName);

}  // namespace qp
