#pragma once

#include <optional>
#include <string>

#include "platform/ui/forms/FormParser.h"
#include "tools/verbonix/CheckReport.h"
#include "tools/verbonix/Document.h"

namespace qp::verbonix {

// The checks of one section's table, each adding what it finds to the report.

// Per language: how many of the targets that any language translates it translates, and the
// ones it misses.
void CheckCoverage(const TVerbonix& table, TCheckReport& report);

// Per language: references to keys without a text in the language, in the values applied in
// it (its own, and the base language's for what it does not translate), and reference cycles.
void CheckReferences(const TVerbonix& table, TCheckReport& report);

// Per language: translations that lack the accelerator mark of the base language's text.
void CheckAcceleratorMarks(const TVerbonix& table, TCheckReport& report);

// The letter that a single ampersand marks; none when the caption has no such ampersand ("&&"
// stands for the character itself).
std::optional<char> AcceleratorOf(const std::string& caption);

// Records that reading merged, in the language they belong to.
void CheckMergedRecords(const std::vector<TMergedRecord>& merged, TCheckReport& report);

// The checks against the form the table belongs to, described by tree; fileName names it in
// messages.

// An entry whose component or property the form lacks: the engine leaves it unresolved.
struct TUnresolvedEntry {
  std::int32_t LanguageNo;
  std::string Target;
  std::string Reason;
};

// The entries of table that the engine named engineName on the form leaves unresolved.
// TFileError when the form holds a class the tool does not know.
std::vector<TUnresolvedEntry> UnresolvedEntries(const TVerbonix& table, const std::string& fileName,
                                                const TFormObject& tree,
                                                const std::string& engineName);

// Per language: menu items of one level whose captions, as the language makes them, share
// their accelerator letter.
void CheckAccelerators(const TVerbonix& table, const TFormObject& tree, TCheckReport& report);

}  // namespace qp::verbonix
