// The engine's own drop-down list: one item per listed language, carrying its language entry.
#include <vector>
#include "components/Verbonix/ValueWalk.h"
#include "components/Verbonix/Verbonix.h"

#include "platform/core/StringList.h"

namespace qp {

// Answers null for an index outside the items and for an item object that the text index no longer
// takes for a live entry of FLanguages, so a stale object pointer is not cast.
TLanguageEntry* TVerbonix::ItemEntry(int index) const {
  if (index < 0 || index >= Items()->Count()) return nullptr;
  return LiveLanguageEntry(Items()->Objects(index));
}

TLanguageEntry* TVerbonix::LiveLanguageEntry(TObject* object) const {
  return FTextIndex.IsLanguageEntry(FLanguages, object) ? static_cast<TLanguageEntry*>(object)
                                                        : nullptr;
}

TLanguageEntry* TVerbonix::SelectedEntry() const {
  return ItemEntry(ItemIndex());
}

std::string TVerbonix::SelectedText() const {
  return ItemIndex() >= 0 ? Items()->Strings(ItemIndex()) : std::string();
}

// The selection is remembered by language number, not by entry or position, because the rebuild
// changes positions. Example: Italian with LanguageNo 3 selected at index 2, with an earlier
// language newly filtered out, is found again by SelectLanguageNo(3) at index 1.
void TVerbonix::RefreshItems(bool translate) {
  const TLanguageEntry* selected = SelectedEntry();
  const std::int32_t number = selected != nullptr ? selected->LanguageNo : -1;
  {
    // The control takes the new items at once, however many languages there are.
    TListUpdates items;
    items.Hold(*Items());
    Items()->Clear();
    for (TLanguageEntry* language : FTextIndex.Languages(FLanguages)) {
      // Languages named in the filter get no item.
      if (FLanguageFilter->IndexOf(language->Value) >= 0) continue;
      const int item = Items()->AddObject(language->Value, language);
      SetItemIcon(item, language->Icon());
    }
    // The engine's own translated properties, its language names among them, come back.
    if (!IsDesigning() && FLanguages.Count() > 0 && translate) {
      ForEachValueOf(number, [&](const TLanguageEntry& entry) {
        if (entry.ComponentName == Name()) ApplyEntry(entry);
      });
    }
  }
  // Clearing first lets the check below tell whether either selection step found an item.
  SetItemIndex(-1);
  if (IsDesigning()) {
    // At design time the first table entry's text is selected by exact match.
    SetItemIndex(Items()->IndexOfExact(FLanguages.Items(0)->Value));
  } else {
    SelectLanguageNo(number);
  }
  // If the remembered number is filtered out or was -1, language number 0 is tried; if that is not
  // listed either, nothing stays selected.
  if (ItemIndex() == -1) SelectLanguageNo(0);
  if (FAdoptOn != nullptr) FillSelector();
  SyncSelector();
}

void TVerbonix::SelectLanguageNo(std::int32_t number) {
  for (int i = 0; i < Items()->Count(); ++i) {
    const TLanguageEntry* entry = ItemEntry(i);
    if (entry != nullptr && entry->LanguageNo == number) {
      SetItemIndex(i);
      return;
    }
  }
}

void TVerbonix::SetLanguageFilter(TStrings* filter) {
  if (filter == nullptr) return;
  // A null filter changes nothing and does not refresh; passing the engine's own filter skips the
  // self-assignment but still refreshes.
  if (filter != FLanguageFilter.get()) FLanguageFilter->Assign(*filter);
  RefreshItems(true);
}

}  // namespace qp
