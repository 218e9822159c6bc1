#include "platform/ui/TabbedNotebook.h"

#include <algorithm>

#include "platform/core/Describe.h"

namespace qp {

const TClass& TTabPageAccess::ClassInfo() {
  static const TClass info{Describe<TTabPageAccess, TStringList>("TTabPageAccess")};
  return info;
}

const TClass& TTabbedNotebook::ClassInfo() {
  static const TClass info{
      Describe<TTabbedNotebook, TWinControl>("TTabbedNotebook")
          .Property("Pages", &TTabbedNotebook::Pages, &TTabbedNotebook::SetPages)
          .Property("PageIndex", &TTabbedNotebook::PageIndex, &TTabbedNotebook::SetPageIndex)
          .Default(0)};
  return info;
}

TTabbedNotebook::TTabbedNotebook(TComponent* owner)
    : TWinControl(owner), pages_(std::make_unique<TTabPageAccess>([this] { PagesChanged(); })) {
  SetBounds(0, 0, 300, 250);
}

TTabbedNotebook::~TTabbedNotebook() = default;

void TTabbedNotebook::SetPages(TStrings* pages) {
  if (pages != nullptr && pages != pages_.get()) pages_->Assign(*pages);
}

void TTabbedNotebook::SetPageIndex(std::int32_t index) {
  if (IsLoading()) {
    pageIndex_ = index;
    return;
  }
  if (index < 0 || index >= pages_->Count() || index == pageIndex_) return;
  pageIndex_ = index;
  Invalidate();
}

void TTabbedNotebook::Loaded() {
  TWinControl::Loaded();
  if (pageIndex_ < 0 || pageIndex_ >= pages_->Count()) pageIndex_ = 0;
  Invalidate();
}

void TTabbedNotebook::PagesChanged() {
  if (!IsLoading()) pageIndex_ = std::clamp(pageIndex_, 0, std::max(pages_->Count() - 1, 0));
  Invalidate();
}

}  // namespace qp
