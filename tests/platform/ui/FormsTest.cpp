#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/headless/Dialogs.h"
#include "platform/backends/headless/Help.h"
#include "platform/backends/headless/Windowing.h"
#include "platform/core/Describe.h"
#include "platform/core/Exceptions.h"
#include "platform/system/FormatSettings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "platform/ui/StandardControls.h"
#include "platform/ui/forms/FormResources.h"
#include "tests/platform/ui/ChangeCounter.h"

namespace qp {
namespace {

// A form read from its description, with a handler the description binds.
class TSampleForm : public TForm {
 public:
  using TForm::TForm;
  static const TClass& ClassInfo() {
    static const TClass info{
        Describe<TSampleForm, TForm>("TSampleForm").Method("FormCreate", &TSampleForm::FormCreate)};
    return info;
  }
  const TClass& ClassType() const override { return ClassInfo(); }

  void FormCreate(TObject*) { createdWithButton = FindComponent("Button1") != nullptr; }
  bool createdWithButton = false;
};

class TWholeForm;

// Logs what it sees of its form while the form's parts go: when it is told that a sibling was
// removed and when it is destroyed.
class TFormProbe : public TComponent {
 public:
  TFormProbe(TWholeForm* form, std::vector<std::string>* log);
  ~TFormProbe() override { Report("destroyed"); }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component != this) Report("told of a removal");
  }

 private:
  void Report(const std::string& event);

  TWholeForm* form_;
  std::vector<std::string>* log_;
};

// A derived form with two probes and an OnDestroy handler. What they log names the class the form
// answers to (a virtual call) and one of the derived form's own fields, so a form that is no
// longer whole shows in the log, and the sanitizer build reports the read of a freed field.
class TWholeForm : public TForm {
 public:
  TWholeForm(TComponent* owner, std::vector<std::string>* log) : TForm(owner), log_(log) {
    new TFormProbe(this, log);
    new TFormProbe(this, log);
    OnDestroy = TNotifyEvent(this, &TWholeForm::FormDestroy);
  }
  static const TClass& ClassInfo() {
    static const TClass info{
        Describe<TWholeForm, TForm>("TWholeForm").Method("FormDestroy", &TWholeForm::FormDestroy)};
    return info;
  }
  const TClass& ClassType() const override { return ClassInfo(); }

  void FormDestroy(TObject*) { log_->push_back("OnDestroy in " + Seen()); }
  std::string Seen() const { return std::string(ClassName()) + ": " + fields_; }

  // Long enough to be held on the heap.
  static constexpr const char* kFields = "every field of the derived form";

 private:
  std::string fields_ = kFields;
  std::vector<std::string>* log_;
};

TFormProbe::TFormProbe(TWholeForm* form, std::vector<std::string>* log)
    : TComponent(form), form_(form), log_(log) {
  ReceiveNotifications();
}

void TFormProbe::Report(const std::string& event) {
  log_->push_back(event + " in " + form_->Seen());
}

// The log of a whole form's teardown: its handler first, then its components, the last first.
std::vector<std::string> WholeTeardown() {
  const std::string seen = std::string(" in TWholeForm: ") + TWholeForm::kFields;
  return {"OnDestroy" + seen, "told of a removal" + seen, "destroyed" + seen, "destroyed" + seen};
}

class FormsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterStandardControls();
    RegisterFormResource("TSampleForm", R"(object SampleForm: TSampleForm
  Caption = 'Information'
  BorderIcons = []
  BorderStyle = bsDialog
  Position = poScreenCenter
  ClientWidth = 385
  ClientHeight = 281
  OnCreate = FormCreate
  object Button1: TButton
    Caption = 'OK'
    ModalResult = 1
  end
end
)");
  }
  void SetUp() override {
    HeadlessWindowing().Reset();
    HeadlessDialogs().Reset();
    HeadlessHelpViewer().Reset();
  }
};

TEST_F(FormsTest, ReadsItsDescriptionAfterConstructionThenRaisesOnCreate) {
  TComponent owner(nullptr);
  auto* form = CreateOwnedForm<TSampleForm>(&owner);
  EXPECT_TRUE(form->createdWithButton);
  EXPECT_EQ(form->Name(), "SampleForm");
  EXPECT_EQ(form->Caption(), "Information");
  EXPECT_EQ(form->ClientWidth(), 385);
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(form->HandleAllocated());
}

TEST_F(FormsTest, WithoutBorderIconsTheWindowHasNoSystemMenu) {
  TComponent owner(nullptr);
  auto* form = CreateOwnedForm<TSampleForm>(&owner);
  const TCreateParams& params = HeadlessWindowing().Lookup(form->Handle())->Params;
  EXPECT_FALSE(params.SystemMenu);
  EXPECT_EQ(params.Frame, TWindowFrame::Dialog);
}

TEST_F(FormsTest, ShowModalRunsUntilAButtonSetsTheResultAndCentresTheForm) {
  TComponent owner(nullptr);
  auto* form = CreateOwnedForm<TSampleForm>(&owner);
  auto* button = static_cast<TButton*>(form->FindComponent("Button1"));
  bool shownWhileModal = false;
  HeadlessWindowing().SetIdleHook([&] {
    shownWhileModal = Windowing().IsWindowShown(form->Handle());
    button->Click();
    return false;
  });
  EXPECT_EQ(form->ShowModal(), 1);
  EXPECT_TRUE(shownWhileModal);
  EXPECT_FALSE(form->Visible());
  const TRect screen = THeadlessWindowing::kScreenRect;
  EXPECT_EQ(form->Left(), (screen.Width() - form->Width()) / 2);
}

TEST_F(FormsTest, AChangeOfTheSystemsColoursOrSettingsRepaintsTheFormAndItsControls) {
  TComponent owner(nullptr);
  auto* form = CreateOwnedForm<TSampleForm>(&owner);
  const TWindowHandle button = static_cast<TButton*>(form->FindComponent("Button1"))->Handle();
  const auto invalidations = [](TWindowHandle window) {
    return HeadlessWindowing().Lookup(window)->Invalidations;
  };
  for (const std::uint32_t change : {WM_SYSCOLORCHANGE, WM_SETTINGCHANGE}) {
    const int formBefore = invalidations(form->Handle());
    const int buttonBefore = invalidations(button);
    Windowing().SendTo(form->Handle(), change, 0, 0);
    EXPECT_EQ(invalidations(form->Handle()), formBefore + 1) << change;
    EXPECT_EQ(invalidations(button), buttonBefore + 1) << change;
  }
}

TEST_F(FormsTest, FormsAreOwnedByTheApplicationsWindowSoTheyGetNoTaskbarButton) {
  TComponent owner(nullptr);
  auto* form = CreateOwnedForm<TSampleForm>(&owner);
  EXPECT_EQ(HeadlessWindowing().Lookup(form->Handle())->Params.Owner, Application().Handle());
}

TEST_F(FormsTest, WhileModalTheOtherShownWindowsTakeNoInput) {
  TComponent owner(nullptr);
  auto* form = CreateOwnedForm<TSampleForm>(&owner);
  auto* shown = new TForm(&owner);
  shown->Show();
  auto* hidden = new TForm(&owner);
  hidden->Handle();
  auto* disabled = new TForm(&owner);
  disabled->SetEnabled(false);
  disabled->Show();
  const auto enabled = [](TForm* each) { return Windowing().IsWindowEnabled(each->Handle()); };
  HeadlessWindowing().SetIdleHook([&] {
    EXPECT_TRUE(enabled(form));
    EXPECT_FALSE(enabled(shown));
    EXPECT_TRUE(enabled(hidden));
    EXPECT_FALSE(enabled(disabled));
    form->SetModalResult(1);
    return false;
  });
  EXPECT_EQ(form->ShowModal(), 1);
  EXPECT_TRUE(enabled(shown));
  EXPECT_TRUE(enabled(hidden));
  EXPECT_FALSE(enabled(disabled)) << "a window disabled before stays so";
}

TEST_F(FormsTest, AskedAgainWhileModalTheFormComesToTheFrontWithoutASecondLoop) {
  TComponent owner(nullptr);
  auto* form = CreateOwnedForm<TSampleForm>(&owner);
  auto* button = static_cast<TButton*>(form->FindComponent("Button1"));
  std::vector<TModalResult> inner;
  HeadlessWindowing().SetIdleHook([&] {
    if (inner.empty()) {
      HeadlessWindowing().SetForeground(Application().Handle());
      inner.push_back(form->ShowModal());
      EXPECT_EQ(HeadlessWindowing().Foreground(), form->Handle());
      EXPECT_TRUE(form->IsModal());
      EXPECT_TRUE(Windowing().IsWindowShown(form->Handle()));
      return true;
    }
    button->Click();
    return false;
  });
  EXPECT_EQ(form->ShowModal(), 1);
  EXPECT_EQ(inner, std::vector<TModalResult>{mrNone});
}

TEST_F(FormsTest, ReturnInAnyOfItsWindowsClicksTheDefaultButton) {
  for (const bool isDefault : {true, false}) {
    TComponent owner(nullptr);
    auto* form = CreateOwnedForm<TSampleForm>(&owner);
    auto* button = static_cast<TButton*>(form->FindComponent("Button1"));
    button->SetDefault(isDefault);
    HeadlessWindowing().SetIdleHook([&] {
      Windowing().SendTo(button->Handle(), WM_KEYDOWN, VK_RETURN, 0);
      if (form->ModalResult() == mrNone) form->SetModalResult(mrCancel);
      return false;
    });
    EXPECT_EQ(form->ShowModal(), isDefault ? button->ModalResult() : mrCancel)
        << "default " << isDefault;
  }
}

// A form that a close request may not close.
class TStayingForm : public TForm {
 public:
  using TForm::TForm;
  bool CloseQuery() override { return false; }
};

TEST_F(FormsTest, ACloseRequestHidesAFormAndKeepsItsWindowUnlessTheFormRefuses) {
  TComponent owner(nullptr);
  auto* form = new TForm(&owner);
  auto* staying = new TStayingForm(&owner);
  for (TForm* each : {form, static_cast<TForm*>(staying)}) {
    each->Show();
    // Alt+F4 on a form, as the system turns it into a close request.
    Windowing().SendTo(each->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  EXPECT_TRUE(Windowing().IsWindowHandle(form->Handle()));
  EXPECT_FALSE(Windowing().IsWindowShown(form->Handle()));
  EXPECT_TRUE(Windowing().IsWindowShown(staying->Handle()));
  // The main form's request ends the program.
  TSampleForm* mainForm = Application().CreateForm<TSampleForm>();
  Windowing().SendTo(mainForm->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(HeadlessWindowing().PendingQuit(), 0);
  EXPECT_EQ(Application().Run(), 0);
}

TEST_F(FormsTest, ACloseRequestEndsAModalFormAsCancelAndItOpensAgain) {
  TComponent owner(nullptr);
  auto* form = CreateOwnedForm<TSampleForm>(&owner);
  auto* button = static_cast<TButton*>(form->FindComponent("Button1"));
  HeadlessWindowing().SetIdleHook([&] {
    Windowing().PostTo(form->Handle(), WM_CLOSE, 0, 0);
    return true;
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_FALSE(form->IsModal());
  HeadlessWindowing().SetIdleHook([&] {
    button->Click();
    return false;
  });
  EXPECT_EQ(form->ShowModal(), 1);
}

TEST_F(FormsTest, ShowModalEndsWhenNothingMoreCanHappen) {
  TComponent owner(nullptr);
  auto* form = CreateOwnedForm<TSampleForm>(&owner);
  EXPECT_EQ(form->ShowModal(), mrNone);
}

TEST_F(FormsTest, TheApplicationRunsItsMainFormUntilQuitThenFreesTheForms) {
  TSampleForm* form = Application().CreateForm<TSampleForm>();
  EXPECT_EQ(Application().MainForm(), form);
  HeadlessWindowing().SetIdleHook([&] {
    EXPECT_TRUE(Windowing().IsWindowShown(form->Handle()));
    form->Close();
    return true;
  });
  EXPECT_EQ(Application().Run(), 0);
  EXPECT_EQ(Application().ComponentCount(), 0);
  EXPECT_EQ(Application().MainForm(), nullptr);
}

TEST_F(FormsTest, HelpGoesToTheViewerOwnedByTheMainForm) {
  Application().SetHelpFile("");
  EXPECT_FALSE(Application().HelpCommand(3, 0));
  TSampleForm* form = Application().CreateForm<TSampleForm>();
  Application().SetHelpFile("quietpane_g.hlp");
  Application().SetHelpTitle("Hilfe");
  EXPECT_TRUE(Application().HelpCommand(3, 0));
  ASSERT_EQ(HeadlessHelpViewer().Requests().size(), 1u);
  EXPECT_EQ(HeadlessHelpViewer().Requests()[0].Owner, form->Handle());
  EXPECT_EQ(HeadlessHelpViewer().Requests()[0].File, "quietpane_g.hlp");
  EXPECT_EQ(HeadlessHelpViewer().Requests()[0].Title, "Hilfe");
  EXPECT_EQ(HeadlessHelpViewer().Requests()[0].Command, 3u);
  delete form;
  EXPECT_EQ(Application().MainForm(), nullptr);
}

TEST_F(FormsTest, AFormFreedByItsOwnerIsWholeWhileItsHandlerAndComponentsRun) {
  std::vector<std::string> log;
  auto* owner = new TComponent(nullptr);
  new TWholeForm(owner, &log);
  delete owner;
  EXPECT_EQ(log, WholeTeardown());
}

TEST_F(FormsTest, TheApplicationFreesItsFormsWhileTheyAreWhole) {
  std::vector<std::string> log;
  new TWholeForm(&Application(), &log);
  Windowing().PostQuit(0);
  EXPECT_EQ(Application().Run(), 0);
  EXPECT_EQ(log, WholeTeardown());
}

TEST_F(FormsTest, AFormDeletedDirectlyRaisesOnDestroyOnceAndFreesItsComponents) {
  TChangeCounter destroyed;
  bool componentFreed = false;
  class TFlagged : public TComponent {
   public:
    TFlagged(TComponent* owner, bool* freed) : TComponent(owner), freed_(freed) {}
    ~TFlagged() override { *freed_ = true; }

   private:
    bool* freed_;
  };
  {
    TForm form(nullptr);
    form.OnDestroy = destroyed.Handler();
    new TFlagged(&form, &componentFreed);
  }
  EXPECT_EQ(destroyed.Senders.size(), 1u);
  EXPECT_TRUE(componentFreed);
}

TEST_F(FormsTest, ErrorsInHandlersAreShownAndTheProgramGoesOn) {
  Application().SetTitle("Quietpane");
  Application().HandleException(EConvertError("'x' ist kein gültiger Integerwert"));
  ASSERT_EQ(HeadlessDialogs().Dialogs().size(), 1u);
  EXPECT_EQ(HeadlessDialogs().Dialogs()[0].Caption, "Fehler");
  EXPECT_EQ(Windowing().IsWindowHandle(Application().Handle()), true);
}

TEST_F(FormsTest, TheApplicationRereadsRegionalSettingsWhenTheSystemAnnouncesThem) {
  Application().Handle();
  FormatSettings().DecimalSeparator = '#';
  Windowing().SendTo(HWND_BROADCAST, WM_WININICHANGE, 0, 0);
  EXPECT_NE(FormatSettings().DecimalSeparator, '#');
}

}  // namespace
}  // namespace qp
