/*
 * Parses a profile file's bytes into sections of entries that hold views and byte offsets into the
 * stored text, and answers lookups from them. A write splices new lines into the text and parses
 * it again, which rebuilds every view and offset. The free functions fill caller buffers by the
 * profile functions' conventions, and IniKeyValues pairs section lines with the values a read
 * finds.
 */
#include "platform/system/IniText.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/system/Strings.h"

namespace qp {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The blanks of the profile functions: Ctrl-Z counts, the other control characters do not.
constexpr std::string_view kBlanks{" \t\v\f\x1A"};

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view UpToNul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

std::string_view Clean(std::string_view text) {
  // The NUL cut comes first: "a \0 b" gives "a".
  return TrimBlanks(UpToNul(text));
}

// Where the line that starts at begin ends: its CR or LF, or the end of the text. A search for
// a set of characters would look the set up at every character.
std::size_t LineEnd(std::string_view text, std::size_t begin) {
  const auto end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(begin), text.end(),
                                [](char c) { return c == '\r' || c == '\n'; });
  return static_cast<std::size_t>(end - text.begin());
}

// A pair of matching quotes (" or ') around the whole value.
bool IsQuoted(std::string_view value) {
  return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
         value.back() == value.front();
}

}  // namespace

IniText::IniText(std::string text) : text_(std::move(text)) {
  Parse();
}

void IniText::Parse() {
  sections_.clear();
  const std::string_view text = text_;
  // Offsets count from the first byte, so the mark stays in the text; the nameless section's Tail
  // starts after it.
  std::size_t begin = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  sections_.push_back({.Tail = begin});
  while (begin < text.size()) {
    const std::size_t end = LineEnd(text, begin);
    std::size_t next = end;
    // CR LF is one line end; a lone CR or LF, or LF CR, each end one line, so "\n\r" leaves an
    // empty line between them.
    if (next < text.size()) next += text.substr(next, 2) == "\r\n" ? 2 : 1;
    const std::string_view line = TrimBlanks(text.substr(begin, end - begin));
    const std::size_t close = line.rfind(']');
    // The last "]" closes the name, so "[a]b]" names "a]b"; a "[" line with no "]" is read like
    // any other line.
    if (line.starts_with('[') && close != std::string_view::npos) {
      sections_.push_back({.Name = Clean(line.substr(1, close - 1))});
    } else if (!line.empty()) {
      const std::size_t equals = line.find('=');
      // Begin and End bound the untrimmed line, blanks included, so a rewrite replaces it whole. A
      // line without "=" keeps the whole cleaned line as its name and has no value.
      Entry entry{.Name = Clean(line.substr(0, equals)), .Begin = begin, .End = end};
      if (equals != std::string_view::npos) entry.Value = Clean(line.substr(equals + 1));
      sections_.back().Entries.push_back(entry);
    }
    // Blank lines never move Tail, so they stay below an added entry; a last line without a line
    // end leaves TailEndsLine false.
    if (!line.empty()) {
      sections_.back().Tail = next;
      sections_.back().TailEndsLine = next > end;
    }
    begin = next;
  }
}

const IniText::Section* IniText::Find(std::string_view name) const {
  const auto found = std::find_if(sections_.begin(), sections_.end(),
                                  [name](const Section& s) { return SameText(s.Name, name); });
  return found == sections_.end() ? nullptr : &*found;
}

std::optional<std::string_view> IniText::Value(std::string_view section,
                                               std::string_view key) const {
  const Section* found = Find(TrimBlanks(section));
  if (!found) return std::nullopt;
  key = TrimBlanks(key);
  for (const Entry& entry : found->Entries) {
    // The first line of the name decides even without "=": "key" above "key=1" answers nothing.
    if (SameText(entry.Name, key)) return entry.Value;
  }
  return std::nullopt;
}

std::vector<std::string_view> IniText::KeyNames(std::string_view section) const {
  std::vector<std::string_view> names;
  if (const Section* found = Find(section)) {
    for (const Entry& entry : found->Entries) {
      if (entry.Value && !entry.Name.starts_with(';')) names.push_back(entry.Name);
    }
  }
  return names;
}

std::vector<std::string> IniText::SectionLines(std::string_view section) const {
  std::vector<std::string> lines;
  if (const Section* found = Find(section)) {
    for (const Entry& entry : found->Entries) {
      if (entry.Name.starts_with(';')) continue;
      std::string line(entry.Name);
      if (entry.Value) line.append("=").append(*entry.Value);
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

std::vector<std::string_view> IniText::SectionNames() const {
  std::vector<std::string_view> names;
  for (const Section& section : sections_) {
    if (!section.Name.empty()) names.push_back(section.Name);
  }
  return names;
}

void IniText::Write(std::string_view section, std::string_view key, std::string_view value) {
  const std::pair<std::string, std::string> entry{key, value};
  Write(section, {&entry, 1});
}

void IniText::Write(std::string_view section,
                    std::span<const std::pair<std::string, std::string>> values) {
  section = TrimBlanks(UpToNul(section));
  const Section* found = Find(section);
  // The first entry of each name, and the lines the keys written here end up with.
  std::unordered_map<std::string, std::size_t> existing;
  std::unordered_map<std::size_t, std::string> replaced;
  std::unordered_map<std::string, std::size_t> appendedByName;
  std::vector<std::pair<std::string, std::string>> appended;
  // existing maps each upper-cased name to its first entry's index, comments and lines without "="
  // included.
  if (found) {
    for (std::size_t i = 0; i < found->Entries.size(); ++i)
      existing.try_emplace(UpperCase(found->Entries[i].Name), i);
  }
  for (const auto& [rawKey, rawValue] : values) {
    const std::string_view key = TrimBlanks(UpToNul(rawKey));
    const std::string assignment = "=" + std::string(TrimBlanks(UpToNul(rawValue)));
    const std::string name = UpperCase(key);
    if (const auto entry = existing.find(name); entry != existing.end()) {
      // existing is filled only for a found section. The entry keeps its own spelling and its line
      // end, but blanks before the name are dropped.
      replaced[entry->second] = std::string(found->Entries[entry->second].Name) + assignment;
    } else if (const auto added = appendedByName.find(name); added != appendedByName.end()) {
      // A key given twice in values keeps the spelling of its first mention and the value of its
      // last: ("a","1") then ("A","2") appends the one line "a=2".
      appended[added->second].second = assignment;
    } else {
      appendedByName.emplace(name, appended.size());
      appended.emplace_back(std::string(key), assignment);
    }
  }
  std::string lines;
  for (const auto& [key, assignment] : appended)
    lines += key + assignment + "\r\n";
  if (!found) {
    if (appended.empty()) return;
    // An empty text, or one ending in CR or LF, needs no break; otherwise CR LF goes first, so the
    // header starts a line of its own.
    const bool endsLine = text_.empty() || text_.ends_with('\r') || text_.ends_with('\n');
    text_ += (endsLine ? "" : "\r\n") + ("[" + std::string(section) + "]\r\n") + lines;
    Parse();
    return;
  }
  std::string text;
  text.reserve(text_.size() + lines.size());
  std::size_t copied = 0;
  for (std::size_t i = 0; i < found->Entries.size(); ++i) {
    const auto line = replaced.find(i);
    if (line == replaced.end()) continue;
    text.append(text_, copied, found->Entries[i].Begin - copied).append(line->second);
    copied = found->Entries[i].End;
  }
  text.append(text_, copied, found->Tail - copied);
  // Added lines go after the section's last non-blank line: when that is "b=2" at the very end
  // with no line end, "\r\nc=3\r\n" follows it.
  if (!lines.empty()) text += (found->TailEndsLine ? "" : "\r\n") + lines;
  text.append(text_, found->Tail);
  text_ = std::move(text);
  // The move discards the old text, so found and every view are stale until Parse runs.
  Parse();
}

std::size_t CopyProfileValue(std::string_view value, std::span<char> buffer) {
  if (buffer.empty()) return 0;
  const bool quoted = IsQuoted(value);
  // Without its opening quote, a quoted value still ends with the closing one.
  const std::string_view text = quoted ? value.substr(1) : value;
  std::size_t count = std::min(text.size(), buffer.size() - 1);
  // "\"abc\"" gives "abc" in 5 bytes but "ab" in 4, though "abc" would fit there; count > 0 keeps
  // an empty count from wrapping.
  if (quoted && buffer.size() >= text.size() && count > 0) --count;
  std::copy_n(text.begin(), count, buffer.begin());
  buffer[count] = '\0';
  return count;
}

std::string_view UnquotedProfileValue(std::string_view value) {
  return IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
}

std::size_t CopyProfileDefault(std::string_view value, std::span<char> buffer) {
  const std::size_t last = value.find_last_not_of(' ');
  // Only spaces count; an all-space value keeps one space and an empty one stays empty: "ab  "
  // gives "ab", and "   " gives " ".
  const std::size_t kept =
      last == std::string_view::npos ? std::min<std::size_t>(value.size(), 1) : last + 1;
  return CopyProfileValue(value.substr(0, kept), buffer);
}

std::size_t CopyProfileList(const std::vector<std::string_view>& names, std::span<char> buffer) {
  std::string packed;
  bool afterEmpty = false;
  for (const std::string_view name : names) {
    if (name.empty()) {
      // {"a", "", "", "b"} packs "a\0\0b\0"; a leading empty name packs nothing.
      if (packed.empty()) break;
      if (afterEmpty) continue;
    }
    packed.append(name).push_back('\0');
    afterEmpty = name.empty();
  }
  if (buffer.empty()) return 0;
  // Fitting needs a spare byte past the final NUL: "ab\0cd\0" fits in 8 bytes and answers 6, while
  // in 7 it is cut and answers 5.
  if (packed.size() + 2 <= buffer.size()) {
    std::copy(packed.begin(), packed.end(), buffer.begin());
    buffer[packed.size()] = '\0';
    return packed.size();
  }
  if (buffer.size() == 1) {
    buffer[0] = '\0';
    return 0;
  }
  std::copy_n(packed.begin(), buffer.size() - 1, buffer.begin());
  buffer[buffer.size() - 2] = '\0';
  return buffer.size() - 2;
}

std::size_t CopyProfileSection(const std::vector<std::string_view>& lines, std::span<char> buffer) {
  std::size_t length = 0;
  for (const std::string_view line : lines)
    length += line.size() + 1;
  const std::size_t count = CopyProfileList(lines, buffer);
  if (buffer.size() < 2) return count;
  if (lines.empty()) {
    buffer[1] = '\0';
  } else if (length + 2 > buffer.size()) {
    buffer.back() = '\0';
  }
  return count;
}

std::vector<TIniKeyValue> IniKeyValues(const std::vector<std::string_view>& lines) {
  // A lookup finds the first line of a name, also one without "=", whose value is the default.
  std::unordered_map<std::string, std::string_view> firstValues;
  std::vector<TIniKeyValue> keys;
  for (const std::string_view line : lines) {
    const std::size_t equals = line.find('=');
    const std::string_view name = line.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
    // try_emplace keeps the first value of each lower-cased name, even from a line without "=":
    // "b" then "B=3" gives B an empty value, and "A=1", "a=2" give both keys "1".
    const std::string_view first = firstValues.try_emplace(LowerCase(name), value).first->second;
    if (equals != std::string_view::npos && !name.empty())
      keys.push_back({std::string(name), std::string(UnquotedProfileValue(first))});
  }
  return keys;
}

}  // namespace qp
