/*
 * Checks the Win32 side of popup and system menus. TWin32PopupMenu is built from a TMenuItem tree
 * and read back with GetMenuItemInfoW, including the mapping from each command id to its
 * TMenuItem. TrackWhileIdle runs MenuService().TrackPopup for a utility window and drives the open
 * menu from that window's WM_ENTERIDLE. It also records whether the owner gets WM_NULL after the
 * menu closes. A last test renames system menu items through MenuService and checks that restoring
 * the system menu undoes the change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "platform/backends/win32/PopupMenu.h"
#include "platform/os/win32/WideText.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ws/Menus.h"
#include "platform/ui/ws/Windowing.h"
#include "tests/win32/LoggedWindow.h"

#include <windows.h>

namespace qp {
namespace {

// Split after the hex escapes, since a \x escape would otherwise swallow the following hex digit
// 'f'; the '&' marks the mnemonic.
constexpr char kOpen[] =
    "&\xC3\x96"
    "ffnen";
// A non-ASCII caption with a mnemonic, which must come back unchanged from the wide menu item
// text.
constexpr char kLarge[] = "&\xCE\x9C\xCE\xB5\xCE\xB3\xCE\xAC\xCE\xBB\xCE\xBF";

TMenuItem* AddItem(TMenuItem* parent, const std::string& caption) {
  // The item is created with the parent's owner and appended, so items keep the order of the
  // calls.
  auto* item = new TMenuItem(parent->Owner());
  item->SetCaption(caption);
  parent->Add(item);
  return item;
}

class PopupMenuTest : public ::testing::Test {
 protected:
  PopupMenuTest() {
    // This order fixes the positions ExpectItems checks and the number of Down presses in the
    // keyboard test; "-" must become a separator with no item behind it.
    TMenuItem* root = menu_.Items();
    open_ = AddItem(root, kOpen);
    open_->SetDefault(true);
    AddItem(root, "-");
    small_ = AddItem(root, "&Klein");
    small_->SetRadioItem(true);
    small_->SetChecked(true);
    large_ = AddItem(root, kLarge);
    large_->SetRadioItem(true);
    more_ = AddItem(root, "&Mehr");
    info_ = AddItem(more_, "&Info");
    quit_ = AddItem(root, "&Beenden");
    quit_->SetEnabled(false);
  }

  // Tracks the menu for a utility window whose procedure acts once the menu waits for input.
  TMenuItem* TrackWhileIdle(const std::function<void(HWND menuWindow)>& act) {
    // WM_ENTERIDLE keeps arriving while the menu waits, so this flag lets act run just once.
    bool acted = false;
    // Declared before the call so the procedure, which captures it by reference, sees the handle
    // once CreateUtilityWindow has returned.
    TWindowHandle owner = 0;
    owner = Windowing().CreateUtilityWindow([&](TMessage& message) {
      if (message.Msg == WM_ENTERIDLE && message.WParam == MSGF_MENU && !acted) {
        acted = true;
        // For MSGF_MENU, the lParam of WM_ENTERIDLE is the menu's own window.
        act(reinterpret_cast<HWND>(message.LParam));
      }
      ownerWoken_ = ownerWoken_ || message.Msg == WM_NULL;
      message.Result = Windowing().DefaultHandling(owner, message);
    });
    TMenuItem* chosen = MenuService().TrackPopup(*menu_.Items(), TPoint{40, 40}, owner);
    // Cleared after the menu has closed, so only a WM_NULL handled by the following
    // ProcessPendingMessages counts.
    ownerWoken_ = false;
    Windowing().ProcessPendingMessages();
    Windowing().DestroyWindowHandle(owner);
    return chosen;
  }

  TPopupMenu menu_{nullptr};
  TMenuItem* open_;
  TMenuItem* small_;
  TMenuItem* large_;
  TMenuItem* more_;
  TMenuItem* info_;
  TMenuItem* quit_;
  // Whether the owner got WM_NULL after the menu had closed.
  bool ownerWoken_ = false;
};

struct TExpectedItem {
  // Type and State hold only the flags that ExpectItems masks out of fType and fState.
  UINT Type;
  UINT State;
  std::string Text;
  TMenuItem* Item;
};

void ExpectItems(const TWin32PopupMenu& popup, HMENU menu,
                 const std::vector<TExpectedItem>& expected) {
  // The count is asserted first, so the loop never reads past the menu's last position.
  ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(expected.size()));
  for (std::size_t position = 0; position < expected.size(); ++position) {
    SCOPED_TRACE(position);
    wchar_t text[64] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = static_cast<UINT>(std::size(text));
    ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info));
    EXPECT_EQ(info.fType & (MFT_SEPARATOR | MFT_RADIOCHECK), expected[position].Type);
    EXPECT_EQ(info.fState & (MFS_CHECKED | MFS_GRAYED | MFS_DEFAULT), expected[position].State);
    EXPECT_EQ(FromWide(text), expected[position].Text);
    // ItemOf maps the command id back to its TMenuItem; for the separator it must give nullptr.
    EXPECT_EQ(popup.ItemOf(info.wID), expected[position].Item);
  }
}

TEST_F(PopupMenuTest, BuildsTheSystemMenuFromTheItemTree) {
  const TWin32PopupMenu popup(*menu_.Items());
  const auto menu = reinterpret_cast<HMENU>(popup.Handle());
  ExpectItems(popup, menu,
              {{0, MFS_DEFAULT, kOpen, open_},
               {MFT_SEPARATOR, 0, "", nullptr},
               {MFT_RADIOCHECK, MFS_CHECKED, "&Klein", small_},
               {MFT_RADIOCHECK, 0, kLarge, large_},
               {0, 0, "&Mehr", more_},
               {0, MFS_GRAYED, "&Beenden", quit_}});
  // Position 4 is "&Mehr", whose child "&Info" must form a submenu.
  const HMENU submenu = GetSubMenu(menu, 4);
  ASSERT_NE(submenu, nullptr);
  ExpectItems(popup, submenu, {{0, 0, "&Info", info_}});
  // GetMenuDefaultItem with FALSE returns a command id, which must map to the default item.
  EXPECT_EQ(popup.ItemOf(GetMenuDefaultItem(menu, FALSE, 0)), open_);
  // Ids 0 and 1000 belong to no item, so both must map to nullptr.
  EXPECT_EQ(popup.ItemOf(0), nullptr);
  EXPECT_EQ(popup.ItemOf(1000), nullptr);
}

TEST_F(PopupMenuTest, TrackingAnswersTheItemChosenWithTheKeyboardAndWakesTheOwner) {
  TMenuItem* chosen = TrackWhileIdle([](HWND menuWindow) {
    // The first Down selects the first item. The second skips the separator to "&Klein", and the
    // third lands on the kLarge item, which Return then chooses.
    for (const WPARAM key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}) {
      PostMessageA(menuWindow, WM_KEYDOWN, key, 0);
    }
  });
  EXPECT_EQ(chosen, large_);
  EXPECT_TRUE(ownerWoken_);
}

TEST_F(PopupMenuTest, TrackingAnswersNothingWhenTheMenuIsClosed) {
  EXPECT_EQ(TrackWhileIdle([](HWND) { EndMenu(); }), nullptr);
  EXPECT_TRUE(ownerWoken_);
}

// Run by a thread timer with no window; EndMenu closes whatever menu this thread is tracking.
VOID CALLBACK CloseMenu(HWND, UINT, UINT_PTR, DWORD) {
  EndMenu();
}

TEST_F(PopupMenuTest, MenuWithoutOwnerGetsAHiddenOneForTheTimeItIsShown) {
  // The thread timer keeps ending the menu until it has closed.
  const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, CloseMenu);
  // With owner 0, the service must supply a window of its own to track the menu; the timer ends
  // the menu, so nothing is chosen.
  EXPECT_EQ(MenuService().TrackPopup(*menu_.Items(), TPoint{40, 40}, 0), nullptr);
  KillTimer(nullptr, timer);
}

TEST(SystemMenu, ItemsAreRenamedAndReadBackUntilTheStandardMenuIsRestored) {
  TCreateParams params;
  params.Caption = "Form";
  params.Frame = TWindowFrame::Sizeable;
  params.SystemMenu = true;
  const TLoggedWindow window(params);
  const TWindowHandle form = window.Handle();
  // false returns the form's system menu for changing; the later call with true puts the standard
  // one back.
  const TMenuHandle menu = MenuService().SystemMenu(form, false);
  ASSERT_NE(menu, 0u);
  const std::string standard = MenuService().MenuText(menu, SC_CLOSE, MF_BYCOMMAND, 64);
  EXPECT_FALSE(standard.empty());

  // Split again after the escapes, since 'e' is a hex digit; the tab separates the shortcut text.
  const std::string closeText =
      "&Schlie\xC3\x9F"
      "en \xD0\x97\xD0\xB0\tAlt+F4";
  EXPECT_TRUE(
      MenuService().ModifyMenuText(menu, SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, closeText));
  EXPECT_EQ(MenuService().MenuText(menu, SC_CLOSE, MF_BYCOMMAND, 64), closeText);
  // The last argument limits the result: 5 yields the first four characters, 0 an empty string,
  // and an unknown command an empty string too.
  EXPECT_EQ(MenuService().MenuText(menu, SC_CLOSE, MF_BYCOMMAND, 5), "&Sch");
  EXPECT_EQ(MenuService().MenuText(menu, SC_CLOSE, MF_BYCOMMAND, 0), "");
  EXPECT_EQ(MenuService().MenuText(menu, 0x7770, MF_BYCOMMAND, 64), "");

  // By position, the first item gets the new id 0x7770, under which it is then read back by
  // command.
  EXPECT_TRUE(MenuService().ModifyMenuText(menu, 0, MF_BYPOSITION | MF_STRING, 0x7770, "Info..."));
  EXPECT_EQ(MenuService().MenuText(menu, 0x7770, MF_BYCOMMAND, 64), "Info...");
  // Modifying a command the menu does not hold must fail.
  EXPECT_FALSE(MenuService().ModifyMenuText(menu, 0x7771, MF_BYCOMMAND | MF_STRING, 1, "x"));

  MenuService().SystemMenu(form, true);
  const TMenuHandle restored = MenuService().SystemMenu(form, false);
  // After the restore, the standard text is back and the added id is gone.
  EXPECT_EQ(MenuService().MenuText(restored, SC_CLOSE, MF_BYCOMMAND, 64), standard);
  EXPECT_EQ(MenuService().MenuText(restored, 0x7770, MF_BYCOMMAND, 64), "");
}

}  // namespace
}  // namespace qp
