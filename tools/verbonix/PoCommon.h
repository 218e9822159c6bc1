#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/verbonix/Document.h"

namespace qp::verbonix {

// What export and import share: the texts a section offers translators and how a catalogue
// names them.

// One text of a section to translate. The names are those of the document's form and tables,
// valid while it is.
struct TOffer {
  std::string_view ComponentName;
  std::string_view PropertyName;
  std::int32_t SubIndex = -1;
  // The text in the source language, in the program's code page; empty when it has none.
  std::string Source;
  // The component's class, where the form is known; else empty.
  std::string_view ClassName;

  // Component.Property, with "%" and the line or item: the table's name of the target.
  std::string Target() const;
  // Component.Property, with the line or item in brackets: the reference's name of it.
  std::string ReferenceTarget() const;
};

// Every text a section offers, each once: for the first engine of a form description, the
// form's texts in its order, their source the design value when the source is the base
// language; then the targets of the section's table in table order, their source the source
// language's value. properties, when not empty, names the only properties offered.
std::vector<TOffer> OffersOf(const TDocument& document, std::size_t section, std::int32_t source,
                             const std::vector<std::string>& properties);

// The context of a target in a section: "Section|Component.Property", or the target alone for
// the one table of an INI file.
std::string MessageContext(const TSection& section, const std::string& target);

// The reference of a target: "File.qpf:Component.Property[n]", the file by its name alone, the
// section before the target ("Section|") when the file holds several.
std::string MessageReference(const TDocument& document, const TSection& section,
                             const TOffer& offer);

// The entries of one language by target name (TargetName), the last of each target.
std::unordered_map<std::string, TLanguageEntry*> EntriesByTarget(TVerbonix& table,
                                                                 std::int32_t language);

// The names of the languages of the document's sections, for messages: "Deutsch, Englisch".
std::string LanguageList(const TDocument& document);

// Texts with Windows line breaks ("\r\n") as a catalogue holds them ("\n"), and back.
std::string WithLineFeeds(const std::string& text);
std::string WithLineBreaksOf(const std::string& text, const std::string& model);

}  // namespace qp::verbonix
