#pragma once

#include <functional>

#include "platform/core/StringList.h"
#include "platform/ui/ws/Windowing.h"

namespace qp {

// The items of a list control: a string list whose every change the control mirrors into its
// window, if it has one.
class TControlStrings : public TStringList {
 public:
  explicit TControlStrings(std::function<void()> changed) : changed_(std::move(changed)) {}

  // Makes the lines of a list window these strings, with line selected chosen (-1 for none).
  void ShowIn(TWindowHandle window, std::int32_t selected) const {
    Windowing().ClearLines(window);
    for (int i = 0; i < Count(); ++i)
      Windowing().AddLine(window, Strings(i));
    Windowing().SelectLine(window, selected);
  }

 protected:
  void Changed() override {
    TStringList::Changed();
    if (UpdateCount() == 0) changed_();
  }

 private:
  std::function<void()> changed_;
};

}  // namespace qp
