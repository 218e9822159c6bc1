#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/StringList.h"
#include "platform/ui/ControlStrings.h"
#include "platform/ui/Controls.h"

namespace qp {

// The page names of a tabbed notebook, one line per page; the notebook follows every change. A
// class of its own, since the language engine tells page lists by their class name.
class TTabPageAccess final : public TControlStrings {
 public:
  using TControlStrings::TControlStrings;

  static const TClass& ClassInfo();
  const TClass& ClassType() const override { return ClassInfo(); }
};

// A notebook of pages, one tab for each line of Pages; PageIndex is the page shown.
class TTabbedNotebook : public TWinControl {
 public:
  explicit TTabbedNotebook(TComponent* owner);
  ~TTabbedNotebook() override;

  static const TClass& ClassInfo();
  const TClass& ClassType() const override { return ClassInfo(); }

  TStrings* Pages() const { return pages_.get(); }
  // Copies pages into the notebook's own; nullptr changes nothing.
  void SetPages(TStrings* pages);
  // The page shown, from 0 to the last page; an index of no page changes nothing. While the
  // notebook's form is read the index is kept as read until Loaded, since Pages may follow it.
  // Loaded takes an index of no page as 0. When pages are deleted the index moves to the last page
  // left, or 0 when none is left.
  std::int32_t PageIndex() const { return pageIndex_; }
  void SetPageIndex(std::int32_t index);

  void Loaded() override;

 private:
  void PagesChanged();

  std::unique_ptr<TTabPageAccess> pages_;
  std::int32_t pageIndex_ = 0;
};

}  // namespace qp
