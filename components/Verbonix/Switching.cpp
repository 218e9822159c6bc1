// The after-load step, the language switch and its passing on to the other forms.
#include <array>
#include <memory_resource>
#include <string_view>
#include <unordered_set>

#include "components/Verbonix/LanguageMessage.h"
#include "components/Verbonix/ValueWalk.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"

namespace qp {
namespace {

// The engine's own editing and information forms: their engines never pass a change on.
constexpr std::array<std::string_view, 4> kSilentFormClasses = {
    "TLangEditorForm", "TAddPropertiesForm", "TCopyFromForm", "TVerAboutBox"};

// What makes two entries the same target: the component, the property and the line, item or
// nested property.
struct TargetKey {
  std::int32_t ComponentIndex;
  std::string PropertyName;
  std::int32_t SubIndex;

  explicit TargetKey(const TLanguageEntry& entry)
      : ComponentIndex(entry.ComponentIndex),
        PropertyName(entry.PropertyName),
        SubIndex(entry.SubIndex) {}
  bool operator==(const TargetKey&) const = default;
};

struct TargetKeyHash {
  std::size_t operator()(const TargetKey& key) const noexcept {
    const std::uint64_t numbers =
        (std::uint64_t{static_cast<std::uint32_t>(key.ComponentIndex)} << 32) |
        static_cast<std::uint32_t>(key.SubIndex);
    return std::hash<std::string>{}(key.PropertyName) * 31 + std::hash<std::uint64_t>{}(numbers);
  }
};

// The first engine of form, or nullptr.
TVerbonix* EngineOf(const TComponent& form) {
  for (int i = 0; i < form.ComponentCount(); ++i) {
    if (auto* engine = dynamic_cast<TVerbonix*>(form.Components(i))) return engine;
  }
  return nullptr;
}

}  // namespace

void TVerbonix::Loaded() {
  TVComboBox::Loaded();
  if (!FLanguageFile.empty()) {
    RefreshItems(false);
    LoadFromLanguageFile();
  } else {
    RefreshEntries();
    RefreshItems(true);
    RebuildBaseEntries();
  }
  if (const TLanguageEntry* first = ItemEntry(0)) FCurrentLanguage = first->Value;
  if (IsDesigning()) return;

  // A form that opens while others are open comes up in their language: the last form of
  // another class decides.
  std::string first;
  const std::string_view ownClass = FOwnerForm != nullptr ? FOwnerForm->ClassName() : "";
  for (int i = 0; i < Application().ComponentCount(); ++i) {
    const auto* form = dynamic_cast<const TForm*>(Application().Components(i));
    if (form == nullptr || form->ClassName() == ownClass) continue;
    const TVerbonix* engine = EngineOf(*form);
    if (engine == nullptr) continue;
    if (const TLanguageEntry* chosen = engine->SelectedEntry()) first = chosen->Value;
  }
  if (first.empty()) first = FDefaultLanguage;
  if (!first.empty()) {
    for (int i = 0; i < Items()->Count(); ++i) {
      const TLanguageEntry* entry = ItemEntry(i);
      if (entry != nullptr && entry->Value == first) {
        SetItemIndex(i);
        break;
      }
    }
  }
  if (ItemIndex() == -1) SetItemIndex(0);
  OnChange(this);
}

bool TVerbonix::SetLanguage(const std::string& requested, bool broadcast) {
  if (IsDesigning() || requested == FCurrentLanguage) return false;
  // The name may belong to an entry that a reload of the language file frees.
  const std::string name = requested;
  if (!FLoadingLanguageFile && !FLanguageFile.empty()) ReloadChangedLanguageFile();
  OnTranslate(this, name);
  const bool successful = ApplyLanguage(name);
  if (FUpdateWindowsINI) WriteIntlSection();
  SelectLanguageNo(FindLanguage(name, true));
  RefreshItems(true);
  if (broadcast) BroadcastLanguage();
  OnTranslated(this, name, successful);
  return successful;
}

bool TVerbonix::ApplyLanguage(const std::string& requested) {
  const std::int32_t number = FindLanguage(requested, true);
  if (IsDesigning() || number == -1) return false;
  if (requested == FCurrentLanguage) return true;
  FCurrentLanguage = requested;
  FShowsDesignValues = number == 0;
  const TCursorScope hourglass(crHourGlass);
  CatchUpWithForm();
  TListUpdates lists;
  bool failed = false;

  // One block of memory for the whole switch instead of one allocation per applied entry.
  std::pmr::monotonic_buffer_resource memory;
  std::pmr::unordered_set<TargetKey, TargetKeyHash> done(&memory);
  if (number != 0) {
    ForEachValueOf(number, [&](const TLanguageEntry& entry) {
      TargetKey key(entry);
      if (ApplyEntryTo(entry, &lists)) {
        done.insert(std::move(key));
      } else {
        failed = true;
      }
    });
  }
  ForEachValueOf(0, [&](const TLanguageEntry& entry) {
    if (!done.contains(TargetKey(entry)) && !ApplyEntryTo(entry, &lists)) failed = true;
  });
  return !failed;
}

void TVerbonix::BroadcastLanguage() {
  if (IsDesigning()) return;
  if (FOwnerForm != nullptr) {
    for (std::string_view silent : kSilentFormClasses) {
      if (FOwnerForm->ClassName() == silent) return;
    }
  }
  const TLanguageEntry* selected = SelectedEntry();
  if (selected == nullptr) return;
  const std::intptr_t name = LanguageMessageParam(selected->Value);
  for (int i = 0; i < Application().ComponentCount(); ++i) {
    const auto* form = dynamic_cast<const TForm*>(Application().Components(i));
    if (form == nullptr) continue;
    for (int j = 0; j < form->ComponentCount(); ++j) {
      auto* engine = dynamic_cast<TVerbonix*>(form->Components(j));
      if (engine != nullptr && engine != this)
        Windowing().PostTo(engine->Handle(), WM_LANGUAGECHANGE, 0, name);
    }
  }
}

void TVerbonix::WndProc(TMessage& message) {
  if (message.Msg == WM_LANGUAGECHANGE) {
    if (const auto name = LanguageOfMessageParam(message.LParam)) SetLanguage(*name, false);
  }
  TVComboBox::WndProc(message);
  // A designer shows the table as it stands on every repaint.
  if (message.Msg == WM_PAINT && IsDesigning() && !ComponentState().Contains(csReading) &&
      (FOwnerForm == nullptr || !FOwnerForm->ComponentState().Contains(csReading))) {
    RefreshEntries();
    RefreshItems(false);
  }
}

}  // namespace qp
