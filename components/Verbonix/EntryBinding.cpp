// Binding the table to the live components of the form, the design values, and following
// components that leave the form or come back.
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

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

// The components of the form, found by name.
class TVerbonix::TFormComponents {
 public:
  explicit TFormComponents(const TForm* form) : form_(form) {
    for (int i = 0; i < Count(); ++i) {
      // The first of equal names wins, as the owner's own search by name does.
      byName_.try_emplace(UpperCase(At(i)->Name()), i);
    }
  }

  int Count() const { return form_ != nullptr ? form_->ComponentCount() : 0; }
  TComponent* At(int index) const { return form_->Components(index); }
  // The index of the component of that name, letter case ignored; -1 when there is none.
  int IndexOf(const std::string& name) const {
    if (name.empty()) return -1;
    const auto found = byName_.find(UpperCase(name));
    return found == byName_.end() ? -1 : found->second;
  }

 private:
  const TForm* form_;
  std::unordered_map<std::string, int> byName_;
};

void TVerbonix::ResolveEntries() {
  const TFormComponents components(FOwnerForm);
  // The indexes are out of date while components that left the form are not accounted for.
  if (FEntriesMoved) ReindexEntries(components);
  ResolveEntries(components);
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
  ReindexEntries(TFormComponents(FOwnerForm));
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
      // The component it was bound to may be gone.
      entry->Kind = ekUnresolved;
      entry->SetComponent(nullptr);
      entry->PropInfo = nullptr;
    }
  }
  FEntriesMoved = false;
}

void TVerbonix::RefreshEntries() {
  const TFormComponents components(FOwnerForm);
  ReindexEntries(components);
  ResolveEntries(components);
}

void TVerbonix::CatchUpWithForm() {
  if (FEntriesMoved) RefreshEntries();
}

void TVerbonix::RebuildBaseEntries() {
  CatchUpWithForm();
  // Design values are made anew; the base language's stored program texts and code page stay, and
  // no other language's code page becomes its own. The keys live in one block of memory for the
  // whole rebuild.
  const bool fromForm = FShowsDesignValues;
  std::pmr::monotonic_buffer_resource memory;
  std::pmr::unordered_set<std::pmr::string> targets(&memory);
  const int stored = FLanguages.Count();
  for (int i = 0; i < stored; ++i) {
    const TLanguageEntry* entry = FLanguages.Items(i);
    if (entry == nullptr || entry->Kind != ekProperty || entry->LanguageNo != 0) continue;
    if (entry->IsProgramText() || entry->IsCodePage() || !fromForm) {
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
  if (operation == opRemove) AdoptedRemoved(component);
  if (operation == opRemove ? IsDestroying() : IsLoading()) return;
  // Told of a move of its own, or of its owner when that is no form, the engine follows to the
  // form it is on now.
  if (component == this || (component == Owner() && component != FOwnerForm)) {
    OwnerChanged(operation);
    return;
  }
  // Components of other owners, such as a control of another form that the engine adopted, have
  // no entries here even when their names match.
  if (component->Name().empty() || component->Owner() != FOwnerForm) return;
  if (operation == opRemove) {
    ComponentRemoved(*component);
  } else {
    ComponentInserted(*component);
  }
}

// Only the entries of the component change now: the component is still among the form's, and
// the indexes of the ones after it are brought up to date when the entries are next used.
void TVerbonix::ComponentRemoved(const TComponent& component) {
  const int index = component.ComponentIndex();
  bool changed = false;
  for (TLanguageEntry* entry : FTextIndex.EntriesOfComponent(FLanguages, component.Name())) {
    if (entry->ComponentName != component.Name()) continue;
    if (entry->Kind == ekProperty) {
      entry->Kind = ekUnresolved;
      changed = true;
    }
    entry->ComponentIndex = index;
    entry->SetComponent(nullptr);
    entry->PropInfo = nullptr;
  }
  FEntriesMoved = true;
  if (changed && IsDesigning() && !FLanguageFile.empty()) SaveToLanguageFile();
}

void TVerbonix::ComponentInserted(const TComponent& component) {
  const int index = component.ComponentIndex();
  bool changed = false;
  for (TLanguageEntry* entry : FTextIndex.EntriesOfComponent(FLanguages, component.Name())) {
    if (entry->Kind != ekUnresolved || entry->ComponentName != component.Name()) continue;
    entry->Kind = ekProperty;
    entry->ComponentIndex = index;
    changed = true;
  }
  if (!changed) return;
  if (IsDesigning() && !FLanguageFile.empty()) SaveToLanguageFile();
  RefreshEntries();
}

void TVerbonix::OwnerChanged(TOperation operation) {
  // A component is told of its removal while its owner still holds it.
  FOwnerForm = operation == opRemove ? nullptr : FormOf(Owner());
  RefreshEntries();
}

}  // namespace qp
