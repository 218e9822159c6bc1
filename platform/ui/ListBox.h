#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/ControlStrings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/LineChoice.h"

namespace qp {

// A list of text lines on the system's list box, one of which the user may select. Items and
// selection live in the control; a window, when there is one, mirrors them.
class TListBox : public TWinControl, public TLineChoice {
 public:
  explicit TListBox(TComponent* owner);
  ~TListBox() override;

  static const TClass& ClassInfo();
  const TClass& ClassType() const override { return ClassInfo(); }
  TStrings* ChoiceLines() const override { return Items(); }
  std::int32_t ChosenLine() const override { return ItemIndex(); }
  void ChooseLine(std::int32_t index) override { SetItemIndex(index); }

  TStrings* Items() const { return items_.get(); }
  // Copies items into the list box's own; nullptr changes nothing.
  void SetItems(TStrings* items);
  // -1 when no line is selected; an index out of range selects none. Setting it raises nothing;
  // OnClick reports the user's choice.
  std::int32_t ItemIndex() const { return itemIndex_; }
  void SetItemIndex(std::int32_t index);
  bool Sorted() const { return sorted_; }
  // A change creates the window anew.
  void SetSorted(bool sorted);

  void WndProc(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

 private:
  // The user selected a line: read it back from the window.
  void SelectionChanged();
  void ItemsChanged();
  void PushItems();

  std::unique_ptr<TControlStrings> items_;
  std::int32_t itemIndex_ = -1;
  bool sorted_ = false;
};

// The notification of a list box window whose line the user chose.
constexpr std::uint32_t LBN_SELCHANGE = 1;

}  // namespace qp
