#pragma once

#include <string>
#include <unordered_map>

#include "tools/verbonix/Document.h"

namespace qp::verbonix {

// What catalogues and tables share: a message's context names its section and target.

// The context of an entry's target in a section: "Section|Component.Property", or the target
// alone for the one table of an INI file.
std::string MessageContext(const TSection& section, const TLanguageEntry& entry);

// The entries of one language by target name (TargetName), the last of each target.
std::unordered_map<std::string, TLanguageEntry*> EntriesByTarget(TVerbonix& table,
                                                                 std::int32_t language);

// The names of the languages of the document's sections, for messages: "Deutsch, Englisch".
std::string LanguageList(const TDocument& document);

}  // namespace qp::verbonix
