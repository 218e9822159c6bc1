/*
 * Checks how the program's format settings travel through the [intl] section of WIN.INI.
 * WriteIntlSettings must write every value IntlValues lists and broadcast one WM_WININICHANGE that
 * reaches both ANSI and wide windows. A notice from elsewhere must make the program take its
 * settings from there. The fixture saves each listed key and the program's FormatSettings on
 * construction and writes both back on destruction, deleting keys that were absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/Verbonix/LocaleSettings.h"
#include "platform/system/FormatSettings.h"
#include "platform/system/FormatSettingsIntl.h"
#include "platform/ui/Application.h"
#include "platform/ui/ws/Windowing.h"
#include "tests/platform/system/GermanFormatSettings.h"

#include <windows.h>

// The [intl] section of the real WIN.INI: the build's own Wine prefix keeps it (in its registry),
// and the fixture puts back what was there.

namespace qp {
namespace {

// The default GetProfileStringA returns for an absent key; the destructor turns it back into a
// deletion.
constexpr char kMissing[] = "(missing)";

std::string IntlValue(const std::string& key) {
  // 1024 bytes hold the 300-character value of the last test whole.
  char value[1024] = {};
  GetProfileStringA("intl", key.c_str(), kMissing, value, sizeof value);
  return value;
}

// With names of months and a long time format that WIN.INI cannot carry.
TFormatSettings German() {
  TFormatSettings settings = GermanFormatSettings();
  // These values differ from GermanFormatSettings, so the first test can tell whether the program
  // overwrote its settings from WIN.INI after its own notice.
  settings.LongTimeFormat = "hh:mm:ss 'Uhr'";
  settings.LongMonthNames[3] = "M\xE4rz";
  return settings;
}

// A window of another program's kind: wide, and registered with the system directly.
class TWideWindow {
 public:
  TWideWindow() {
    // Registered once per process, because a second RegisterClassW under the same name would fail.
    static const ATOM registered = [] {
      WNDCLASSW windowClass{};
      windowClass.lpfnWndProc = Procedure;
      windowClass.hInstance = GetModuleHandleW(nullptr);
      windowClass.lpszClassName = kClassName;
      // Registering through the W function makes the window Unicode, so WM_WININICHANGE reaches it
      // with a UTF-16 section name.
      return RegisterClassW(&windowClass);
    }();
    EXPECT_NE(registered, 0);
    hwnd_ = CreateWindowExW(0, kClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    // Cleared for each instance, since the list is shared by all of them.
    Sections().clear();
  }
  ~TWideWindow() { DestroyWindow(hwnd_); }
  TWideWindow(const TWideWindow&) = delete;
  TWideWindow& operator=(const TWideWindow&) = delete;

  // The section of every WM_WININICHANGE received.
  static std::vector<std::wstring>& Sections() {
    static std::vector<std::wstring> sections;
    return sections;
  }

 private:
  static constexpr wchar_t kClassName[] = L"QuietpaneWideTestWindow";

  static LRESULT CALLBACK Procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_WININICHANGE && lParam != 0)
      Sections().emplace_back(reinterpret_cast<const wchar_t*>(lParam));
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }

  HWND hwnd_;
};

class RegionalSettingsTest : public ::testing::Test {
 protected:
  RegionalSettingsTest() {
    // The keys come from IntlValues of default settings; each key's current value, or kMissing, is
    // kept.
    for (const TIntlValue& value : IntlValues(TFormatSettings{}))
      saved_.push_back({value.Key, IntlValue(value.Key)});
    // The handle is requested and discarded, so that the application's window exists before any
    // test broadcasts a notice.
    Application().Handle();
  }
  ~RegionalSettingsTest() override {
    for (const TIntlValue& value : saved_) {
      WriteProfileStringA("intl", value.Key.c_str(),
                          value.Value == kMissing ? nullptr : value.Value.c_str());
    }
    // Passing NULL for every parameter flushes the system's cached WIN.INI, so the restored values
    // are written out.
    WriteProfileStringA(nullptr, nullptr, nullptr);
    // settings_ was captured by its initializer before any test changed FormatSettings.
    FormatSettings() = settings_;
  }

 private:
  std::vector<TIntlValue> saved_;
  TFormatSettings settings_ = FormatSettings();
};

TEST_F(RegionalSettingsTest, TheFourteenValuesReachWinIniAndEveryWindowHearsOfThem) {
  FormatSettings() = German();
  std::vector<std::string> sections;
  const TWindowHandle ansiWindow = Windowing().CreateUtilityWindow([&sections](TMessage& message) {
    if (message.Msg == WM_WININICHANGE && message.LParam != 0)
      sections.emplace_back(reinterpret_cast<const char*>(message.LParam));
  });
  const TWideWindow wideWindow;

  WriteIntlSettings();
  for (const TIntlValue& value : IntlValues(German()))
    EXPECT_EQ(IntlValue(value.Key), value.Value) << value.Key;
  // Exactly one notice, naming "intl", must reach the ANSI window, and likewise the wide one.
  EXPECT_EQ(sections, std::vector<std::string>{"intl"});
  EXPECT_EQ(TWideWindow::Sections(), std::vector<std::wstring>{L"intl"});
  EXPECT_EQ(FormatSettings(), German()) << "the program keeps what it announced";
  Windowing().DestroyWindowHandle(ansiWindow);
}

TEST_F(RegionalSettingsTest, ANoticeFromElsewhereIsReadWithWinIniOverTheSystemsSettings) {
  WriteProfileStringA("intl", "sDecimal", ";");
  WriteProfileStringA("intl", "sTime", ".");
  WriteProfileStringA("intl", "iTLZero", "1");
  WriteProfileStringA("intl", "iTime", "1");
  FormatSettings() = TFormatSettings{};
  // As the system's own settings dialog tells of a change.
  SendMessageW(HWND_BROADCAST, WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  // SendMessageW to HWND_BROADCAST returns only once the top-level windows have handled the
  // notice, so the settings can be read right away.
  EXPECT_EQ(FormatSettings().DecimalSeparator, ';');
  EXPECT_EQ(FormatSettings().TimeSeparator, '.');
  // iTLZero 1 and iTime 1 ask for a two-digit, 24-hour hour; the format keeps ':' while
  // TimeSeparator carries '.'.
  EXPECT_EQ(FormatSettings().ShortTimeFormat, "hh:mm");
}

TEST_F(RegionalSettingsTest, LongSettingsAreWrittenWhole) {
  FormatSettings().LongDateFormat = std::string(300, 'd');
  WriteIntlSettings();
  EXPECT_EQ(IntlValue("sLongDate"), FormatSettings().LongDateFormat);
}

}  // namespace
}  // namespace qp
