#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qp::verbonix {

// Where a message's strings stand in the file it was read from; 0 for a message that was made,
// not read. Lines are not part of what a message says, so equality ignores them.
struct TPoLines {
  int Context = 0;
  int Id = 0;
  int Translation = 0;
};

// One message of a gettext catalogue, with everything a catalogue says about it. The texts hold
// the file's bytes, escapes resolved.
struct TPoMessage {
  // "# " lines, the translator's own.
  std::vector<std::string> Comments;
  // "#." lines, for the translator.
  std::vector<std::string> ExtractedComments;
  // "#:" references, one word each.
  std::vector<std::string> References;
  // "#," flags: "fuzzy", "c-format".
  std::vector<std::string> Flags;
  // "#|" lines: what msgmerge found the message's source to be before it changed.
  std::optional<std::string> PreviousContext;
  std::optional<std::string> PreviousId;
  std::optional<std::string> PreviousIdPlural;
  std::optional<std::string> Context;
  std::string Id;
  std::optional<std::string> IdPlural;
  // msgstr, or msgstr[0], msgstr[1], ... of a plural message.
  std::vector<std::string> Translations;
  // Kept in the file as "#~" lines.
  bool Obsolete = false;
  TPoLines Lines;

  // The message that holds the header's fields: the empty id, without context.
  bool IsHeader() const { return !Obsolete && !Context && Id.empty(); }
  bool HasFlag(std::string_view flag) const;
  // msgstr, or msgstr[0]; empty when there is none.
  const std::string& Translation() const;

  bool operator==(const TPoMessage& other) const;
};

struct TPoCatalogue {
  // In file order, the header and the obsolete messages among them.
  std::vector<TPoMessage> Messages;

  // nullptr when the catalogue has no header.
  const TPoMessage* Header() const;
  // A header field's value ("Content-Type"), empty when the header has none.
  std::string HeaderField(std::string_view field) const;

  bool operator==(const TPoCatalogue&) const = default;
};

// Reads a catalogue as msgfmt does and refuses what it refuses, with TFileError naming the file,
// the line and the reason: what is not gettext syntax, a message defined twice (naming both
// lines), a second header, a file without messages, lines ended by a carriage return alone, a
// compiled catalogue and UTF-16 text. Reasons never echo the file's bytes.
TPoCatalogue ReadPoCatalogue(const std::string& fileName, std::string_view text);

// The same for a catalogue too large to hold whole: its text comes from nextBlock, a block at a
// time until the empty one, and each message goes to take as soon as it is read. Messages
// before an error have been taken.
void ReadPoMessages(const std::string& fileName, const std::function<std::string_view()>& nextBlock,
                    const std::function<void(TPoMessage&&)>& take);

// The catalogue as msgcat writes it: comments, flags and previous strings before each message,
// messages apart by a blank line, strings broken after each line end and wrapped at 79 columns.
std::string WritePoCatalogue(const TPoCatalogue& catalogue);

// Writes a catalogue message by message, as WritePoCatalogue does, handing its text to sink in
// pieces of some thousand bytes, so that a large catalogue is never held whole. Flush hands on
// the rest.
class TPoWriter {
 public:
  explicit TPoWriter(std::function<void(std::string_view)> sink) : sink_(std::move(sink)) {}

  void Write(const TPoMessage& message);
  void Flush();

 private:
  std::function<void(std::string_view)> sink_;
  std::string text_;
  bool first_ = true;
};

// The header's text from its fields, "Name: value" each.
std::string PoHeaderText(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace qp::verbonix
