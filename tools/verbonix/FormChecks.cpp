// The checks against the form a table belongs to: binding and accelerators.
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "platform/system/Strings.h"
#include "platform/ui/Menus.h"
#include "tools/verbonix/Checks.h"
#include "tools/verbonix/FormDocument.h"
#include "tools/verbonix/ReferenceScan.h"
#include "tools/verbonix/StandInForm.h"
#include "tools/verbonix/Table.h"

namespace qp::verbonix {
namespace {

constexpr std::string_view kCaption = "Caption";

bool IsMenuItem(const TFormObject& object) {
  return SameText(object.ClassName, TMenuItem::ClassInfo().ClassName());
}

// The items of each menu level: the menu items among the children of one object.
void CollectMenuLevels(const TFormObject& object,
                       std::vector<std::vector<const TFormObject*>>& levels) {
  std::vector<const TFormObject*> items;
  for (const TFormObject& child : object.Children) {
    if (IsMenuItem(child)) items.push_back(&child);
    CollectMenuLevels(child, levels);
  }
  if (items.size() > 1) levels.push_back(std::move(items));
}

// The captions that a language's entries give the items, by name in capitals: the last entry
// applied wins.
std::unordered_map<std::string, std::string> CaptionsOf(
    const TVerbonix& table, std::int32_t language, const std::unordered_set<std::string>& items) {
  std::unordered_map<std::string, std::string> captions;
  for (const TLanguageEntry* entry : EntriesOf(table, language)) {
    if (entry->SubIndex != -1 || !SameText(entry->PropertyName, kCaption)) continue;
    if (std::string name = UpperCase(entry->ComponentName); items.contains(name))
      captions[std::move(name)] = entry->Value;
  }
  return captions;
}

std::string DesignCaption(const TFormObject& item) {
  const TFormProperty* caption = FindFormProperty(item, kCaption);
  return caption != nullptr && caption->Value.Kind == TFormValueKind::String ? caption->Value.Text
                                                                             : std::string();
}

}  // namespace

std::vector<TUnresolvedEntry> UnresolvedEntries(const TVerbonix& table, const std::string& fileName,
                                                const TFormObject& tree,
                                                const std::string& engineName) {
  TStandInForm form(fileName, tree);
  std::vector<TUnresolvedEntry> unresolved;
  for (const auto& [entry, reason] : form.Unresolved(table, engineName))
    unresolved.push_back({entry->LanguageNo, TargetName(*entry), reason});
  return unresolved;
}

void CheckAccelerators(const TVerbonix& table, const TFormObject& tree, TCheckReport& report) {
  std::vector<std::vector<const TFormObject*>> levels;
  CollectMenuLevels(tree, levels);
  if (levels.empty()) return;
  std::unordered_set<std::string> items;
  for (const auto& level : levels) {
    for (const TFormObject* item : level)
      items.insert(UpperCase(item->Name));
  }
  const auto base = CaptionsOf(table, 0, items);
  for (std::int32_t language : LanguageNumbersOf(table)) {
    const auto own = CaptionsOf(table, language, items);
    TReferenceScan scan(table, language);
    for (const std::vector<const TFormObject*>& level : levels) {
      std::map<std::string, std::vector<std::string>> byLetter;
      for (const TFormObject* item : level) {
        const std::string key = UpperCase(item->Name);
        std::string caption = DesignCaption(*item);
        if (const auto found = own.find(key); !item->Name.empty() && found != own.end()) {
          caption = found->second;
        } else if (const auto design = base.find(key);
                   !item->Name.empty() && design != base.end()) {
          caption = design->second;
        }
        caption = scan.Expand(caption, item->Name + ".Caption");
        if (const auto letter = AcceleratorOf(caption)) {
          const std::string name = item->Name.empty() ? "an unnamed item" : item->Name;
          byLetter[AnsiUpperCase(std::string(1, *letter))].push_back(name + " \"" + caption + "\"");
        }
      }
      for (const auto& [letter, items] : byLetter) {
        if (items.size() < 2) continue;
        std::string list;
        for (const std::string& item : items)
          list += (list.empty() ? "" : ", ") + item;
        report.AddProblem(language, "accelerator " + letter + " is used by " + list);
      }
    }
  }
}

}  // namespace qp::verbonix
