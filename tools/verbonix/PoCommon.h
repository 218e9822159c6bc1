#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/verbonix/Document.h"
#include "tools/verbonix/StringIndex.h"

namespace qp::verbonix {

// What export and import share: the texts a section offers translators and how a catalogue
// names them.

// One text of a section to translate. The names are those of the document's form and tables,
// valid while it is.
struct TOffer {
  std::string_view ComponentName;
  std::string_view PropertyName;
  std::int32_t SubIndex = -1;
  // The text in the source language; empty when it has none. It is
  // the form's design value or the value of the source language's entry, as long as that entry
  // keeps it.
  std::string_view Source;
  // The component's class, where the form is known; else empty.
  std::string_view ClassName;

  // Component.Property, with "%" and the line or item: the table's name of the target.
  std::string Target() const;
  // Component.Property, with the line or item in brackets: the reference's name of it.
  std::string ReferenceTarget() const;
};

// The texts a section offers, each once, and the names of their targets by the same number.
struct TOffers {
  std::vector<TOffer> Items;
  // The target of each item (TOffer::Target), to find an item by.
  TStringIndex Targets;
};

// Every text a section offers: for the first engine of a form description, the form's texts in
// its order, their source the design value when the source is the base language; then the
// targets of the section's table in table order, their source the source language's value.
// properties, when not empty, names the only properties offered.
TOffers OffersOf(const TDocument& document, std::size_t section, std::int32_t source,
                 const std::vector<std::string>& properties);

// The context of a target in a section: "Section|Component.Property", or the target alone for
// the one table of an INI file.
std::string MessageContext(const TSection& section, std::string_view target);

// The reference of a target: "File.qpf:Component.Property[n]", the file by its name alone, the
// section before the target ("Section|") when the file holds several.
std::string MessageReference(const TDocument& document, const TSection& section,
                             const TOffer& offer);

// The entry of one language for each offer, the last of its target; nullptr where it has none.
std::vector<TLanguageEntry*> EntriesByOffer(TVerbonix& table, std::int32_t language,
                                            const TOffers& offers);

// The names of the languages of the document's sections, for messages: "Deutsch, Englisch".
std::string LanguageList(const TDocument& document);

// Texts with Windows line breaks ("\r\n") as a catalogue holds them ("\n"), and back.
std::string WithLineFeeds(std::string_view text);
std::string WithLineBreaksOf(std::string_view text, std::string_view model);

}  // namespace qp::verbonix
