#include <gtest/gtest.h>

#include <string>

#include "components/Verbonix/Verbonix.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"

#include <windows.h>

namespace qp {
namespace {

// The engine renames the commands of its form's real system menu, and reads them back.
TEST(VerbonixSystemMenuTest, PseudoPropertiesRenameAndReadTheRealSystemMenu) {
  TForm form(nullptr);
  auto* engine = new TVerbonix(&form);
  engine->SetName("Verbonix1");
  engine->SetParent(&form);
  auto entry = TVerbonix::NewEntry(ekProperty);
  entry->LanguageNo = 0;
  entry->ComponentName = "Verbonix1";
  entry->PropertyName = "SystemMenuClose";
  entry->Value =
      "&Schlie\xDF"
      "en";
  TLanguageEntry& close = *entry;
  engine->Languages().Add(std::move(entry));
  engine->RefreshEntries();

  EXPECT_TRUE(engine->ApplyEntry(close));

  char text[256] = {};
  const HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(form.Handle()), FALSE);
  ASSERT_GT(GetMenuStringA(menu, SC_CLOSE, text, sizeof text, MF_BYCOMMAND), 0);
  EXPECT_STREQ(text,
               "&Schlie\xDF"
               "en");
  EXPECT_EQ(engine->ReadEntryValue(close),
            "&Schlie\xDF"
            "en");
  EXPECT_EQ(engine->ReadPseudoProperty("SystemMenuTaskList"), "");
}

}  // namespace
}  // namespace qp
