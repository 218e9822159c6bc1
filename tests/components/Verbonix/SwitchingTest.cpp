/*
 * Tests the engine switching its form between languages. SetUp loads a TRecordingForm, whose
 * OnTranslate and OnTranslated handlers append to Log. The form also holds a label, a list box and
 * a TProbe. TProbe's Text setter records the screen cursor and can throw a non-platform exception.
 * SetUp adds Englisch and Français entries, then clears Log so that only events from the test are
 * compared. The tests cover the values shown per language, the return of design values, the event
 * order, failed and unknown switches, the hourglass cursor, switching by window message, and an
 * engine in design mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/Verbonix/LanguageMessage.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/backends/headless/Windowing.h"
#include "platform/core/StringList.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Screen.h"
#include "tests/components/Verbonix/EngineTest.h"

namespace qp {
namespace {

// A form that records the engine's events, and a label whose caption setter reports the cursor
// it sees and can fail as no conversion does.
class TRecordingForm : public TForm {
 public:
  using TForm::TForm;
  static const TClass& ClassInfo() {
    // The methods are registered by name so that the form text's "OnTranslate = Translate" can
    // bind to them.
    static const TClass info{Describe<TRecordingForm, TForm>("TRecordingForm")
                                 .Method("Translate", &TRecordingForm::Translate)
                                 .Method("Translated", &TRecordingForm::Translated)};
    return info;
  }
  const TClass& ClassType() const override { return ClassInfo(); }

  void Translate(TObject* /*sender*/, std::string name) { Log.push_back("translate " + name); }
  void Translated(TObject* /*sender*/, std::string name, bool successful) {
    Log.push_back("translated " + name + (successful ? "" : " (failed)"));
  }

  std::vector<std::string> Log;
};

class TProbe : public TComponent {
 public:
  using TComponent::TComponent;
  static const TClass& ClassInfo() {
    static const TClass info{
        Describe<TProbe, TComponent>("TProbe").Property("Text", &TProbe::Text, &TProbe::SetText)};
    return info;
  }
  const TClass& ClassType() const override { return ClassInfo(); }

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text) {
    // Recorded before any failure, so a test can see which cursor was showing while the entry was
    // applied.
    Cursors.push_back(Screen().Cursor());
    // Not an error of the platform's kind: it leaves the language switch.
    if (text == "crash") throw 42;
    text_ = text;
  }

  std::vector<TCursor> Cursors;

 private:
  std::string text_;
};

constexpr char kMainForm[] =
    "object MainTestForm: TRecordingForm\n"
    "  Caption = 'Hauptfenster'\n"
    "  object Verbonix1: TVerbonix\n"
    "    OnTranslate = Translate\n"
    "    OnTranslated = Translated\n"
    "  end\n"
    "  object Label1: TLabel\n"
    "    Caption = 'Hallo'\n"
    "    Hint = 'Gruss'\n"
    "  end\n"
    "  object ListBox1: TListBox\n"
    "    Items.Strings = (\n"
    "      'Eins'\n"
    "      'Zwei')\n"
    "  end\n"
    "  object Probe1: TProbe\n"
    "    Text = 'Sonde'\n"
    "  end\n"
    "end\n";

class SwitchingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Registered before the form is read, so that the TProbe object in kMainForm can be made.
    RegisterClass(TProbe::ClassInfo());
    form = &NewForm<TRecordingForm>(kMainForm);
    engine = &EngineOf(*form);
    label = dynamic_cast<TLabel*>(form->FindComponent("Label1"));
    list = dynamic_cast<TListBox*>(form->FindComponent("ListBox1"));
    probe = dynamic_cast<TProbe*>(form->FindComponent("Probe1"));
    NameLanguages(*engine, {"Deutsch", "Englisch", "Français"});
    AddValue(*engine, 1, "Label1", "Caption", "Hello");
    AddValue(*engine, 1, "ListBox1", "Items", "Two", 1);
    // The target is named by the form's class rather than by a component name.
    AddValue(*engine, 1, "TRecordingForm", "Caption", "Main window");
    // No component is named Gone1. Switching to Englisch still succeeds, as the next test shows.
    AddValue(*engine, 1, "Gone1", "Caption", "Away");
    AddValue(*engine, 1, "Verbonix1", "#greeting", "Good day");
    AddValue(*engine, 2, "Label1", "Hint", "Salut");
    Bind(*engine);
    form->Log.clear();
  }

  // Caption and hint of the label, the list's lines and the form's caption.
  std::vector<std::string> Shown() const {
    // The list's Text ends each line with "\r\n".
    return {label->Text(), label->Hint(), list->Items()->Text(), form->Caption()};
  }

  TRecordingForm* form = nullptr;
  TVerbonix* engine = nullptr;
  TLabel* label = nullptr;
  TListBox* list = nullptr;
  TProbe* probe = nullptr;
};

TEST_F(SwitchingTest, ALoadedEngineShowsItsBaseLanguageAndTheDesignValues) {
  EXPECT_EQ(engine->CurrentLanguage(), "Deutsch");
  EXPECT_EQ(engine->Text(), "Deutsch");
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{"Hallo", "Gruss", "Eins\r\nZwei\r\n", "Hauptfenster"}));
}

TEST_F(SwitchingTest, EachLanguageShowsItsTextsAndTheDesignValuesOfWhatItDoesNotTranslate) {
  EXPECT_TRUE(engine->SetLanguage("Englisch", false));
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{"Hello", "Gruss", "Eins\r\nTwo\r\n", "Main window"}));
  EXPECT_EQ(engine->Text(), "Englisch");

  EXPECT_TRUE(engine->SetLanguage("Français", false));
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{"Hallo", "Salut", "Eins\r\nZwei\r\n", "Hauptfenster"}));

  EXPECT_TRUE(engine->SetLanguage("Deutsch", false));
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{"Hallo", "Gruss", "Eins\r\nZwei\r\n", "Hauptfenster"}));
  EXPECT_EQ(form->Log, (std::vector<std::string>{"translate Englisch", "translated Englisch",
                                                 "translate Français", "translated Français",
                                                 "translate Deutsch", "translated Deutsch"}));
}

TEST_F(SwitchingTest, TheCurrentLanguageChangesNothingAndRaisesNoEvent) {
  // Returns false because nothing changed. Log stays empty, so neither event is raised.
  EXPECT_FALSE(engine->SetLanguage("Deutsch", true));
  EXPECT_TRUE(form->Log.empty());
}

TEST_F(SwitchingTest, AnUnknownLanguageRaisesBothEventsAsAFailureAndChangesNothing) {
  engine->SetLanguage("Englisch", false);
  form->Log.clear();

  // Language names are compared with their letter case, so "englisch" is unknown.
  EXPECT_FALSE(engine->SetLanguage("englisch", false));

  EXPECT_EQ(form->Log,
            (std::vector<std::string>{"translate englisch", "translated englisch (failed)"}));
  EXPECT_EQ(engine->CurrentLanguage(), "Englisch");
  EXPECT_EQ(engine->Text(), "Englisch");
  EXPECT_EQ(label->Text(), "Hello");
}

TEST_F(SwitchingTest, AnEntryThatFailsMakesTheSwitchFailAndItsTargetShowsTheDesignValue) {
  // "vielleicht" is not a boolean, so the label stays visible. Its Hint entry, a separate entry of
  // the same language, still applies.
  AddValue(*engine, 2, "Label1", "Visible", "vielleicht");
  Bind(*engine);

  EXPECT_FALSE(engine->SetLanguage("Français", false));

  EXPECT_TRUE(label->Visible());
  EXPECT_EQ(label->Hint(), "Salut");
  EXPECT_EQ(form->Log.back(), "translated Français (failed)");
}

TEST_F(SwitchingTest, TheHourglassShowsWhileEntriesApplyAndGoesAlsoWhenAnErrorLeaves) {
  AddValue(*engine, 1, "Probe1", "Text", "Probe");
  AddValue(*engine, 2, "Probe1", "Text", "crash");
  Bind(*engine);
  probe->Cursors.clear();

  engine->SetLanguage("Englisch", false);
  // Only the Englisch entry reaches the probe, and it does so while the hourglass shows. The
  // default cursor returns afterwards.
  EXPECT_EQ(probe->Cursors, std::vector<TCursor>{crHourGlass});
  EXPECT_EQ(Screen().Cursor(), crDefault);

  // A cursor that is neither the default nor the hourglass shows that the cursor from before the
  // switch is put back, even when the int escapes.
  Screen().SetCursor(crHourGlass - 1);
  EXPECT_THROW(engine->SetLanguage("Français", false), int);
  EXPECT_EQ(Screen().Cursor(), crHourGlass - 1);
}

TEST_F(SwitchingTest, TheLanguageChangeMessageSwitchesWithoutPassingItOn) {
  // Only a name that an engine of this process sent is taken.
  Windowing().SendTo(engine->Handle(), WM_LANGUAGECHANGE, 0,
                     reinterpret_cast<std::intptr_t>("Englisch"));
  // A raw pointer to a string is not accepted as a language name.
  EXPECT_EQ(engine->CurrentLanguage(), "Deutsch");

  HeadlessWindowing().ClearMessageLog();
  // LanguageMessageParam produces the form that the engine accepts.
  Windowing().SendTo(engine->Handle(), WM_LANGUAGECHANGE, 0, LanguageMessageParam("Englisch"));
  EXPECT_EQ(engine->CurrentLanguage(), "Englisch");
  EXPECT_EQ(form->Log, (std::vector<std::string>{"translate Englisch", "translated Englisch"}));
}

TEST_F(SwitchingTest, ADesignedEngineNeverSwitches) {
  // In design mode, both SetLanguage and ApplyLanguage return false, raise no events and leave the
  // design value showing.
  engine->SetDesigning(true);
  EXPECT_FALSE(engine->SetLanguage("Englisch", true));
  EXPECT_FALSE(engine->ApplyLanguage("Englisch"));
  EXPECT_TRUE(form->Log.empty());
  EXPECT_EQ(label->Text(), "Hallo");
}

}  // namespace
}  // namespace qp
