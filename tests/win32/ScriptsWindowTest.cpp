#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "components/Verbonix/Verbonix.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"
#include "tests/support/Screenshot.h"

#include <windows.h>

namespace qp {
namespace {

// A language's texts in the engine (UTF-8) and as the system is to show them (UTF-16, written
// by the compiler, so that they do not depend on the program's own conversion).
struct TScript {
  const char* Language;
  // The screenshot's name.
  const char* Tag;
  const char* Caption;
  const wchar_t* WideCaption;
  const char* Button;
  const wchar_t* WideButton;
  const char* Edit;
  const wchar_t* WideEdit;
};

const TScript kScripts[] = {
    {"Polski", "polish", "Wygaszacz ekranu: Łódź", L"Wygaszacz ekranu: Łódź", "Zamknij", L"Zamknij",
     "zażółć gęślą jaźń", L"zażółć gęślą jaźń"},
    {"Русский", "russian", "Заставка: Москва", L"Заставка: Москва", "Закрыть", L"Закрыть",
     "съешь же ещё", L"съешь же ещё"},
    {"Ελληνικά", "greek", "Προφύλαξη οθόνης: Ωμέγα", L"Προφύλαξη οθόνης: Ωμέγα", "Κλείσιμο",
     L"Κλείσιμο", "ξεσκεπάζω την ψυχοφθόρα", L"ξεσκεπάζω την ψυχοφθόρα"},
    {"日本語", "japanese", "スクリーンセーバー：東京", L"スクリーンセーバー：東京", "閉じる",
     L"閉じる", "いろはにほへと", L"いろはにほへと"},
};

std::wstring WindowText(TWinControl& control) {
  wchar_t text[256] = {};
  const int length = GetWindowTextW(reinterpret_cast<HWND>(control.Handle()), text,
                                    static_cast<int>(std::size(text)));
  return std::wstring(text, static_cast<std::size_t>(length < 0 ? 0 : length));
}

void Translate(TVerbonix& engine, int language, const char* component, const char* property,
               const char* value) {
  auto entry = TVerbonix::NewEntry(ekProperty);
  entry->LanguageNo = language;
  entry->ComponentName = component;
  entry->PropertyName = property;
  entry->Value = value;
  engine.Languages().Add(std::move(entry));
}

// A real form whose engine holds languages of four scripts, its first one the form's own texts,
// switched to each language: its windows show that language's texts, and the system gives them
// back unchanged through the wide functions.
TEST(ScriptsWindow, EachLanguagesTextsReachTheWindowsUnchanged) {
  const TScript& first = kScripts[0];
  auto* form = new TForm(&Application());
  form->SetBounds(40, 40, 420, 160);
  form->SetCaption(first.Caption);
  auto* button = new TButton(form);
  button->SetName("Button1");
  button->SetParent(form);
  button->SetBounds(16, 16, 160, 28);
  button->SetCaption(first.Button);
  auto* edit = new TEdit(form);
  edit->SetName("Edit1");
  edit->SetParent(form);
  edit->SetBounds(16, 60, 380, 24);
  edit->SetText(first.Edit);
  auto& engine = *new TVerbonix(form);
  engine.SetName("Verbonix1");
  engine.SetParent(form);
  engine.SetDefaultLanguage(first.Language);
  engine.Languages().Items(0)->Value = first.Language;
  for (int i = 1; i < static_cast<int>(std::size(kScripts)); ++i) {
    const TScript& script = kScripts[i];
    ASSERT_TRUE(engine.AddLanguage(script.Language, nullptr));
    const int language = engine.FindLanguage(script.Language, true);
    Translate(engine, language, "TForm", "Caption", script.Caption);
    Translate(engine, language, "Button1", "Caption", script.Button);
    Translate(engine, language, "Edit1", "Text", script.Edit);
  }
  engine.Loaded();
  form->Show();
  Application().ProcessMessages();

  // Away from the form's own language first, and back to it at the end.
  for (const int number : {1, 2, 3, 0}) {
    const TScript& script = kScripts[number];
    SCOPED_TRACE(script.Language);
    ASSERT_TRUE(engine.SetLanguage(script.Language, false));
    Application().ProcessMessages();
    EXPECT_EQ(engine.CurrentLanguage(), script.Language);
    EXPECT_EQ(WindowText(*form), script.WideCaption);
    EXPECT_EQ(WindowText(*button), script.WideButton);
    EXPECT_EQ(WindowText(*edit), script.WideEdit);
    EXPECT_EQ(form->Caption(), script.Caption);
    // The glyphs, as far as the system has fonts for them.
    EXPECT_TRUE(SaveScreenshot(std::string("scripts-") + script.Tag + ".png"));
  }
  delete form;
}

}  // namespace
}  // namespace qp
