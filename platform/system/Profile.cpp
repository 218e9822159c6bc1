#include "platform/system/Profile.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/IniText.h"
#include "platform/system/WholeFiles.h"

namespace qp {
namespace {

std::string UpToNul(const std::string& text) {
  return text.c_str();
}

// A missing file reads as an empty one; nothing when the file is there but cannot be read.
std::optional<std::string> ReadFile(const std::string& name) {
  TWholeFile file = ReadWholeFile(name);
  if (file.Error == FileError::FileNotFound || file.Error == FileError::PathNotFound)
    return std::string();
  if (file.Error != FileError::Success) return std::nullopt;
  return std::move(file.Text);
}

std::string ReadForLookup(const std::string& fileName) {
  return ReadFile(UpToNul(fileName)).value_or(std::string());
}

// The file's new text goes beside it and then takes its place, so that an interrupted write
// leaves the old file or the new one, never a part of either.
bool WriteFile(const std::string& name, std::string_view text) {
  return ReplaceWholeFile(name, text, "INI") == FileError::Success;
}

}  // namespace

std::size_t ProfileReadString(const std::string& fileName, const std::string& section,
                              const std::string& key, const std::string& defaultValue,
                              std::span<char> buffer) {
  const IniText text(ReadForLookup(fileName));
  if (const auto value = text.Value(UpToNul(section), UpToNul(key))) {
    return CopyProfileValue(*value, buffer);
  }
  return CopyProfileDefault(UpToNul(defaultValue), buffer);
}

std::size_t ProfileReadKeyNames(const std::string& fileName, const std::string& section,
                                std::span<char> buffer) {
  const IniText text(ReadForLookup(fileName));
  return CopyProfileList(text.KeyNames(UpToNul(section)), buffer);
}

std::size_t ProfileReadSection(const std::string& fileName, const std::string& section,
                               std::span<char> buffer) {
  const IniText text(ReadForLookup(fileName));
  const std::vector<std::string> lines = text.SectionLines(UpToNul(section));
  return CopyProfileSection({lines.begin(), lines.end()}, buffer);
}

std::size_t ProfileReadSectionNames(const std::string& fileName, std::span<char> buffer) {
  const IniText text(ReadForLookup(fileName));
  return CopyProfileList(text.SectionNames(), buffer);
}

bool ProfileWriteString(const std::string& fileName, const std::string& section,
                        const std::string& key, const std::string& value) {
  const std::pair<std::string, std::string> entry{key, value};
  return ProfileWriteStrings(fileName, section, {&entry, 1});
}

bool ProfileWriteStrings(const std::string& fileName, const std::string& section,
                         std::span<const std::pair<std::string, std::string>> values) {
  const std::string name = UpToNul(fileName);
  auto content = ReadFile(name);
  if (!content) return false;
  IniText text(std::move(*content));
  text.Write(section, values);
  return WriteFile(name, text.Text());
}

}  // namespace qp
