/*
 * Tests how an engine adopts a control as its language selector: it fills the control with the
 * language names, marks the current one, and switches language when the user picks one. SetUp
 * loads kForm, names three languages in the order Deutsch, Englisch, Dansk, and binds the engine.
 * Find, Lines, Menu and Child turn controls into strings and items that can be compared. Line-kind
 * controls list the languages in that order. Menus list them reversed as radio items. The later
 * tests check refused controls, adopting the same control again, freeing either side, menu
 * refills, and picks in controls that were adopted earlier.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "components/Verbonix/Verbonix.h"
#include "platform/backends/headless/Dialogs.h"
#include "platform/core/StringList.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Menus.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/TabSet.h"
#include "tests/components/Verbonix/EngineTest.h"

namespace qp {
namespace {

using TSelectorForm = TNamedForm<"TSelectorForm">;

// A form with one control of every kind an engine adopts, and one it refuses.
constexpr char kForm[] =
    "object SelectorForm: TSelectorForm\n"
    "  object Verbonix1: TVerbonix\n"
    "  end\n"
    "  object TabSet1: TTabSet\n"
    "  end\n"
    "  object ListBox1: TListBox\n"
    "    Items.Strings = (\n"
    "      'old line')\n"
    "  end\n"
    "  object ComboBox1: TComboBox\n"
    "  end\n"
    "  object RadioGroup1: TRadioGroup\n"
    "  end\n"
    "  object MainMenu1: TMainMenu\n"
    "    object File1: TMenuItem\n"
    "      Caption = '&Datei'\n"
    "    end\n"
    "  end\n"
    "  object PopupMenu1: TPopupMenu\n"
    "    object Sprache1: TMenuItem\n"
    "      Caption = '&Sprache'\n"
    "      object English1: TMenuItem\n"
    "        Caption = 'Englisch'\n"
    "        RadioItem = True\n"
    "      end\n"
    "      object German1: TMenuItem\n"
    "        Caption = 'Deutsch'\n"
    "        Checked = True\n"
    "        RadioItem = True\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "  object Edit1: TEdit\n"
    "  end\n"
    "end\n";

// Each test starts with the form and engine built in SetUp, and no control adopted yet.
class SelectorsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    form = &NewForm<TSelectorForm>(kForm);
    engine = &EngineOf(*form);
    // The expectations below depend on this order: list, tab, combo and radio controls show it as
    // given, and menus show it reversed.
    NameLanguages(*engine, {"Deutsch", "Englisch", "Dansk"});
    Bind(*engine);
  }

  template <class T>
  T* Find(const std::string& name) const {
    // A name that is missing, or that belongs to another type, yields nullptr, because
    // dynamic_cast of a null or mismatched pointer gives null.
    return dynamic_cast<T*>(form->FindComponent(name));
  }

  static std::vector<std::string> Lines(const TStrings& lines) {
    std::vector<std::string> texts;
    for (int i = 0; i < lines.Count(); ++i)
      texts.push_back(lines.Strings(i));
    return texts;
  }

  // Caption, and "*" when checked, of each child.
  static std::vector<std::string> Menu(const TMenuItem& parent) {
    // Besides the "*", a "?" is appended for each child that is not a radio item. An expected list
    // without any "?" therefore also proves that every item is a radio item.
    std::vector<std::string> items;
    for (int i = 0; i < parent.Count(); ++i) {
      const TMenuItem& item = *parent.Items(i);
      items.push_back(item.Caption() + (item.Checked() ? "*" : "") + (item.RadioItem() ? "" : "?"));
    }
    return items;
  }

  // Returns the first child whose caption matches exactly, or nullptr when none does.
  static TMenuItem* Child(const TMenuItem& parent, const std::string& caption) {
    for (int i = 0; i < parent.Count(); ++i) {
      if (parent.Items(i)->Caption() == caption) return parent.Items(i);
    }
    return nullptr;
  }

  TSelectorForm* form = nullptr;
  TVerbonix* engine = nullptr;
};

// The submenu's own items, English1 and German1, are replaced by the engine's items rather than
// kept alongside them.
TEST_F(SelectorsTest, AnAdoptedSubmenuListsTheLanguagesInReverseAsRadioItemsWithTheCurrentChecked) {
  auto* sprache = Find<TMenuItem>("Sprache1");
  engine->SetAdoptOn(sprache);

  // Reversed: Dansk, named last, comes first. Deutsch carries the "*" because SetUp leaves it
  // current. No "?" appears, so all three are radio items.
  EXPECT_EQ(Menu(*sprache), (std::vector<std::string>{"Dansk", "Englisch", "Deutsch*"}));
  EXPECT_FALSE(engine->Visible());
  // The items the form made stay the form's.
  EXPECT_EQ(Find<TMenuItem>("German1")->Parent(), nullptr);

  // Clicking the language that is already current leaves it current.
  Child(*sprache, "Deutsch")->Click();
  EXPECT_EQ(engine->CurrentLanguage(), "Deutsch");
  Child(*sprache, "Englisch")->Click();
  EXPECT_EQ(engine->CurrentLanguage(), "Englisch");
  // The check moves to Englisch and leaves Deutsch.
  EXPECT_EQ(Menu(*sprache), (std::vector<std::string>{"Dansk", "Englisch*", "Deutsch"}));
}

TEST_F(SelectorsTest, EveryKindOfSelectorListsTheLanguagesAndAPickInItSwitches) {
  struct Kind {
    std::string Control;
    // What the control shows, then what a user's pick of a language does in it.
    std::function<std::vector<std::string>()> Shown;
    std::function<void(const std::string&)> Pick;
  };
  auto* tabs = Find<TTabSet>("TabSet1");
  auto* list = Find<TListBox>("ListBox1");
  auto* combo = Find<TComboBox>("ComboBox1");
  auto* group = Find<TRadioGroup>("RadioGroup1");
  auto* menu = Find<TMainMenu>("MainMenu1");
  auto* popup = Find<TPopupMenu>("PopupMenu1");
  // Appends "*" to the selected line. An index of -1, meaning no selection, leaves every line
  // unmarked.
  const auto marked = [](const TStrings& lines, int index) {
    std::vector<std::string> texts = Lines(lines);
    if (index >= 0) texts[static_cast<std::size_t>(index)] += "*";
    return texts;
  };
  const std::vector<Kind> kinds = {
      {"TabSet1", [&] { return marked(*tabs->Tabs(), tabs->TabIndex()); },
       [&](const std::string& name) { tabs->SetTabIndex(tabs->Tabs()->IndexOf(name)); }},
      {"ListBox1", [&] { return marked(*list->Items(), list->ItemIndex()); },
       [&](const std::string& name) {
         // For list and combo boxes, setting ItemIndex alone does not switch, so the pick also
         // clicks. Tab sets and radio groups switch on the index change alone.
         list->SetItemIndex(list->Items()->IndexOf(name));
         list->Click();
       }},
      {"ComboBox1", [&] { return marked(*combo->Items(), combo->ItemIndex()); },
       [&](const std::string& name) {
         combo->SetItemIndex(combo->Items()->IndexOf(name));
         combo->Click();
       }},
      {"RadioGroup1", [&] { return marked(*group->Items(), group->ItemIndex()); },
       [&](const std::string& name) { group->SetItemIndex(group->Items()->IndexOf(name)); }},
      {"MainMenu1", [&] { return Menu(*menu->Items()); },
       [&](const std::string& name) { Child(*menu->Items(), name)->Click(); }},
      {"PopupMenu1", [&] { return Menu(*popup->Items()); },
       [&](const std::string& name) { Child(*popup->Items(), name)->Click(); }},
  };
  // Matched to kinds by position: the last two entries, the main and popup menus, list the
  // languages reversed.
  const bool menuKind[] = {false, false, false, false, true, true};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    SCOPED_TRACE(kinds[i].Control);
    // The previous round ended on Dansk. Resetting to Deutsch gives every kind the same starting
    // view.
    engine->SetLanguage("Deutsch", false);
    engine->SetAdoptOn(form->FindComponent(kinds[i].Control));
    EXPECT_EQ(kinds[i].Shown(), menuKind[i]
                                    ? (std::vector<std::string>{"Dansk", "Englisch", "Deutsch*"})
                                    : (std::vector<std::string>{"Deutsch*", "Englisch", "Dansk"}));
    // Dansk is at index 2 in the line kinds and is the first item in the menus.
    kinds[i].Pick("Dansk");
    EXPECT_EQ(engine->CurrentLanguage(), "Dansk");
    EXPECT_EQ(kinds[i].Shown(), menuKind[i]
                                    ? (std::vector<std::string>{"Dansk*", "Englisch", "Deutsch"})
                                    : (std::vector<std::string>{"Deutsch", "Englisch", "Dansk*"}));
  }
}

TEST_F(SelectorsTest, AnAdoptedListCarriesTheLanguageEntriesAndLosesItsOwnLinesAndHandler) {
  auto* list = Find<TListBox>("ListBox1");
  // A handler set beforehand must be replaced, not kept.
  list->OnClick = TNotifyEvent(engine, &TVerbonix::ListChange);
  engine->SetAdoptOn(list);

  ASSERT_EQ(Lines(*list->Items()), (std::vector<std::string>{"Deutsch", "Englisch", "Dansk"}));
  // The list's lines carry the same objects as the engine's own lines, so both point at the same
  // entries.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(list->Items()->Objects(i), engine->Items()->Objects(i));
  EXPECT_EQ(list->OnClick, TNotifyEvent(engine, &TVerbonix::ListBoxClick));
}

TEST_F(SelectorsTest, OnlyTheSevenKindsAreAdoptedAndTheSameControlAgainChangesNothing) {
  auto* list = Find<TListBox>("ListBox1");
  engine->SetAdoptOn(list);

  // Both a TEdit and the engine itself are refused. Each refusal shows one dialog, and AdoptOn
  // keeps the list.
  engine->SetAdoptOn(Find<TEdit>("Edit1"));
  engine->SetAdoptOn(engine);
  EXPECT_EQ(engine->AdoptOn(), list);
  ASSERT_EQ(HeadlessDialogs().Dialogs().size(), 2u);
  EXPECT_EQ(HeadlessDialogs().Dialogs()[0].Text,
            "Error setting AdoptOn property, an illigal component");

  // Adopting the same control again does not refill it, so the added line remains and the count
  // stays at 4.
  list->Items()->Add("added");
  engine->SetAdoptOn(list);
  EXPECT_EQ(list->Items()->Count(), 4);

  engine->SetAdoptOn(nullptr);
  EXPECT_EQ(engine->AdoptOn(), nullptr);
}

TEST_F(SelectorsTest, RemovingTheAdoptedControlLetsGoOfIt) {
  engine->SetAdoptOn(Find<TListBox>("ListBox1"));
  // Freeing the control clears the engine's reference to it without any call on the engine.
  delete Find<TListBox>("ListBox1");
  EXPECT_EQ(engine->AdoptOn(), nullptr);
}

// Each control adopted in turn keeps the engine's handler until the engine goes; then none may
// call the freed engine or hold its freed entries, and a menu loses the items the engine made.
TEST_F(SelectorsTest, AFreedEngineLeavesNothingOfItInTheControlsItAdopted) {
  const std::vector<std::string> lineKinds = {"TabSet1", "ListBox1", "ComboBox1", "RadioGroup1"};
  for (const auto& name : lineKinds)
    engine->SetAdoptOn(form->FindComponent(name));
  for (const char* name : {"MainMenu1", "PopupMenu1", "Sprache1"})
    engine->SetAdoptOn(form->FindComponent(name));

  delete engine;

  // After the engine is freed, each line control keeps its three language names, but with no
  // handler and no objects. Clicking it must reach nothing.
  for (const auto& name : lineKinds) {
    SCOPED_TRACE(name);
    auto* control = dynamic_cast<TControl*>(form->FindComponent(name));
    EXPECT_FALSE(control->OnClick);
    const TStrings& lines = name == "TabSet1"     ? *Find<TTabSet>(name)->Tabs()
                            : name == "ListBox1"  ? *Find<TListBox>(name)->Items()
                            : name == "ComboBox1" ? *Find<TComboBox>(name)->Items()
                                                  : *Find<TRadioGroup>(name)->Items();
    ASSERT_EQ(lines.Count(), 3);
    for (int i = 0; i < lines.Count(); ++i)
      EXPECT_EQ(lines.Objects(i), nullptr);
    control->Click();
  }
  EXPECT_EQ(Find<TMainMenu>("MainMenu1")->Items()->Count(), 0);
  EXPECT_EQ(Find<TPopupMenu>("PopupMenu1")->Items()->Count(), 0);
  EXPECT_EQ(Find<TMenuItem>("Sprache1")->Count(), 0);
}

// Whoever owns it and whatever its name, an adopted control that is freed leaves the engine.
TEST_F(SelectorsTest, AnAdoptedControlThatIsFreedLeavesTheEngineWhereverItLived) {
  // One list is owned by this form and has no name. The other lives on another form and is freed
  // together with that form.
  auto* unnamed = new TListBox(form);
  auto& other = NewForm<TNamedForm<"TOtherForm">>(
      "object OtherForm: TOtherForm\n"
      "  object ListBox1: TListBox\n"
      "  end\n"
      "end\n");
  for (TComponent* control : {static_cast<TComponent*>(unnamed), other.FindComponent("ListBox1")}) {
    engine->SetAdoptOn(control);
    if (control == unnamed) {
      delete unnamed;
    } else {
      FreeForm(other);
    }
    EXPECT_EQ(engine->AdoptOn(), nullptr);
    // Switching back and forth makes the engine update its selector, after the control has already
    // been freed.
    engine->SetLanguage("Englisch", false);
    engine->SetLanguage("Deutsch", false);
  }
}

TEST_F(SelectorsTest, RefillsFreeTheItemsTheEngineMadeButKeepTheOneBeingClicked) {
  auto* popup = Find<TPopupMenu>("PopupMenu1");
  engine->SetAdoptOn(popup);
  // This baseline is taken after the first fill, so it already counts the items that fill made.
  const int components = engine->ComponentCount();

  // Even values of i click Englisch and odd values click Deutsch. The 51st click, at i = 50, is
  // even, so Englisch ends current.
  for (int i = 0; i < 51; ++i)
    Child(*popup->Items(), i % 2 == 0 ? "Englisch" : "Deutsch")->Click();

  EXPECT_EQ(engine->CurrentLanguage(), "Englisch");
  // The last clicked item waits for the next refill.
  EXPECT_EQ(engine->ComponentCount(), components + 1);
}

// The list keeps working as a selector after the combo box is adopted.
TEST_F(SelectorsTest, AChoiceInAControlAdoptedEarlierStillSwitchesAndSurvivesItsEntriesGoing) {
  auto* list = Find<TListBox>("ListBox1");
  engine->SetAdoptOn(list);
  engine->SetAdoptOn(Find<TComboBox>("ComboBox1"));

  list->SetItemIndex(1);
  list->Click();
  EXPECT_EQ(engine->CurrentLanguage(), "Englisch");

  engine->RemoveEntry(engine->FindLanguage("Dansk", false));
  list->SetItemIndex(2);
  list->Click();
  EXPECT_EQ(engine->CurrentLanguage(), "Englisch");
}

}  // namespace
}  // namespace qp
