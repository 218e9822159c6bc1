#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/headless/Windowing.h"
#include "platform/core/Describe.h"
#include "platform/ui/Button.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"
#include "platform/ui/StandardControls.h"
#include "platform/ui/forms/FormResources.h"

namespace qp {
namespace {

class TKeysForm : public TForm {
 public:
  using TForm::TForm;
  static const TClass& ClassInfo() {
    static const TClass info{Describe<TKeysForm, TForm>("TKeysForm")};
    return info;
  }
  const TClass& ClassType() const override { return ClassInfo(); }

  TWinControl* Control(const std::string& name) const {
    return static_cast<TWinControl*>(FindComponent(name));
  }
  TWindowHandle Window(const std::string& name) const { return Control(name)->Handle(); }
};

// The keyboard reaches the form's windows as the system delivers it: to the window that has the
// focus.
class DialogKeysTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterStandardControls();
    RegisterClass(TKeysForm::ClassInfo());
    // Only Edit1 and Ok take the focus: the others are hidden, disabled, or no tab stop.
    RegisterFormResource("TKeysForm", R"(object KeysForm: TKeysForm
  object Panel1: TPanel
    object Edit1: TEdit
    end
    object Hidden: TButton
      Visible = False
    end
    object Disabled: TButton
      Enabled = False
    end
  end
  object NoTabStop: TButton
    TabStop = False
  end
  object Ok: TButton
    Default = True
    ModalResult = 1
  end
end
)");
  }
  void SetUp() override {
    HeadlessWindowing().Reset();
    form_ = CreateOwnedForm<TKeysForm>(&owner_);
  }

  static TWindowHandle Focused() { return Windowing().FocusedWindow(); }
  static void Press(std::uintptr_t key) {
    const TWindowHandle focused = Focused();
    Windowing().SendTo(focused, WM_KEYDOWN, key, 0);
    Windowing().SendTo(focused, WM_KEYUP, key, 0);
  }

  TComponent owner_{nullptr};
  TKeysForm* form_ = nullptr;
};

TEST_F(DialogKeysTest, TheFirstControlHasTheFocusAndTabGoesRoundTheTabStops) {
  std::vector<TWindowHandle> focused;
  HeadlessWindowing().SetIdleHook([&] {
    focused.push_back(Focused());
    for (const bool shift : {false, false, true, true}) {
      HeadlessWindowing().SetKeyDown(VK_SHIFT, shift);
      Press(VK_TAB);
      focused.push_back(Focused());
    }
    form_->SetModalResult(mrCancel);
    return false;
  });
  form_->ShowModal();
  const TWindowHandle edit = form_->Window("Edit1");
  const TWindowHandle ok = form_->Window("Ok");
  EXPECT_EQ(focused, (std::vector<TWindowHandle>{edit, ok, edit, ok, edit}));
}

TEST_F(DialogKeysTest, EscapeCancelsAModalFormOnly) {
  form_->Show();
  Press(VK_ESCAPE);
  EXPECT_TRUE(Windowing().IsWindowShown(form_->Handle()));
  HeadlessWindowing().SetIdleHook([] {
    Press(VK_ESCAPE);
    return false;
  });
  EXPECT_EQ(form_->ShowModal(), mrCancel);
}

TEST_F(DialogKeysTest, SpacePressesTheFocusedButtonAndReturnTheDefaultOneFromAnyControl) {
  for (const std::uintptr_t key : {VK_SPACE, VK_RETURN}) {
    HeadlessWindowing().SetIdleHook([&] {
      if (key == VK_SPACE) Press(VK_TAB);
      Press(key);
      if (form_->ModalResult() == mrNone) form_->SetModalResult(mrCancel);
      return false;
    });
    EXPECT_EQ(form_->ShowModal(), 1) << key;
  }
  // Space in the edit control types a blank.
  HeadlessWindowing().SetIdleHook([&] {
    Press(VK_SPACE);
    if (form_->ModalResult() == mrNone) form_->SetModalResult(mrCancel);
    return false;
  });
  EXPECT_EQ(form_->ShowModal(), mrCancel);
}

}  // namespace
}  // namespace qp
