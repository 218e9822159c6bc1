#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "components/Verbonix/Verbonix.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"

#include <windows.h>

namespace qp {
namespace {

constexpr char kClose[] =
    "&Schlie\xC3\x9F"
    "en \xD0\x97\xD0\xB0\xD0\xBA\xD1\x80\xD1\x8B\xD1\x82\xD1\x8C";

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
  entry->Value = kClose;
  TLanguageEntry& close = *entry;
  engine->Languages().Add(std::move(entry));
  engine->RefreshEntries();

  EXPECT_TRUE(engine->ApplyEntry(close));

  wchar_t text[256] = {};
  const HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(form.Handle()), FALSE);
  ASSERT_GT(GetMenuStringW(menu, SC_CLOSE, text, static_cast<int>(std::size(text)), MF_BYCOMMAND),
            0);
  EXPECT_STREQ(text, L"&Schlie\u00dfen \u0417\u0430\u043a\u0440\u044b\u0442\u044c");
  EXPECT_EQ(engine->ReadEntryValue(close), kClose);
  EXPECT_EQ(engine->ReadPseudoProperty("SystemMenuTaskList"), "");
}

}  // namespace
}  // namespace qp
