#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/ws/Dialogs.h"
#include "tests/win32/MessageBoxAnswerer.h"

namespace qp {
namespace {

TEST(Dialogs, MessageBoxShowsItsTextAndReturnsWhenOkIsPressed) {
  const TMessageBoxAnswerer answerer;
  ASSERT_TRUE(answerer.Installed());
  DialogService().ShowDialog(TDialogKind::Warning, "Warnung",
                             "Ung\xC3\xBCltige Sprachdatei! \xE6\x97\xA5\xE6\x9C\xAC");
  ASSERT_EQ(answerer.Answered().size(), 1u);
  const TAnsweredBox& box = answerer.Answered()[0];
  EXPECT_EQ(box.Caption, "Warnung");
  EXPECT_NE(std::find(box.Texts.begin(), box.Texts.end(),
                      "Ung\xC3\xBCltige Sprachdatei! \xE6\x97\xA5\xE6\x9C\xAC"),
            box.Texts.end());
}

}  // namespace
}  // namespace qp
