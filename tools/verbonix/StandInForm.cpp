#include "tools/verbonix/StandInForm.h"

#include <map>
#include <memory>

#include "platform/core/Describe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rtti.h"
#include "platform/system/Strings.h"
#include "tools/verbonix/Engines.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
namespace {

// One description per root class name, living as long as the program, as class descriptions do.
const TClass& StandInClass(const std::string& name) {
  static std::map<std::string, std::unique_ptr<TClass>> classes;
  auto& type = classes[name];
  if (!type) type = std::make_unique<TClass>(Describe<TStandInForm, TForm>(name));
  return *type;
}

}  // namespace

TStandInForm::TStandInForm(const std::string& fileName, const TFormObject& tree)
    : TForm(nullptr), class_(&StandInClass(tree.ClassName)) {
  for (const TFormObject& child : tree.Children)
    AddComponents(fileName, child);
}

// The engines forget their tables first, so that the removal of every other component does not
// walk them.
TStandInForm::~TStandInForm() {
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* engine = dynamic_cast<TVerbonix*>(Components(i))) engine->ClearEntries();
  }
}

void TStandInForm::AddComponents(const std::string& fileName, const TFormObject& object) {
  const TClass* type = FindClass(object.ClassName);
  if (type == nullptr || !type->InheritsFrom(TComponent::ClassInfo()) || !type->CanConstruct()) {
    FailFile(FormPlace(fileName, object.ClassPosition),
             "the class " + object.ClassName + " is not known to verbonix");
  }
  try {
    auto* component = dynamic_cast<TComponent*>(type->Construct(this));
    if (!object.Name.empty()) component->SetName(object.Name);
    byName_.try_emplace(UpperCase(object.Name), component);
  } catch (const Exception& error) {
    FailFile(FormPlace(fileName, object.Position), error.what());
  }
  for (const TFormObject& child : object.Children)
    AddComponents(fileName, child);
}

std::vector<std::pair<const TLanguageEntry*, std::string>> TStandInForm::Unresolved(
    const TVerbonix& table, const std::string& engineName) {
  auto* engine = dynamic_cast<TVerbonix*>(FindComponent(engineName));
  if (engine == nullptr) return {};
  CopyEntries(table, *engine);
  engine->RefreshEntries();
  std::vector<std::pair<const TLanguageEntry*, std::string>> unresolved;
  const TLanguageTable& entries = engine->Languages();
  for (int i = 0; i < entries.Count(); ++i) {
    const TLanguageEntry* entry = entries.Items(i);
    if (entry != nullptr && entry->Kind == ekUnresolved)
      unresolved.emplace_back(entry, Reason(*entry));
  }
  return unresolved;
}

std::string TStandInForm::Reason(const TLanguageEntry& entry) const {
  const bool isForm = entry.ComponentName == ClassName();
  const auto found = byName_.find(UpperCase(entry.ComponentName));
  const TComponent* component = isForm ? this : found != byName_.end() ? found->second : nullptr;
  if (component == nullptr)
    return "the form " + std::string(ClassName()) + " has no component " + entry.ComponentName;
  if (entry.IsProgramText()) return "texts belong to the engine, not to " + entry.ComponentName;
  return std::string(component->ClassName()) + " has no property " + entry.PropertyName;
}

}  // namespace qp::verbonix
