#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Object.h"
#include "platform/ui/Icon.h"

namespace qp {

class TComponent;
class TPropInfo;

// The engine's pseudo-property that names the code page a language's texts are stored in
// (StoredTexts.h).
inline constexpr std::string_view kCodePageProperty = "CodePage";

// Stored as one byte; a stored table may carry any byte value here.
enum class TEntryKind : std::uint8_t { ekLanguage = 0, ekProperty = 1, ekUnresolved = 2 };
using enum TEntryKind;

// One record of the language table: a language (number, name in Value, icon) or one value of
// one component property in one language. Entries are never copied or moved: list items carry
// them in their object slots.
class TLanguageEntry : public TObject {
 public:
  explicit TLanguageEntry(TEntryKind kind) : Kind(kind) {}

  static const TClass& ClassInfo();
  const TClass& ClassType() const override { return ClassInfo(); }

  TEntryKind Kind;
  std::int32_t LanguageNo = -1;
  std::string ComponentName;
  // -1 stands for the form itself.
  std::int32_t ComponentIndex = -1;

  // A property entry refers to its component without owning it; a language entry owns its
  // icon. The slot holds one or the other, so reading the role it does not hold gives nullptr.
  TComponent* Component() const;
  void SetComponent(TComponent* component);
  TIcon* Icon() const;
  void SetIcon(std::unique_ptr<TIcon> icon);

  std::string PropertyName;
  const TPropInfo* PropInfo = nullptr;
  // -1 for the property itself, else a line, item or nested property of it.
  std::int32_t SubIndex = -1;
  // A property entry's value, or a language entry's name.
  std::string Value;

  // Whether the entry holds a program text, kept under "#" and its key, rather than a value.
  bool IsProgramText() const { return !PropertyName.empty() && PropertyName.front() == '#'; }
  // Whether the entry names its language's code page: a value the form does not show, which the
  // base language keeps as stored.
  bool IsCodePage() const { return PropertyName == kCodePageProperty; }

 private:
  std::variant<TComponent*, std::unique_ptr<TIcon>> target_;
};

// What a property entry translates: "Component.Property", with "%" and the sub-index for a line,
// item or nested property; an INI language file's key.
std::string TargetName(const TLanguageEntry& entry);

}  // namespace qp
