#pragma once

#include <cstdint>

namespace qp {

class TStrings;

// A control that lists lines of which the user chooses one: a tab set, list box, combo box or
// radio group. Code that fills or follows any such control reaches it through this, so that a
// program carries only the kinds of control its forms use.
class TLineChoice {
 public:
  virtual TStrings* ChoiceLines() const = 0;
  // The chosen line, or -1 for none.
  virtual std::int32_t ChosenLine() const = 0;
  virtual void ChooseLine(std::int32_t index) = 0;

 protected:
  ~TLineChoice() = default;
};

}  // namespace qp
