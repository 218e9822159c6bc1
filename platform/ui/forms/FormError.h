#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Exceptions.h"

namespace qp {

// A place in a form description: line and column (in characters) from 1, and the byte offset
// from 0.
struct TFormPosition {
  int Line = 1;
  int Column = 1;
  std::size_t Offset = 0;
};

// "MainForm.qpf(12,5)": how messages name a place in a description.
std::string FormPlace(const std::string& description, TFormPosition position);

// A form description that cannot be read, or a component that cannot be written as one. The
// message names the description and the place: "MainForm.qpf(12,5): ...".
class EFormError : public Exception {
 public:
  EFormError(const std::string& description, TFormPosition position, const std::string& text);
  // A writer's error: there is no description yet, so no place to name.
  explicit EFormError(const std::string& text);

  const std::string& Description() const { return description_; }
  // The cause alone, without the place.
  const std::string& Text() const { return text_; }
  // Both 0 for a writer's error.
  int Line() const { return line_; }
  int Column() const { return column_; }

 private:
  std::string description_;
  std::string text_;
  int line_ = 0;
  int column_ = 0;
};

}  // namespace qp
