/*
 * TIniFile forwards each call, with its file name, to a profile function. Reads pass ReadWhole a
 * first buffer size and a callback that fills a given buffer, and get the text back; name lists
 * come back NUL-separated and are split here. Writes cut the file, section and key names to fit a
 * 256-byte name buffer, while reads pass them whole.
 */
#include "platform/system/IniFile.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/core/Describe.h"
#include "platform/core/StringList.h"
#include "platform/system/Files.h"
#include "platform/system/IniText.h"
#include "platform/system/Profile.h"
#include "platform/system/Strings.h"

namespace qp {
namespace {

constexpr std::size_t kFirstValueBufferSize = 1024;
constexpr std::size_t kFirstListBufferSize = 8192;
constexpr std::size_t kNameBufferSize = 256;

// Names of 255 characters or fewer come back unchanged; a 300-character key keeps its first 255,
// kNameBufferSize less one.
std::string Shortened(const std::string& name) {
  return name.substr(0, kNameBufferSize - 1);
}

// The names of a list that a profile function stored, each ended by a NUL.
std::vector<std::string_view> Names(std::string_view list) {
  std::vector<std::string_view> names;
  while (!list.empty()) {
    // With no NUL left, find gives npos and the rest is the last name; the min in remove_prefix
    // keeps the cut within the text. "a\0b\0\0" gives "a" and "b", with the empty names dropped.
    const std::size_t end = std::min(list.find('\0'), list.size());
    if (end > 0) names.push_back(list.substr(0, end));
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return names;
}

void SetNames(std::string_view list, TStrings& names) {
  names.Clear();
  for (const std::string_view name : Names(list))
    names.Add(std::string(name));
}

}  // namespace

const TClass& TIniFile::ClassInfo() {
  static const TClass info{Describe<TIniFile, TObject>("TIniFile")};
  return info;
}

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  return ReadWhole(kFirstValueBufferSize, [&](std::span<char> buffer) {
    return ProfileReadString(fileName_, section, key, defaultValue, buffer);
  });
}

bool TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  // Only the value goes whole.
  return ProfileWriteString(Shortened(fileName_), Shortened(section), Shortened(key), value);
}

bool TIniFile::WriteStrings(const std::string& section,
                            const std::vector<std::pair<std::string, std::string>>& values) {
  // The values are copied, to cut their keys, only when a key is too long.
  const auto keyTooLong = [](const auto& entry) { return entry.first.size() >= kNameBufferSize; };
  if (!std::ranges::any_of(values, keyTooLong))
    return ProfileWriteStrings(Shortened(fileName_), Shortened(section), values);
  std::vector<std::pair<std::string, std::string>> shortened;
  // Keys keep their order; only the ones that are too long change.
  shortened.reserve(values.size());
  for (const auto& [key, value] : values)
    shortened.emplace_back(Shortened(key), value);
  return ProfileWriteStrings(Shortened(fileName_), Shortened(section), shortened);
}

void TIniFile::ReadSection(const std::string& section, TStrings& keys) const {
  SetNames(ReadWhole(kFirstListBufferSize,
                     [&](std::span<char> buffer) {
                       return ProfileReadKeyNames(fileName_, section, buffer);
                     }),
           keys);
}

void TIniFile::ReadSections(TStrings& sections) const {
  SetNames(
      ReadWhole(kFirstListBufferSize,
                [&](std::span<char> buffer) { return ProfileReadSectionNames(fileName_, buffer); }),
      sections);
}

std::vector<TIniFile::TKeyValue> TIniFile::ReadSectionValues(const std::string& section) const {
  // A section's lines take no more room than the file, so a buffer of the file's size needs one
  // read of the file where doubling a small one would need many.
  const std::int64_t fileSize = FileSize(fileName_);
  // A negative size falls back to the list size; a file of 100000 bytes starts at 100004, and one
  // of 1000 bytes starts at 8192.
  const std::size_t firstSize =
      fileSize < 0
          ? kFirstListBufferSize
          : std::max<std::size_t>(kFirstListBufferSize, static_cast<std::size_t>(fileSize) + 4);
  const std::string lines = ReadWhole(firstSize, [&](std::span<char> buffer) {
    return ProfileReadSection(fileName_, section, buffer);
  });
  // The section comes back as NUL-separated lines, which are split here and then paired by
  // IniKeyValues.
  return IniKeyValues(Names(lines));
}

}  // namespace qp
