/*
 * Gives TLanguageEntry its class information and accessors for its one target slot, a variant
 * holding either a component pointer or an owned icon.
 */
#include "components/Verbonix/LanguageEntry.h"

#include "platform/core/Describe.h"

namespace qp {

const TClass& TLanguageEntry::ClassInfo() {
  static const TClass info{Describe<TLanguageEntry, TObject>("TLanguageEntry")};
  return info;
}

TComponent* TLanguageEntry::Component() const {
  auto* const* component = std::get_if<TComponent*>(&target_);
  return component != nullptr ? *component : nullptr;
}

// Assigning either role replaces the other, so setting a component destroys an owned icon.
void TLanguageEntry::SetComponent(TComponent* component) {
  target_ = component;
}

TIcon* TLanguageEntry::Icon() const {
  const auto* icon = std::get_if<std::unique_ptr<TIcon>>(&target_);
  return icon != nullptr ? icon->get() : nullptr;
}

void TLanguageEntry::SetIcon(std::unique_ptr<TIcon> icon) {
  target_ = std::move(icon);
}

std::string TargetName(const TLanguageEntry& entry) {
  std::string name = entry.ComponentName + "." + entry.PropertyName;
  // Edit1, Lines and sub-index 2 give Edit1.Lines%2; sub-index -1 gives Edit1.Lines.
  if (entry.SubIndex >= 0) name += "%" + std::to_string(entry.SubIndex);
  return name;
}

}  // namespace qp
