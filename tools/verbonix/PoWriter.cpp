// Writing a gettext catalogue as msgcat and msgmerge write it, so that the two diff cleanly.
#include "tools/verbonix/PoCatalogue.h"
#include "tools/verbonix/TextQuoting.h"

namespace qp::verbonix {
namespace {

constexpr int kPageWidth = 79;
// How much text the writer gathers before it hands it on.
constexpr std::size_t kPiece = 1 << 16;

// One character of a string as the file shows it: escaped, with its width in columns and
// whether a line may break before it.
struct TShownCharacter {
  std::string Text;
  int Width = 1;
  bool BreakBefore = false;
};

// text as a catalogue's string holds it, with gettext's own escapes for the control characters
// that have one.
std::string PoEscaped(std::string_view text) {
  std::string escaped;
  std::size_t run = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : '\0';
    const char* own = c == '\a'   ? "\\a"
                      : c == '\b' ? "\\b"
                      : c == '\f' ? "\\f"
                      : c == '\v' ? "\\v"
                                  : nullptr;
    if (own == nullptr && i < text.size()) continue;
    escaped += EscapedText(text.substr(run, i - run), "\\%03o");
    if (own != nullptr) escaped += own;
    run = i + 1;
  }
  return escaped;
}

// East Asian wide characters take two columns, and a line may break on either side of them.
bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The code point of the UTF-8 sequence at position, which it moves past it; a byte that starts
// no sequence stands for itself.
char32_t NextCodePoint(std::string_view text, std::size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  const int length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t c = length == 0 ? lead : lead & (0x3F >> length);
  for (int i = 0; i < length && position < text.size(); ++i) {
    const auto next = static_cast<unsigned char>(text[position]);
    if ((next & 0xC0) != 0x80) break;
    c = (c << 6) | (next & 0x3F);
    ++position;
  }
  return c;
}

bool IsDigit(char32_t c) {
  return c >= '0' && c <= '9';
}

// A hyphen, a slash and the marks that end a sentence let a line end after them.
bool BreaksAfter(char32_t c) {
  return c == '-' || c == '/' || c == '?' || c == '!';
}

// The characters of one line of a string, with the places where the line breaking of Unicode
// text lets a line end: after blanks, after the characters of BreaksAfter that no digit
// follows, and around wide characters.
std::vector<TShownCharacter> ShownCharacters(std::string_view text) {
  std::vector<TShownCharacter> shown;
  char32_t previous = 0;
  for (std::size_t position = 0; position < text.size();) {
    const std::size_t start = position;
    const char32_t c = NextCodePoint(text, position);
    TShownCharacter character;
    character.Text = PoEscaped(text.substr(start, position - start));
    character.Width = IsWide(c) ? 2 : c < 0x80 ? static_cast<int>(character.Text.size()) : 1;
    if (!shown.empty()) {
      character.BreakBefore = (previous == ' ' && c != ' ') ||
                              (BreaksAfter(previous) && c != ' ' && !IsDigit(c)) ||
                              (IsWide(previous) && c != ' ') || (IsWide(c) && previous != ' ');
    }
    shown.push_back(std::move(character));
    previous = c;
  }
  return shown;
}

// The string's lines: broken after each line end, and each part wrapped to width columns.
std::vector<std::string> WrappedLines(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    std::string line;
    int column = 0;
    std::string piece;
    int pieceWidth = 0;
    const auto endPiece = [&] {
      if (!line.empty() && column + pieceWidth > width) {
        lines.push_back(std::move(line));
        line.clear();
        column = 0;
      }
      line += piece;
      column += pieceWidth;
      piece.clear();
      pieceWidth = 0;
    };
    for (TShownCharacter& character : ShownCharacters(text.substr(start, next - start))) {
      if (character.BreakBefore) endPiece();
      piece += character.Text;
      pieceWidth += character.Width;
    }
    endPiece();
    lines.push_back(std::move(line));
    start = next;
  }
  return lines;
}

int Columns(std::string_view text) {
  int columns = 0;
  for (const TShownCharacter& character : ShownCharacters(text))
    columns += character.Width;
  return columns;
}

// keyword and its string, on one line when it fits and holds one line of text; else the keyword
// takes the empty string and the text's lines follow.
void WriteString(std::string& out, std::string_view prefix, std::string_view keyword,
                 std::string_view text) {
  const std::string head = std::string(prefix) + std::string(keyword) + " ";
  const std::size_t lineEnd = text.find('\n');
  const bool oneLine = lineEnd == std::string_view::npos || lineEnd + 1 == text.size();
  if (oneLine && Columns(head) + Columns(text) + 2 <= kPageWidth) {
    out += head + "\"" + PoEscaped(text) + "\"\n";
    return;
  }
  out += head + "\"\"\n";
  for (const std::string& line : WrappedLines(text, kPageWidth - Columns(prefix) - 2))
    out += std::string(prefix) + "\"" + line + "\"\n";
}

void WriteComments(std::string& out, std::string_view mark,
                   const std::vector<std::string>& comments) {
  for (const std::string& comment : comments)
    out += std::string(mark) + (comment.empty() ? "" : " " + comment) + "\n";
}

void WriteReferences(std::string& out, const std::vector<std::string>& references) {
  if (references.empty()) return;
  std::string line = "#:";
  for (const std::string& reference : references) {
    if (line.size() > 2 && Columns(line) + 1 + Columns(reference) > kPageWidth) {
      out += line + "\n";
      line = "#:";
    }
    line += " " + reference;
  }
  out += line + "\n";
}

void WriteFlags(std::string& out, const std::vector<std::string>& flags) {
  if (flags.empty()) return;
  out += "#,";
  for (std::size_t i = 0; i < flags.size(); ++i)
    out += (i == 0 ? " " : ", ") + flags[i];
  out += "\n";
}

void WriteMessage(std::string& out, const TPoMessage& message) {
  WriteComments(out, "#", message.Comments);
  WriteComments(out, "#.", message.ExtractedComments);
  WriteReferences(out, message.References);
  WriteFlags(out, message.Flags);
  const std::string_view previous = message.Obsolete ? "#~| " : "#| ";
  if (message.PreviousContext) WriteString(out, previous, "msgctxt", *message.PreviousContext);
  if (message.PreviousId) WriteString(out, previous, "msgid", *message.PreviousId);
  if (message.PreviousIdPlural)
    WriteString(out, previous, "msgid_plural", *message.PreviousIdPlural);
  const std::string_view prefix = message.Obsolete ? "#~ " : "";
  if (message.Context) WriteString(out, prefix, "msgctxt", *message.Context);
  WriteString(out, prefix, "msgid", message.Id);
  if (message.IdPlural) {
    WriteString(out, prefix, "msgid_plural", *message.IdPlural);
    for (std::size_t i = 0; i < message.Translations.size(); ++i)
      WriteString(out, prefix, "msgstr[" + std::to_string(i) + "]", message.Translations[i]);
  } else {
    WriteString(out, prefix, "msgstr", message.Translation());
  }
}

}  // namespace

void TPoWriter::Write(const TPoMessage& message) {
  if (!first_) text_ += "\n";
  first_ = false;
  WriteMessage(text_, message);
  if (text_.size() >= kPiece) Flush();
}

void TPoWriter::Flush() {
  if (!text_.empty()) sink_(text_);
  text_.clear();
}

std::string WritePoCatalogue(const TPoCatalogue& catalogue) {
  std::string text;
  TPoWriter writer([&](std::string_view piece) { text += piece; });
  for (const TPoMessage& message : catalogue.Messages)
    writer.Write(message);
  writer.Flush();
  return text;
}

std::string PoHeaderText(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string text;
  for (const auto& [name, value] : fields)
    text += name + ": " + value + "\n";
  return text;
}

}  // namespace qp::verbonix
