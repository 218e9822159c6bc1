#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qp::verbonix {

// One message of a gettext catalogue. The texts hold the file's bytes, escapes resolved.
struct TPoMessage {
  bool HasContext = false;
  std::string Context;
  std::string Id;
  bool Plural = false;
  // msgstr, or msgstr[0] of a plural message.
  std::string Translation;
  bool Fuzzy = false;
  // The line of the message's first keyword.
  int Line = 0;
};

struct TPoCatalogue {
  // The header's text (the translation of the message with the empty id and no context).
  std::string Header;
  std::vector<TPoMessage> Messages;
  // Messages kept in the file as "#~" comments.
  int Obsolete = 0;
};

// Parses a catalogue; TFileError naming the file and line of what is not gettext syntax.
TPoCatalogue ReadPoCatalogue(const std::string& fileName, std::string_view text);

// A header field's value ("Content-Type"), empty when the header has none.
std::string PoHeaderField(const std::string& header, std::string_view field);

// The header message: the empty id, translated by the header's fields.
std::string WritePoHeader(const std::string& fields);

// A message as a catalogue holds it, the texts in UTF-8: msgctxt, msgid and msgstr, each a
// quoted string that breaks after every line end of the text.
std::string WritePoMessage(const std::string& context, const std::string& id,
                           const std::string& translation);

}  // namespace qp::verbonix
