#include "platform/ui/forms/FormError.h"

namespace qp {

std::string FormPlace(const std::string& description, TFormPosition position) {
  return description + "(" + std::to_string(position.Line) + "," + std::to_string(position.Column) +
         ")";
}

EFormError::EFormError(const std::string& description, TFormPosition position,
                       const std::string& text)
    : Exception(FormPlace(description, position) + ": " + text),
      description_(description),
      text_(text),
      line_(position.Line),
      column_(position.Column) {}

EFormError::EFormError(const std::string& text) : Exception(text), text_(text) {}

}  // namespace qp
