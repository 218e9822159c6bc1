// Binding the table to the live components of the form, the design values, and following
// components that leave the form or come back.
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "components/Verbonix/Verbonix.h"
#include "platform/core/Rtti.h"
#include "platform/system/Strings.h"
#include "platform/ui/Forms.h"

namespace qp {
namespace {

// The key of a target across languages. Zero bytes, which no name holds, keep the parts apart:
// put together plainly, "Edit1" + "TextHint" would be the same target as "Edit1Text" + "Hint".
std::pmr::string TargetText(const TLanguageEntry& entry, std::pmr::memory_resource* memory) {
  std::pmr::string key(entry.ComponentName, memory);
  key += '\0';
  key += entry.PropertyName;
  key += '\0';
  key += std::to_string(entry.SubIndex);
  return key;
}

}  // namespace

// The components of the form as the entries see them: a component being removed is no longer
// among them, and the ones after it have moved up already.
class TVerbonix::TFormComponents {
 public:
  TFormComponents(const TForm* form, const TComponent* leaving) {
    if (form == nullptr) return;
    for (int i = 0; i < form->ComponentCount(); ++i) {
      TComponent* component = form->Components(i);
      if (component == leaving) continue;
      // The first of equal names wins, as the owner's own search by name does.
      byName_.try_emplace(UpperCase(component->Name()), static_cast<int>(components_.size()));
      components_.push_back(component);
    }
  }

  int Count() const { return static_cast<int>(components_.size()); }
  TComponent* At(int index) const { return components_[static_cast<std::size_t>(index)]; }
  // The index of the component of that name, letter case ignored; -1 when there is none.
  int IndexOf(const std::string& name) const {
    if (name.empty()) return -1;
    const auto found = byName_.find(UpperCase(name));
    return found == byName_.end() ? -1 : found->second;
  }

 private:
  std::vector<TComponent*> components_;
  std::unordered_map<std::string, int> byName_;
};

void TVerbonix::ResolveEntries() {
  ResolveEntries(TFormComponents(FOwnerForm, nullptr));
}

void TVerbonix::ResolveEntries(const TFormComponents& components) {
  FLanguages.Pack();
  bool renamed = false;
  const auto bind = [&renamed](TLanguageEntry& entry, TComponent* component,
                               std::string_view name) {
    entry.SetComponent(component);
    if (entry.ComponentName == name) return;
    entry.ComponentName = name;
    renamed = true;
  };
  for (int i = 0; i < FLanguages.Count(); ++i) {
    TLanguageEntry& entry = *FLanguages.Items(i);
    if (entry.Kind != ekProperty) continue;
    // The code page is the engine's under whatever name it was stored: the texts were read by it
    // and are written by it.
    if (entry.IsCodePage()) {
      entry.SetComponent(this);
      continue;
    }
    if (entry.ComponentIndex == -1 && FOwnerForm != nullptr) {
      bind(entry, FOwnerForm, FOwnerForm->ClassName());
    } else if (entry.ComponentIndex >= 0 && entry.ComponentIndex < components.Count()) {
      TComponent* component = components.At(entry.ComponentIndex);
      bind(entry, component, component->Name());
    } else {
      entry.Kind = ekUnresolved;
      continue;
    }
    if (const TPropInfo* property = GetPropInfo(*entry.Component(), entry.PropertyName)) {
      entry.PropInfo = property;
    } else if (entry.Component() != this) {
      // Only the engine itself has pseudo-properties.
      entry.Kind = ekUnresolved;
    }
  }
  if (renamed) FLanguages.Changed();
}

void TVerbonix::ReindexEntries() {
  ReindexEntries(TFormComponents(FOwnerForm, nullptr));
}

void TVerbonix::ReindexEntries(const TFormComponents& components) {
  const std::string formClass = FOwnerForm != nullptr ? std::string(FOwnerForm->ClassName()) : "";
  for (int i = 0; i < FLanguages.Count(); ++i) {
    TLanguageEntry* entry = FLanguages.Items(i);
    if (entry == nullptr || (entry->Kind != ekProperty && entry->Kind != ekUnresolved)) continue;
    if (entry->IsCodePage()) {
      entry->Kind = ekProperty;
    } else if (const int index = components.IndexOf(entry->ComponentName); index != -1) {
      entry->ComponentIndex = index;
      entry->Kind = ekProperty;
    } else if (!formClass.empty() && entry->ComponentName == formClass) {
      entry->ComponentIndex = -1;
    } else {
      entry->Kind = ekUnresolved;
    }
  }
}

void TVerbonix::RefreshEntries() {
  const TFormComponents components(FOwnerForm, nullptr);
  ReindexEntries(components);
  ResolveEntries(components);
}

void TVerbonix::RebuildBaseEntries() {
  // Design values are made anew; the base language's stored program texts and code page stay, and
  // no other language's code page becomes its own. The keys live in one block of memory for the
  // whole rebuild.
  std::pmr::monotonic_buffer_resource memory;
  std::pmr::unordered_set<std::pmr::string> targets(&memory);
  const int stored = FLanguages.Count();
  for (int i = 0; i < stored; ++i) {
    const TLanguageEntry* entry = FLanguages.Items(i);
    if (entry == nullptr || entry->Kind != ekProperty || entry->LanguageNo != 0) continue;
    if (entry->IsProgramText() || entry->IsCodePage()) {
      targets.insert(TargetText(*entry, &memory));
    } else {
      RemoveEntry(i);
    }
  }
  FLanguages.Pack();
  const int count = FLanguages.Count();
  targets.reserve(static_cast<std::size_t>(count));
  for (int i = 1; i < count; ++i) {
    const TLanguageEntry& entry = *FLanguages.Items(i);
    if (entry.Kind != ekProperty || entry.LanguageNo == 0 || entry.IsCodePage()) continue;
    if (!targets.insert(TargetText(entry, &memory)).second) continue;
    auto design = CopyEntry(entry);
    design->LanguageNo = 0;
    design->Value = ReadEntryValue(entry);
    FLanguages.Add(std::move(design));
  }
}

void TVerbonix::Notification(TComponent* component, TOperation operation) {
  TVComboBox::Notification(component, operation);
  if (component == this || component->Name().empty()) return;
  const bool removed = operation == opRemove && !IsDestroying();
  const bool inserted = operation == opInsert && !IsLoading();
  if (!removed && !inserted) return;
  if (removed && component == FAdoptOn) SetAdoptOn(nullptr);
  bool changed = false;
  for (int i = 1; i < FLanguages.Count(); ++i) {
    TLanguageEntry* entry = FLanguages.Items(i);
    if (entry == nullptr || entry->Kind != (removed ? ekProperty : ekUnresolved) ||
        entry->ComponentName != component->Name()) {
      continue;
    }
    if (removed) {
      entry->Kind = ekUnresolved;
      entry->SetComponent(nullptr);
      entry->PropInfo = nullptr;
    } else {
      entry->Kind = ekProperty;
      entry->ComponentIndex = component->ComponentIndex();
    }
    changed = true;
  }
  if (changed && !FLanguageFile.empty()) SaveToLanguageFile();
  // A removed component is still in the form's list while its removal is announced, and the
  // components after it move up, so the entries of every component are found again by name
  // against the form as it will be.
  if (changed || removed) {
    const TFormComponents components(FOwnerForm, removed ? component : nullptr);
    ReindexEntries(components);
    ResolveEntries(components);
  }
}

}  // namespace qp
