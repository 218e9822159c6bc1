#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Edit.h"
#include "tests/platform/ui/ChangeCounter.h"
#include "tests/platform/ui/ControlTest.h"

namespace qp {
namespace {

class EditTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    edit_.OnChange = changes_.Handler();
  }

  TEdit edit_{nullptr};
  TChangeCounter changes_;
};

TEST_F(EditTest, TextSetByCodeRaisesOnChangeOnceWithOrWithoutWindow) {
  edit_.SetText("Hallo");
  edit_.SetText("Hallo");
  EXPECT_EQ(changes_.Senders, std::vector<TObject*>{&edit_});
  edit_.SetParent(&host_);
  const auto& window = WindowOf(edit_);
  EXPECT_EQ(window.Params.WindowClass, "EDIT");
  EXPECT_EQ(window.Params.Caption, "Hallo");
  edit_.SetText("Welt");
  EXPECT_EQ(window.Params.Caption, "Welt");
  EXPECT_EQ(window.Params.Border, TWindowBorder::Sunken);
  // The system reports the text it was just given.
  Notify(edit_, EN_CHANGE);
  EXPECT_EQ(changes_.Senders.size(), 2u);
}

TEST_F(EditTest, TheUsersChangeIsReadBackFromTheWindow) {
  edit_.SetText("alt");
  edit_.SetParent(&host_);
  changes_.Senders.clear();
  HeadlessWindowing().UserTypes(edit_.Handle(), "neu getippt");
  EXPECT_EQ(edit_.Text(), "neu getippt");
  EXPECT_EQ(changes_.Senders, std::vector<TObject*>{&edit_});

  HeadlessWindowing().UserTypes(edit_.Handle(), "");
  EXPECT_EQ(edit_.Text(), "");
  EXPECT_EQ(changes_.Senders.size(), 2u);
}

TEST_F(EditTest, OtherNotificationsChangeNothing) {
  edit_.SetParent(&host_);
  HeadlessWindowing().SetWindowCaption(edit_.Handle(), "getippt");
  Notify(edit_, 0x0100);  // EN_SETFOCUS
  EXPECT_EQ(edit_.Text(), "");
  EXPECT_TRUE(changes_.Senders.empty());
}

}  // namespace
}  // namespace qp
