/*
 * Parses gettext catalogue text into a TPoCatalogue and writes headers and messages back in that
 * syntax. TPoReader reads the text line by line, and field_ records which part of the current
 * message a following quoted string extends. A msgctxt, or a msgid without a msgctxt just before
 * it, closes the previous message and opens the next. Finish files a closed message as the header
 * when it has no context and an empty id, otherwise as a message. A fuzzy flag seen in a "#,"
 * comment goes onto the next message started.
 */
#include "tools/verbonix/PoFormat.h"

#include <optional>

#include "tools/verbonix/TextQuoting.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  // A line of blanks alone yields an empty view, which ReadLine skips.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

class TPoReader {
 public:
  TPoReader(const std::string& fileName, std::string_view text)
      : fileName_(fileName), text_(text) {}

  TPoCatalogue Read() {
    for (std::string_view line; NextLine(line);)
      ReadLine(Trimmed(line));
    Finish();
    return std::move(catalogue_);
  }

 private:
  enum class TField { None, Context, Id, Plural, Translation, OtherTranslation };

  [[noreturn]] void Fail(const std::string& cause) const { FailLine(fileName_, line_, cause); }

  bool NextLine(std::string_view& line) {
    if (offset_ >= text_.size()) return false;
    ++line_;
    const std::size_t end = text_.find('\n', offset_);
    // Without a final newline the length is npos, so substr takes the rest of the text.
    line = text_.substr(offset_, end == std::string_view::npos ? end : end - offset_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    offset_ = end == std::string_view::npos ? text_.size() : end + 1;
    // Only the first line may carry this three-byte prefix; it is dropped so the first keyword is
    // still recognised.
    if (line_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    return true;
  }

  void ReadLine(std::string_view line) {
    if (line.empty()) return;
    if (line.front() == '#') {
      ReadComment(line);
    } else if (line.front() == '"') {
      // A continuation string extends whatever field the last keyword opened, so it needs one
      // before it.
      if (field_ == TField::None) Fail("a string without a keyword before it");
      *Target() += ParseString(line);
    } else {
      ReadKeyword(line);
    }
  }

  void ReadComment(std::string_view line) {
    // Each obsolete "#~ msgid" is counted, and clearing fuzzy_ keeps a flag on an obsolete entry
    // from passing to the next live message.
    if (line.starts_with("#~")) {
      const std::string_view rest = Trimmed(line.substr(2));
      if (rest.starts_with("msgid ")) {
        ++catalogue_.Obsolete;
        fuzzy_ = false;
      }
      return;
    }
    if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) fuzzy_ = true;
  }

  void ReadKeyword(std::string_view line) {
    // The keyword ends at a blank or a quote, so msgid"x" reads like msgid "x".
    const std::size_t end = line.find_first_of(" \t\"");
    const std::string_view keyword = line.substr(0, end);
    const std::string_view rest = end == std::string_view::npos ? "" : Trimmed(line.substr(end));
    if (rest.empty() || rest.front() != '"') Fail("a string must follow " + std::string(keyword));
    // A msgid right after msgctxt belongs to the same message and must not start another.
    if (keyword == "msgctxt" || (keyword == "msgid" && field_ != TField::Context)) StartMessage();
    if (keyword == "msgctxt") {
      Expect(TField::None, keyword);
      message_->HasContext = true;
      field_ = TField::Context;
    } else if (keyword == "msgid") {
      Expect(message_->HasContext ? TField::Context : TField::None, keyword);
      field_ = TField::Id;
    } else if (keyword == "msgid_plural") {
      Expect(TField::Id, keyword);
      message_->Plural = true;
      field_ = TField::Plural;
    } else if (keyword == "msgstr") {
      Expect(TField::Id, keyword);
      field_ = TField::Translation;
    } else if (keyword.starts_with("msgstr[")) {
      // msgstr[n] may follow msgid_plural or another msgstr[n]; the enum's order puts both
      // translation fields after Plural.
      if (!message_ || !message_->Plural ||
          (field_ != TField::Plural && field_ < TField::Translation))
        Fail(std::string(keyword) + " without msgid_plural");
      // Only msgstr[0] is kept; later forms are read into ignored_ so their syntax is still
      // checked.
      field_ = keyword == "msgstr[0]" ? TField::Translation : TField::OtherTranslation;
    } else {
      Fail("unknown keyword " + std::string(keyword));
    }
    *Target() += ParseString(rest);
  }

  void Expect(TField previous, std::string_view keyword) {
    if (field_ != previous) Fail("unexpected " + std::string(keyword));
  }

  // Strings of msgid_plural and msgstr[n>0] land in ignored_, which StartMessage clears.
  std::string* Target() {
    switch (field_) {
      case TField::Context:
        return &message_->Context;
      case TField::Id:
        return &message_->Id;
      case TField::Translation:
        return &message_->Translation;
      default:
        return &ignored_;
    }
  }

  void StartMessage() {
    Finish();
    ignored_.clear();
    message_ = TPoMessage{};
    message_->Fuzzy = fuzzy_;
    message_->Line = line_;
    fuzzy_ = false;
    field_ = TField::None;
  }

  void Finish() {
    if (!message_) return;
    // The failure names the message's first line, not the line where the next message began.
    if (field_ < TField::Translation)
      FailLine(fileName_, message_->Line, "a message without msgstr");
    // A second message with no context and an empty id replaces the header taken earlier.
    if (!message_->HasContext && message_->Id.empty()) {
      catalogue_.Header = message_->Translation;
    } else {
      catalogue_.Messages.push_back(std::move(*message_));
    }
    message_.reset();
    field_ = TField::None;
  }

  std::string ParseString(std::string_view text) {
    // The caller has checked the opening quote; a lone quote is too short to also close the
    // string.
    if (text.size() < 2 || text.back() != '"') Fail("a string must end with a quote");
    std::string value;
    const std::string_view inner = text.substr(1, text.size() - 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
      const char c = inner[i];
      if (c == '"') Fail("a quote inside a string must be escaped");
      if (c != '\\') {
        value += c;
        continue;
      }
      // A backslash as the last inner character escapes the closing quote, leaving the string
      // open.
      if (++i == inner.size()) Fail("a string must end with a quote");
      value += Escaped(inner, i);
    }
    return value;
  }

  // The character of the escape whose letter is at i, which it leaves at the escape's last
  // character.
  char Escaped(std::string_view text, std::size_t& i) const {
    switch (text[i]) {
      case 'n':
        return '\n';
      case 't':
        return '\t';
      case 'r':
        return '\r';
      case 'a':
        return '\a';
      case 'b':
        return '\b';
      case 'f':
        return '\f';
      case 'v':
        return '\v';
      case '\\':
      case '"':
      case '\'':
      case '?':
        return text[i];
      case 'x':
        // At most two hex digits are read: "\x41z" gives 0x41 and leaves z as a plain character.
        return Number(text, i, 16, 2);
      default:
        if (text[i] >= '0' && text[i] <= '7') {
          // Stepping back lets Number read the first digit as well: "\101" gives 65.
          --i;
          return Number(text, i, 8, 3);
        }
        Fail(std::string("unknown escape \\") + text[i]);
    }
  }

  char Number(std::string_view text, std::size_t& i, int base, int most) const {
    int value = 0;
    int digits = 0;
    // Each digit read moves i onto it, so i ends on the last digit consumed.
    while (digits < most && i + 1 < text.size()) {
      const char c = text[i + 1];
      int digit = -1;
      if (c >= '0' && c <= '9')
        digit = c - '0';
      else if (c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
      // In base 8 this also rejects 8, 9 and the hex letters.
      if (digit < 0 || digit >= base) break;
      value = value * base + digit;
      ++digits;
      ++i;
    }
    // Three octal digits can exceed a byte: "\777" is 511 and fails.
    if (digits == 0 || value > 255) Fail("a bad number in an escape");
    return static_cast<char>(value);
  }

  // A reference: the reader must not outlive the caller's name, which ReadPoCatalogue ensures by
  // reading within its call.
  const std::string& fileName_;
  std::string_view text_;
  std::size_t offset_ = 0;
  int line_ = 0;
  TPoCatalogue catalogue_;
  std::optional<TPoMessage> message_;
  TField field_ = TField::None;
  bool fuzzy_ = false;
  std::string ignored_;
};

std::string Quoted(std::string_view text) {
  // Bytes that EscapedText escapes by number take three octal digits, a form Escaped reads back.
  return "\"" + EscapedText(text, "\\%03o") + "\"";
}

std::string Keyword(std::string_view keyword, std::string_view text) {
  std::string lines;
  std::size_t start = 0;
  // Each piece keeps its own "\n": "a\nb" becomes "a\n" and "b", written on two lines.
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    lines += Quoted(text.substr(start, next - start)) + "\n";
    start = next;
  }
  // A text of several lines starts with an empty string, so that its lines stand one under
  // another.
  if (lines.empty() || lines.find('\n') + 1 < lines.size())
    return std::string(keyword) + " \"\"\n" + lines;
  return std::string(keyword) + " " + lines;
}

}  // namespace

TPoCatalogue ReadPoCatalogue(const std::string& fileName, std::string_view text) {
  return TPoReader(fileName, text).Read();
}

std::string PoHeaderField(const std::string& header, std::string_view field) {
  std::size_t start = 0;
  while (start < header.size()) {
    // min turns a missing final newline (npos) into the header's end.
    const std::size_t end = std::min(header.find('\n', start), header.size());
    const std::string_view line(header.data() + start, end - start);
    // The colon must follow the name directly, so a search for "Language" does not match
    // "Language-Team".
    if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == ':') {
      return std::string(Trimmed(line.substr(field.size() + 1)));
    }
    start = end + 1;
  }
  return {};
}

std::string WritePoHeader(const std::string& fields) {
  return Keyword("msgid", "") + Keyword("msgstr", fields);
}

std::string WritePoMessage(const std::string& context, const std::string& id,
                           const std::string& translation) {
  // msgctxt is written even when empty, so an empty context reads back as a message with a
  // context, never as the header.
  return Keyword("msgctxt", context) + Keyword("msgid", id) + Keyword("msgstr", translation);
}

}  // namespace qp::verbonix
