#include "tests/components/Verbonix/EngineTest.h"

#include <algorithm>

#include "platform/backends/headless/Dialogs.h"
#include "platform/backends/headless/Menus.h"
#include "platform/backends/headless/Windowing.h"
#include "platform/core/Class.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StandardControls.h"
#include "platform/ui/forms/FormReader.h"

namespace qp {

void EngineTest::SetUp() {
  HeadlessWindowing().Reset();
  HeadlessMenuService().Reset();
  HeadlessDialogs().Reset();
  Screen().SetCursor(crDefault);
  RegisterStandardControls();
  RegisterClass(TVerbonix::ClassInfo());
}

void EngineTest::TearDown() {
  while (!forms_.empty())
    FreeForm(*forms_.back());
}

void EngineTest::FreeForm(TForm& form) {
  std::erase(forms_, &form);
  delete &form;
}

void EngineTest::ReadForm(TForm& form, std::string_view description) {
  ReadComponentDescription(form, description, std::string(form.ClassName()) + ".qpf");
}

TVerbonix& EngineTest::EngineOf(const TForm& form) {
  for (int i = 0; i < form.ComponentCount(); ++i) {
    if (auto* engine = dynamic_cast<TVerbonix*>(form.Components(i))) return *engine;
  }
  throw std::logic_error("the form has no engine");
}

void EngineTest::NameLanguages(TVerbonix& engine, const std::vector<std::string>& names) {
  engine.Languages().Items(0)->Value = names.front();
  for (std::size_t i = 1; i < names.size(); ++i)
    engine.AddLanguage(names[i], nullptr);
}

TLanguageEntry& EngineTest::AddValue(TVerbonix& engine, std::int32_t language,
                                     const std::string& component, const std::string& property,
                                     const std::string& value, std::int32_t subIndex) {
  auto entry = TVerbonix::NewEntry(ekProperty);
  entry->LanguageNo = language;
  entry->ComponentName = component;
  entry->PropertyName = property;
  entry->Value = value;
  entry->SubIndex = subIndex;
  TLanguageEntry& added = *entry;
  engine.Languages().Add(std::move(entry));
  return added;
}

void EngineTest::Bind(TVerbonix& engine) {
  engine.Loaded();
}

}  // namespace qp
