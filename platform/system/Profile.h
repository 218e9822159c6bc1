#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace qp {

// Profile (INI) files, read and written as the Windows profile functions read and write them
// (see IniText.h), by the platform itself on every system: a file's bytes mean the same
// everywhere, and it keeps text of any script as the UTF-8 it is given, where the system's
// functions would write letters outside the ANSI code page as "?". A changed value is written
// into the file as it stands, where the Windows functions may rewrite the whole file. A file name
// without a directory part names a file in the current directory. Every text ends at its first
// NUL, as it does for the system. A missing file reads as one without sections.

// Copies the value of key in section into buffer, or defaultValue when the file, section or key
// is missing (see CopyProfileValue and CopyProfileDefault). Returns the characters copied.
std::size_t ProfileReadString(const std::string& fileName, const std::string& section,
                              const std::string& key, const std::string& defaultValue,
                              std::span<char> buffer);
// Lists the key names of section into buffer (see CopyProfileList).
std::size_t ProfileReadKeyNames(const std::string& fileName, const std::string& section,
                                std::span<char> buffer);
// Lists the section names into buffer (see CopyProfileList).
std::size_t ProfileReadSectionNames(const std::string& fileName, std::span<char> buffer);
// Lists the lines of section into buffer (see CopyProfileList), all of them in one read of the
// file: "key=value" for every key, the name alone for a line without "=", comments left out.
// Blanks around names and values are gone, quotes stay. The section name is taken as it is, as
// for the key names.
std::size_t ProfileReadSection(const std::string& fileName, const std::string& section,
                               std::span<char> buffer);

// Sets key in section to value, creating the file, the section or the key as needed. False when
// the file cannot be read or written.
bool ProfileWriteString(const std::string& fileName, const std::string& section,
                        const std::string& key, const std::string& value);
// Sets many keys of section, in order, as ProfileWriteString one after the other would; false when
// any of them was not written. Elsewhere than on Windows the file is read and written once.
bool ProfileWriteStrings(const std::string& fileName, const std::string& section,
                         std::span<const std::pair<std::string, std::string>> values);

// What read stores, a read into a buffer as the functions above do it, with buffers that grow from
// firstSize until it fits. They cut what does not fit and answer at least the buffer size less two
// then, so only a shorter answer is known to be whole. A buffer of largestSize keeps what it gets.
template <class Read>
std::string ReadWhole(std::size_t firstSize, const Read& read,
                      std::size_t largestSize = std::numeric_limits<std::size_t>::max()) {
  std::vector<char> buffer(firstSize);
  for (;;) {
    const std::size_t count = read(std::span(buffer));
    if (count + 2 < buffer.size() || buffer.size() >= largestSize)
      return std::string(buffer.data(), count);
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace qp
