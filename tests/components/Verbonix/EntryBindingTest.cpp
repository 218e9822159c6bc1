#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/Verbonix/Verbonix.h"
#include "platform/ui/Label.h"
#include "platform/ui/Messages.h"
#include "tests/components/Verbonix/EngineTest.h"
#include "tests/components/Verbonix/TableContents.h"

namespace qp {
namespace {

using TBindingForm = TNamedForm<"TBindingForm">;

constexpr char kForm[] =
    "object BindingForm: TBindingForm\n"
    "  Caption = 'Formular'\n"
    "  object Label1: TLabel\n"
    "    Caption = 'Eins'\n"
    "  end\n"
    "  object Verbonix1: TVerbonix\n"
    "  end\n"
    "  object Label2: TLabel\n"
    "    Caption = 'Zwei'\n"
    "  end\n"
    "  object Label3: TLabel\n"
    "    Caption = 'Drei'\n"
    "  end\n"
    "end\n";

using TOtherForm = TNamedForm<"TOtherForm">;

constexpr char kOtherForm[] =
    "object OtherForm: TOtherForm\n"
    "  Caption = 'Andere'\n"
    "  object Label2: TLabel\n"
    "    Caption = 'Zwo'\n"
    "  end\n"
    "end\n";

class EntryBindingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    form = &NewForm<TBindingForm>(kForm);
    engine = &EngineOf(*form);
    NameLanguages(*engine, {"Deutsch", "Englisch"});
  }

  TLabel* Label(const std::string& name) const {
    return dynamic_cast<TLabel*>(form->FindComponent(name));
  }

  // One line per entry: kind, language, component[index].property%sub=value.
  std::vector<std::string> Table() const {
    std::vector<std::string> lines;
    for (int i = 0; i < engine->Languages().Count(); ++i) {
      const TLanguageEntry* e = engine->Languages().Items(i);
      if (e == nullptr || e->Kind == ekLanguage) continue;
      lines.push_back(std::string(e->Kind == ekProperty ? "P" : "U") +
                      std::to_string(e->LanguageNo) + " " + e->ComponentName + "[" +
                      std::to_string(e->ComponentIndex) + "]." + e->PropertyName +
                      (e->SubIndex >= 0 ? "%" + std::to_string(e->SubIndex) : "") + "=" + e->Value);
    }
    return lines;
  }

  TBindingForm* form = nullptr;
  TVerbonix* engine = nullptr;
};

TEST_F(EntryBindingTest, EntriesFindTheirComponentsByNameAndUnknownOnesStayUnresolved) {
  AddValue(*engine, 1, "label2", "Caption", "Two");
  AddValue(*engine, 1, "TBindingForm", "Caption", "Form");
  AddValue(*engine, 1, "Label3", "Colour", "clRed");
  AddValue(*engine, 1, "Gone1", "Caption", "Gone");
  AddValue(*engine, 1, "Verbonix1", "CurrencyString", "EUR");
  AddValue(*engine, 0, "Verbonix1", "#hello", "Hallo");
  AddValue(*engine, 0, "Label1", "Caption", "stored, not live");
  Bind(*engine);

  EXPECT_EQ(Table(),
            (std::vector<std::string>{
                "P1 Label2[2].Caption=Two",
                "P1 TBindingForm[-1].Caption=Form",
                "U1 Label3[3].Colour=clRed",
                "U1 Gone1[-1].Caption=Gone",
                "P1 Verbonix1[1].CurrencyString=EUR",
                "P0 Verbonix1[1].#hello=Hallo",
                "P0 Label2[2].Caption=Zwei",
                "P0 TBindingForm[-1].Caption=Formular",
                "P0 Verbonix1[1].CurrencyString=" + engine->ReadPseudoProperty("CurrencyString"),
            }));
}

TEST_F(EntryBindingTest, RebuildingTheDesignValuesAgainChangesNothing) {
  AddValue(*engine, 1, "Label1", "Caption", "One");
  AddValue(*engine, 1, "ListBox9", "Items", "Nine", 0);
  Bind(*engine);
  const std::vector<std::string> once = Table();

  engine->RebuildBaseEntries();
  EXPECT_EQ(Table(), once);
}

TEST_F(EntryBindingTest, ARemovedComponentsEntriesRestAndTheOthersStillReachTheirTargets) {
  AddValue(*engine, 1, "Label1", "Caption", "One");
  AddValue(*engine, 1, "Label3", "Caption", "Three");
  Bind(*engine);

  delete Label("Label2");
  delete Label("Label1");
  EXPECT_EQ(PropertiesOf(*engine, ekUnresolved),
            (std::vector<worked::TStoredProperty>{{1, "One", "Label1", "Caption"},
                                                  {0, "Eins", "Label1", "Caption"}}));

  // The switch finds the others at their new places.
  EXPECT_TRUE(engine->SetLanguage("Englisch", false));
  EXPECT_EQ(Label("Label3")->Text(), "Three");
  EXPECT_EQ(Table(), (std::vector<std::string>{
                         "U1 Label1[0].Caption=One",
                         "P1 Label3[1].Caption=Three",
                         "U0 Label1[0].Caption=Eins",
                         "P0 Label3[1].Caption=Drei",
                     }));
}

TEST_F(EntryBindingTest, AComponentOfTheSameNameThatComesBackGetsItsEntriesBack) {
  AddValue(*engine, 1, "Label1", "Caption", "One");
  Bind(*engine);
  delete Label("Label1");

  auto* again = new TLabel(nullptr);
  again->SetName("Label1");
  again->SetText("Wieder");
  form->InsertComponent(again);

  engine->SetLanguage("Englisch", false);
  EXPECT_EQ(again->Text(), "One");
  engine->SetLanguage("Deutsch", false);
  EXPECT_EQ(again->Text(), "Eins");
}

// A form that takes a component from another tells that form of the loss, so that its engine never
// writes into the component nor reads it once it is freed.
TEST_F(EntryBindingTest, AComponentTakenByAnotherFormLeavesItsEntriesUnresolved) {
  AddValue(*engine, 1, "Label1", "Caption", "One");
  Bind(*engine);
  TLabel* label = Label("Label1");
  TOtherForm& other = NewForm<TOtherForm>(kOtherForm);

  other.InsertComponent(label);
  EXPECT_EQ(PropertiesOf(*engine, ekUnresolved),
            (std::vector<worked::TStoredProperty>{{1, "One", "Label1", "Caption"},
                                                  {0, "Eins", "Label1", "Caption"}}));
  engine->SetLanguage("Englisch", false);
  EXPECT_EQ(label->Text(), "Eins");

  delete label;
  EXPECT_TRUE(engine->SetLanguage("Deutsch", false));
}

// The engine translates the form it is on: taken by another form, it binds its entries to that
// form's components, and holds nothing of the form it left.
TEST_F(EntryBindingTest, AnEngineTakenByAnotherFormTranslatesThatForm) {
  AddValue(*engine, 1, "Label2", "Caption", "Two");
  AddValue(*engine, 1, "TBindingForm", "Caption", "Form");
  Bind(*engine);
  TOtherForm& other = NewForm<TOtherForm>(kOtherForm);

  other.InsertComponent(engine);
  engine->SetParent(&other);
  FreeForm(*form);
  EXPECT_EQ(engine->OwnerForm(), &other);
  engine->SetLanguage("Englisch", true);
  EXPECT_EQ(dynamic_cast<TLabel*>(other.FindComponent("Label2"))->Text(), "Two");
  EXPECT_EQ(other.Caption(), "Andere");
}

TEST_F(EntryBindingTest, ADesignedEngineListsTheBaseLanguageAndBindsAgainOnEveryRepaint) {
  AddValue(*engine, 1, "Label1", "Caption", "One");
  Bind(*engine);
  engine->SetLanguage("Englisch", false);
  form->SetDesigning(true);

  AddValue(*engine, 1, "Label2", "Caption", "Two");
  Windowing().SendTo(engine->Handle(), WM_PAINT, 0, 0);

  EXPECT_EQ(engine->Text(), "Deutsch");
  EXPECT_EQ(Table().back(), "P1 Label2[2].Caption=Two");
}

}  // namespace
}  // namespace qp
