// Reading a gettext catalogue as msgfmt reads it.
#include <cstdio>
#include <functional>
#include <tuple>
#include <utility>

#include "tools/verbonix/PoCatalogue.h"
#include "tools/verbonix/StringIndex.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A word of the file for a message: printable ASCII as it is, any other byte as \xNN, so that
// no message carries the file's raw bytes to a terminal.
std::string Shown(std::string_view word) {
  std::string shown;
  for (const char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      shown += escape;
    }
  }
  return shown;
}

// The lines of a catalogue, from blocks of its text as they come, each without its line end.
// The kinds of file that are no catalogue in UTF-8 text are refused on the way.
class TLines {
 public:
  TLines(const std::string& fileName, const std::function<std::string_view()>& nextBlock)
      : fileName_(fileName), nextBlock_(nextBlock) {}

  // False at the end of the text.
  bool Next(std::string_view& line) {
    std::size_t end = buffer_.find('\n', start_);
    while (end == std::string::npos && !ended_) {
      buffer_.erase(0, start_);
      start_ = 0;
      const std::string_view block = nextBlock_();
      ended_ = block.empty();
      if (first_ && !ended_) CheckStart(block);
      buffer_ += block;
      end = buffer_.find('\n');
    }
    if (start_ >= buffer_.size()) return false;
    ++number_;
    const std::size_t next = end == std::string::npos ? buffer_.size() : end + 1;
    line = std::string_view(buffer_).substr(start_, next - start_);
    start_ = next;
    if (line.ends_with('\n')) line.remove_suffix(line.ends_with("\r\n") ? 2 : 1);
    if (line.find('\0') != std::string_view::npos)
      FailLine(fileName_, number_, "a NUL byte: the file is no text in UTF-8");
    if (line.find('\r') != std::string_view::npos)
      FailLine(fileName_, number_,
               "a line ends in a carriage return alone; use LF or CRLF line ends");
    if (line.find_first_not_of(" \t") != std::string_view::npos) sawText_ = true;
    return true;
  }

  int Number() const { return number_; }
  // Whether a line held more than blanks.
  bool SawText() const { return sawText_; }

 private:
  void CheckStart(std::string_view block) {
    first_ = false;
    if (block.starts_with("\xDE\x12\x04\x95") || block.starts_with("\x95\x04\x12\xDE"))
      FailFile(fileName_, "a compiled catalogue (.mo); give the catalogue it was made from (.po)");
    if (block.starts_with("\xFF\xFE") || block.starts_with("\xFE\xFF"))
      FailFile(fileName_, "UTF-16 text; catalogues are read in UTF-8");
    if (block.starts_with(kByteOrderMark)) start_ = kByteOrderMark.size();
  }

  const std::string& fileName_;
  const std::function<std::string_view()>& nextBlock_;
  std::string buffer_;
  std::size_t start_ = 0;
  bool first_ = true;
  bool ended_ = false;
  bool sawText_ = false;
  int number_ = 0;
};

class TPoReader {
 public:
  TPoReader(const std::string& fileName, const std::function<std::string_view()>& nextBlock,
            const std::function<void(TPoMessage&&)>& take)
      : fileName_(fileName), lines_(fileName, nextBlock), take_(take) {}

  void Read() {
    for (std::string_view line; lines_.Next(line);) {
      line_ = lines_.Number();
      ReadLine(Trimmed(line));
    }
    Finish();
    if (!lines_.SawText()) FailFile(fileName_, "empty: a catalogue holds at least its header");
    if (messages_ == 0) FailFile(fileName_, "holds no message");
  }

 private:
  enum class TField { None, Context, Id, Plural, Translation };
  enum class TPrevious { None, Context, Id, Plural };

  [[noreturn]] void Fail(const std::string& cause) const { FailLine(fileName_, line_, cause); }

  static std::string_view AfterMark(std::string_view line, std::size_t mark) {
    return Trimmed(line.substr(mark));
  }

  void ReadLine(std::string_view line) {
    if (line.empty()) return;
    if (line.starts_with("#~|")) return ReadPrevious(AfterMark(line, 3), true);
    if (line.starts_with("#~")) {
      const std::string_view rest = AfterMark(line, 2);
      return rest.empty() ? void() : ReadStringLine(rest, true);
    }
    if (line.front() != '#') return ReadStringLine(line, false);
    if (line.starts_with("#|")) return ReadPrevious(AfterMark(line, 2), false);
    EndTranslatedMessage();
    const std::string_view rest = line.size() > 1 ? line.substr(2) : std::string_view();
    switch (line.size() > 1 ? line[1] : ' ') {
      case '.':
        message_.ExtractedComments.emplace_back(Trimmed(line.substr(2)));
        break;
      case ':':
        for (const std::string_view word : Words(line.substr(2), " \t"))
          message_.References.emplace_back(word);
        break;
      case ',':
        for (const std::string_view flag : Words(line.substr(2), " \t,"))
          message_.Flags.emplace_back(flag);
        break;
      default:
        message_.Comments.emplace_back(line.size() > 1 && line[1] == ' ' ? rest : line.substr(1));
    }
  }

  // The words of text between the separators.
  static std::vector<std::string_view> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
      const std::size_t end = text.find_first_of(separators, start);
      words.push_back(text.substr(start, end - start));
      start = text.find_first_not_of(separators, end);
    }
    return words;
  }

  // The comments and keywords after a finished message's msgstr begin the next one.
  void EndTranslatedMessage() {
    if (field_ == TField::Translation) Finish();
  }

  void ReadPrevious(std::string_view line, bool obsolete) {
    EndTranslatedMessage();
    if (obsolete) MarkObsolete(true);
    if (line.starts_with('"')) {
      if (previous_ == TPrevious::None) Fail("a string without a keyword before it");
      **PreviousTarget() += ParseString(line);
      return;
    }
    const auto [keyword, rest] = SplitKeyword(line);
    if (keyword == "msgctxt") {
      previous_ = TPrevious::Context;
    } else if (keyword == "msgid") {
      previous_ = TPrevious::Id;
    } else if (keyword == "msgid_plural") {
      previous_ = TPrevious::Plural;
    } else {
      Fail("unknown keyword " + Shown(keyword) + " in a previous string (#|)");
    }
    std::optional<std::string>& target = *PreviousTarget();
    if (target) Fail("a second previous " + std::string(keyword));
    target = ParseString(rest);
  }

  std::optional<std::string>* PreviousTarget() {
    switch (previous_) {
      case TPrevious::Context:
        return &message_.PreviousContext;
      case TPrevious::Plural:
        return &message_.PreviousIdPlural;
      default:
        return &message_.PreviousId;
    }
  }

  std::pair<std::string_view, std::string_view> SplitKeyword(std::string_view line) const {
    const std::size_t end = line.find_first_of(" \t\"");
    const std::string_view keyword = line.substr(0, end);
    const std::string_view rest = end == std::string_view::npos ? "" : Trimmed(line.substr(end));
    if (rest.empty() || rest.front() != '"') Fail("a string must follow " + Shown(keyword));
    return {keyword, rest};
  }

  // A message is obsolete in all its keyword lines, or in none.
  void MarkObsolete(bool obsolete) {
    if (started_ && message_.Obsolete != obsolete)
      Fail("a message is obsolete (#~) in some of its lines only");
    message_.Obsolete = obsolete;
  }

  void ReadStringLine(std::string_view line, bool obsolete) {
    if (line.front() == '"') {
      if (field_ == TField::None) Fail("a string without a keyword before it");
      if (message_.Obsolete != obsolete) Fail("a string continues a message of another kind");
      *Target() += ParseString(line);
      return;
    }
    const auto [keyword, rest] = SplitKeyword(line);
    if (keyword == "msgctxt" || keyword == "msgid") EndTranslatedMessage();
    MarkObsolete(obsolete);
    started_ = true;
    previous_ = TPrevious::None;
    if (keyword == "msgctxt") {
      Expect(TField::None, keyword);
      message_.Context.emplace();
      message_.Lines.Context = line_;
      field_ = TField::Context;
    } else if (keyword == "msgid") {
      if (field_ != TField::None && field_ != TField::Context) Expect(TField::None, keyword);
      message_.Lines.Id = line_;
      field_ = TField::Id;
    } else if (keyword == "msgid_plural") {
      Expect(TField::Id, keyword);
      message_.IdPlural.emplace();
      field_ = TField::Plural;
    } else if (keyword == "msgstr") {
      if (message_.IdPlural) Fail("msgstr of a plural message; it takes msgstr[0], msgstr[1], ...");
      Expect(TField::Id, keyword);
      StartTranslation();
    } else if (keyword.starts_with("msgstr[")) {
      if (!message_.IdPlural) Fail(Shown(keyword) + " without msgid_plural");
      if (keyword != "msgstr[" + std::to_string(message_.Translations.size()) + "]")
        Fail(Shown(keyword) + " out of order");
      if (field_ != TField::Plural) Expect(TField::Translation, keyword);
      StartTranslation();
    } else {
      Fail("unknown keyword " + Shown(keyword));
    }
    *Target() += ParseString(rest);
  }

  void StartTranslation() {
    if (message_.Translations.empty()) message_.Lines.Translation = line_;
    message_.Translations.emplace_back();
    field_ = TField::Translation;
  }

  void Expect(TField previous, std::string_view keyword) const {
    if (field_ != previous) Fail("unexpected " + Shown(keyword));
  }

  std::string* Target() {
    switch (field_) {
      case TField::Context:
        return &*message_.Context;
      case TField::Plural:
        return &*message_.IdPlural;
      case TField::Translation:
        return &message_.Translations.back();
      default:
        return &message_.Id;
    }
  }

  void Finish() {
    if (!started_) return;
    const int first = message_.Lines.Context != 0 ? message_.Lines.Context : message_.Lines.Id;
    if (field_ != TField::Translation) FailLine(fileName_, first, "a message without msgstr");
    if (!message_.Obsolete) {
      key_.assign(message_.Context ? std::string_view(*message_.Context) : std::string_view());
      key_ += message_.Context ? '\4' : '\5';
      key_ += message_.Id;
      const auto [number, isNew] = defined_.Add(key_);
      if (!isNew) {
        FailLine(
            fileName_, first,
            std::string(message_.IsHeader() ? "a second header" : "the message is defined twice") +
                "; the first is at " + fileName_ + ":" + std::to_string(firstLines_[number]));
      }
      firstLines_.push_back(first);
    }
    ++messages_;
    take_(std::move(message_));
    message_ = TPoMessage{};
    started_ = false;
    field_ = TField::None;
    previous_ = TPrevious::None;
  }

  // The strings of a line, joined: one or more, each in quotes, blanks between them.
  std::string ParseString(std::string_view text) const {
    std::string value;
    while (!text.empty()) {
      if (text.front() != '"') Fail("a string must begin with a quote");
      std::size_t i = 1;
      for (; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] != '\\') {
          value += text[i];
        } else if (++i < text.size()) {
          value += Escaped(text, i);
        }
      }
      if (i >= text.size()) Fail("a string must end with a quote");
      text = Trimmed(text.substr(i + 1));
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
        return text[i];
      case 'x':
        return Number(text, i, 16, 2);
      default:
        if (text[i] >= '0' && text[i] <= '7') {
          --i;
          return Number(text, i, 8, 3);
        }
        Fail("unknown escape \\" + Shown(text.substr(i, 1)));
    }
  }

  char Number(std::string_view text, std::size_t& i, int base, int most) const {
    int value = 0;
    int digits = 0;
    while (digits < most && i + 1 < text.size()) {
      const char c = text[i + 1];
      int digit = -1;
      if (c >= '0' && c <= '9')
        digit = c - '0';
      else if (c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
      if (digit < 0 || digit >= base) break;
      value = value * base + digit;
      ++digits;
      ++i;
    }
    if (digits == 0 || value > 255) Fail("a bad number in an escape");
    return static_cast<char>(value);
  }

  const std::string& fileName_;
  TLines lines_;
  int line_ = 0;
  const std::function<void(TPoMessage&&)>& take_;
  int messages_ = 0;
  TPoMessage message_;
  // Whether message_ has a keyword line yet; before it, it holds only comments.
  bool started_ = false;
  TField field_ = TField::None;
  TPrevious previous_ = TPrevious::None;
  // Every message defined, by context and id, and its first line by the same number.
  TStringIndex defined_;
  std::vector<int> firstLines_;
  // Room for the key of each message in turn.
  std::string key_;
};

}  // namespace

bool TPoMessage::HasFlag(std::string_view flag) const {
  for (const std::string& own : Flags) {
    if (own == flag) return true;
  }
  return false;
}

const std::string& TPoMessage::Translation() const {
  static const std::string none;
  return Translations.empty() ? none : Translations.front();
}

bool TPoMessage::operator==(const TPoMessage& other) const {
  const auto said = [](const TPoMessage& m) {
    return std::tie(m.Comments, m.ExtractedComments, m.References, m.Flags, m.PreviousContext,
                    m.PreviousId, m.PreviousIdPlural, m.Context, m.Id, m.IdPlural, m.Translations,
                    m.Obsolete);
  };
  return said(*this) == said(other);
}

const TPoMessage* TPoCatalogue::Header() const {
  for (const TPoMessage& message : Messages) {
    if (message.IsHeader()) return &message;
  }
  return nullptr;
}

std::string TPoCatalogue::HeaderField(std::string_view field) const {
  const TPoMessage* header = Header();
  if (header == nullptr) return {};
  const std::string& text = header->Translation();
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line(text.data() + start, end - start);
    if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == ':')
      return std::string(Trimmed(line.substr(field.size() + 1)));
    start = end + 1;
  }
  return {};
}

void ReadPoMessages(const std::string& fileName, const std::function<std::string_view()>& nextBlock,
                    const std::function<void(TPoMessage&&)>& take) {
  TPoReader(fileName, nextBlock, take).Read();
}

TPoCatalogue ReadPoCatalogue(const std::string& fileName, std::string_view text) {
  TPoCatalogue catalogue;
  bool given = false;
  ReadPoMessages(
      fileName, [&] { return std::exchange(given, true) ? std::string_view() : text; },
      [&](TPoMessage&& message) { catalogue.Messages.push_back(std::move(message)); });
  return catalogue;
}

}  // namespace qp::verbonix
