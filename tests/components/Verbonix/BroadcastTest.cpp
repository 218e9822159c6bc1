#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/Verbonix/Verbonix.h"
#include "platform/backends/headless/Windowing.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "tests/components/Verbonix/EngineTest.h"

namespace qp {
namespace {

using TFirstForm = TNamedForm<"TFirstForm">;
using TSecondForm = TNamedForm<"TSecondForm">;
using TEditorForm = TNamedForm<"TLangEditorForm">;

// Forms of several classes, each with an engine that knows German (its base language), English
// and French, and a label it translates.
class BroadcastTest : public EngineTest {
 protected:
  template <class F>
  TVerbonix& Open(const std::string& name, const std::string& defaultLanguage = "English") {
    F& form = NewForm<F>("object " + name + ": " + std::string(F::ClassInfo().ClassName()) +
                         "\n"
                         "  object Verbonix1: TVerbonix\n"
                         "  end\n"
                         "  object Label1: TLabel\n"
                         "    Caption = 'Hallo'\n"
                         "  end\n"
                         "end\n");
    TVerbonix& engine = EngineOf(form);
    engine.SetDefaultLanguage(defaultLanguage);
    NameLanguages(engine, {"Deutsch", "Englisch", "Français"});
    AddValue(engine, 1, "Label1", "Caption", "Hello");
    AddValue(engine, 2, "Label1", "Caption", "Salut");
    Bind(engine);
    return engine;
  }

  static std::string CaptionOn(const TVerbonix& engine) {
    return dynamic_cast<TLabel*>(engine.OwnerForm()->FindComponent("Label1"))->Text();
  }

  static int PostedLanguageChanges() {
    int count = 0;
    for (const auto& logged : HeadlessWindowing().MessageLog())
      count += logged.Msg == WM_LANGUAGECHANGE ? 1 : 0;
    return count;
  }
};

TEST_F(BroadcastTest, ASwitchPassesOnceThroughTheEnginesOfAllForms) {
  TVerbonix& first = Open<TFirstForm>("First");
  TVerbonix& second = Open<TSecondForm>("Second");
  TVerbonix& third = Open<TSecondForm>("Third");
  HeadlessWindowing().ClearMessageLog();

  first.SetLanguage("Englisch", true);
  EXPECT_EQ(PostedLanguageChanges(), 2);
  EXPECT_EQ(CaptionOn(second), "Hallo");

  Application().ProcessMessages();
  EXPECT_EQ(CaptionOn(first), "Hello");
  EXPECT_EQ(CaptionOn(second), "Hello");
  EXPECT_EQ(CaptionOn(third), "Hello");
  EXPECT_EQ(PostedLanguageChanges(), 2);
}

TEST_F(BroadcastTest, TheEngineOfAnEditorFormSwitchesItsFormButTellsNoOther) {
  TVerbonix& editor = Open<TEditorForm>("Editor");
  TVerbonix& other = Open<TFirstForm>("First");
  HeadlessWindowing().ClearMessageLog();

  editor.SetLanguage("Englisch", true);
  Application().ProcessMessages();

  EXPECT_EQ(CaptionOn(editor), "Hello");
  EXPECT_EQ(CaptionOn(other), "Hallo");
  EXPECT_EQ(PostedLanguageChanges(), 0);
}

TEST_F(BroadcastTest, ANewFormComesUpInTheLanguageOfTheOpenFormsAndPassesItOn) {
  TVerbonix& first = Open<TFirstForm>("First");
  first.SetLanguage("Englisch", true);

  TVerbonix& second = Open<TSecondForm>("Second");
  EXPECT_EQ(second.CurrentLanguage(), "Englisch");
  EXPECT_EQ(CaptionOn(second), "Hello");
}

TEST_F(BroadcastTest, TheLastFormOfAnotherClassDecidesAndFormsOfTheOwnClassDoNot) {
  TVerbonix& first = Open<TFirstForm>("First");
  TVerbonix& second = Open<TSecondForm>("Second");
  first.SetLanguage("Englisch", false);
  second.SetLanguage("Français", false);

  // Only the second form is of another class here; then both are.
  EXPECT_EQ(Open<TFirstForm>("Third").CurrentLanguage(), "Français");
  EXPECT_EQ(Open<TEditorForm>("Fourth").CurrentLanguage(), "Français");
}

TEST_F(BroadcastTest, WithoutOtherFormsTheDefaultLanguageComesFirst) {
  EXPECT_EQ(Open<TFirstForm>("First", "Englisch").CurrentLanguage(), "Englisch");
  // A default that the engine does not know leaves the base language.
  EXPECT_EQ(Open<TFirstForm>("Second", "Klingonisch").CurrentLanguage(), "Deutsch");
}

TEST_F(BroadcastTest, AMessageForAFormThatClosedMeanwhileIsDropped) {
  TVerbonix& first = Open<TFirstForm>("First");
  TVerbonix& second = Open<TSecondForm>("Second");
  first.SetLanguage("Englisch", true);
  FreeForm(*second.OwnerForm());

  Application().ProcessMessages();
  EXPECT_EQ(CaptionOn(first), "Hello");
  EXPECT_EQ(HeadlessWindowing().PendingMessageCount(), 0u);
}

}  // namespace
}  // namespace qp
