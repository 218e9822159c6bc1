// Construction, destruction and the published properties of the engine.
#include "components/Verbonix/Verbonix.h"

#include "platform/core/Describe.h"
#include "platform/core/StringList.h"
#include "platform/system/Files.h"
#include "platform/ui/Forms.h"

namespace qp {

const TClass& TVerbonix::ClassInfo() {
  static const TClass info{
      Describe<TVerbonix, TVComboBox>("TVerbonix")
          .Property("About", &TVerbonix::About, &TVerbonix::SetAbout)
          .Property("AdoptOn", &TVerbonix::AdoptOn, &TVerbonix::SetAdoptOn)
          .Property("DefaultLanguage", &TVerbonix::DefaultLanguage, &TVerbonix::SetDefaultLanguage)
          .Property("LanguageFilter", &TVerbonix::LanguageFilter, &TVerbonix::SetLanguageFilter)
          // A published property: the form stores it before "LanguagesData", so that an engine
          // with a language file ignores the bytes stored with its form.
          .Property("LanguageFile", &TVerbonix::LanguageFile, &TVerbonix::SetLanguageFile)
          .Property("OnTranslate", &TVerbonix::OnTranslate)
          .Property("OnTranslated", &TVerbonix::OnTranslated)
          .Method("ListChange", &TVerbonix::ListChange)
          .Method("MenuItemClick", &TVerbonix::MenuItemClick)
          .Method("TabSetClick", &TVerbonix::TabSetClick)
          .Method("ListBoxClick", &TVerbonix::ListBoxClick)
          .Method("ComboBoxClick", &TVerbonix::ComboBoxClick)
          .Method("RadioGroupClick", &TVerbonix::RadioGroupClick)};
  return info;
}

TVerbonix::TVerbonix(TComponent* owner)
    : TVComboBox(owner),
      FOwnerForm(FormOf(owner)),
      FLanguageFilter(std::make_unique<TStringList>()) {
  ReceiveNotifications();
  FProgramDir = ExtractFilePath(ProgramFileName());
  OnChange = TNotifyEvent(this, &TVerbonix::ListChange);
  auto base = NewEntry(ekLanguage);
  base->LanguageNo = 0;
  base->Value = kBaseLanguageName;
  FLanguages.Add(std::move(base));
  FDefaultLanguage = kBaseLanguageName;
  FCurrentLanguage = kBaseLanguageName;
}

// The table frees every entry, the base language included; the menu items the engine made go
// with it, out of their menus.
TVerbonix::~TVerbonix() {
  for (TComponent* control : FAdopted)
    ReleaseSelector(control);
}

TForm* TVerbonix::FormOf(TComponent* owner) {
  if (auto* form = dynamic_cast<TForm*>(owner)) return form;
  return owner != nullptr ? dynamic_cast<TForm*>(owner->Owner()) : nullptr;
}

TStrings* TVerbonix::LanguageFilter() const {
  return FLanguageFilter.get();
}

std::string TVerbonix::SectionName() const {
  return (FOwnerForm != nullptr ? std::string(FOwnerForm->ClassName()) : std::string()) + Name();
}

}  // namespace qp
