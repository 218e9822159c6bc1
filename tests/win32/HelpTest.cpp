/*
 * Checks the help viewer that HelpViewer().OpenHelp opens for a text file: a top-level window
 * captioned with the file's name or a given title, holding a read-only multi-line edit with the
 * file's text. Each test writes its files into a temporary directory and opens them through the
 * fixture's Open, which also runs pending window messages. The test then finds the viewer by its
 * caption. The fixture's destructor destroys any viewer still open under the captions the tests
 * use, so one test's window cannot be found by the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/ui/ws/Help.h"
#include "platform/ui/ws/Windowing.h"
#include "tests/platform/TemporaryDirectory.h"

#include <windows.h>

namespace qp {
namespace {

void WriteFile(const std::string& path, const std::string& text) {
  // Binary mode keeps each "\n" as written, so any CRLF the edit shows in the first test comes
  // from the viewer, not from the stream.
  std::ofstream(path, std::ios::binary) << text;
}

std::string TextOf(HWND window) {
  // The buffer has one extra character for the terminator GetWindowTextA writes; the resize then
  // cuts the string to the count it reports, dropping that terminator.
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

class HelpTest : public ::testing::Test {
 protected:
  ~HelpTest() override {
    for (const char* caption : {"Hilfe.txt", "Info.txt", "QuietpaneHelpTest.txt"}) {
      if (const HWND viewer = Viewer(caption)) DestroyWindow(viewer);
    }
  }

  static HWND Viewer(const char* caption) { return FindWindowA(nullptr, caption); }

  bool Open(const std::string& file, std::uint32_t command = HELP_CONTENTS,
            const std::string& title = "") {
    // OpenHelp's result is returned only after pending messages are processed, so the viewer has
    // been created, shown and activated before the caller looks for it.
    const bool opened = HelpViewer().OpenHelp(0, file, title, command, 0);
    Windowing().ProcessPendingMessages();
    return opened;
  }

  TemporaryDirectory directory_;
};

TEST_F(HelpTest, ViewerShowsTheFileReadOnlyCaptionedWithItsName) {
  // The literal is split after the first hex escape because a \x escape would otherwise also take
  // the following hex digit 'f'. The bare "\n" pair and the final "\r\n" show that lone line feeds
  // become CRLF while existing pairs are kept.
  WriteFile(directory_.Path("Hilfe.txt"),
            "Quietpane\n\nRechtsklick \xF6"
            "ffnet das Men\xFC.\r\n");
  ASSERT_TRUE(Open(directory_.Path("Hilfe.txt")));
  const HWND viewer = Viewer("Hilfe.txt");
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(IsWindowVisible(viewer));
  EXPECT_EQ(GetForegroundWindow(), viewer);

  const HWND text = GetWindow(viewer, GW_CHILD);
  char className[16] = {};
  GetClassNameA(text, className, sizeof className);
  EXPECT_STRCASEEQ(className, "Edit");
  const LONG style = GetWindowLongA(text, GWL_STYLE);
  EXPECT_EQ(style & (ES_MULTILINE | ES_READONLY), ES_MULTILINE | ES_READONLY);
  EXPECT_EQ(TextOf(text),
            "Quietpane\r\n\r\nRechtsklick \xF6"
            "ffnet das Men\xFC.\r\n");

  RECT client{};
  RECT textBounds{};
  GetClientRect(viewer, &client);
  GetClientRect(text, &textBounds);
  // Maps the edit's two corners into the viewer's client coordinates; only width and height are
  // compared, and each must exceed half of the client area.
  MapWindowPoints(text, viewer, reinterpret_cast<POINT*>(&textBounds), 2);
  EXPECT_GT(textBounds.right - textBounds.left, client.right / 2);
  EXPECT_GT(textBounds.bottom - textBounds.top, client.bottom / 2);
}

TEST_F(HelpTest, ViewerTakesTheTitleInAnyScriptAndCarriesTheProgramsIcon) {
  WriteFile(directory_.Path("Hilfe.txt"), "Text");
  ASSERT_TRUE(Open(directory_.Path("Hilfe.txt"), HELP_CONTENTS, "Quietpane \xE2\x80\x93 Hilfe"));
  const HWND viewer = FindWindowW(nullptr, L"Quietpane \u2013 Hilfe");
  ASSERT_NE(viewer, nullptr);
  // Both icon sizes must be set; the streamed kind names the one that fails.
  for (const WPARAM kind : {ICON_SMALL, ICON_BIG})
    EXPECT_NE(SendMessageW(viewer, WM_GETICON, kind, 0), 0) << kind;
  DestroyWindow(viewer);
}

TEST_F(HelpTest, ViewerClosesWithItsCloseButtonAndOpensAgain) {
  WriteFile(directory_.Path("Hilfe.txt"), "Text");
  ASSERT_TRUE(Open(directory_.Path("Hilfe.txt")));
  const HWND viewer = Viewer("Hilfe.txt");
  // SC_CLOSE must destroy the viewer, not merely hide it, and a second Open must then create a new
  // one.
  SendMessageA(viewer, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(viewer));
  ASSERT_TRUE(Open(directory_.Path("Hilfe.txt")));
  EXPECT_NE(Viewer("Hilfe.txt"), nullptr);
}

TEST_F(HelpTest, OpeningAnOpenFileAgainBringsItsViewerToTheFront) {
  WriteFile(directory_.Path("Hilfe.txt"), "Hilfe");
  WriteFile(directory_.Path("Info.txt"), "Info");
  ASSERT_TRUE(Open(directory_.Path("Hilfe.txt")));
  const HWND help = Viewer("Hilfe.txt");
  ASSERT_TRUE(Open(directory_.Path("Info.txt")));
  EXPECT_EQ(GetForegroundWindow(), Viewer("Info.txt"));

  WriteFile(directory_.Path("Hilfe.txt"), "Neu");
  // The name differs only in case and the file now holds "Neu". The existing viewer must be
  // reused, with no second window of that caption after it. It must be brought to the front, and
  // its text must not be reread.
  ASSERT_TRUE(Open(directory_.Path("HILFE.TXT")));
  EXPECT_EQ(Viewer("Hilfe.txt"), help);
  EXPECT_EQ(FindWindowExA(nullptr, help, nullptr, "Hilfe.txt"), nullptr);
  EXPECT_EQ(GetForegroundWindow(), help);
  EXPECT_EQ(TextOf(GetWindow(help, GW_CHILD)), "Hilfe");
}

TEST_F(HelpTest, NothingIsShownForWhatCannotBeRead) {
  EXPECT_FALSE(Open(directory_.Path("Hilfe.txt")));
  EXPECT_FALSE(Open(directory_.Path("")));
  WriteFile(directory_.Path("Hilfe.txt"), "Text");
  // A command other than the default HELP_CONTENTS is refused.
  EXPECT_FALSE(Open(directory_.Path("Hilfe.txt"), 2));
  // 2 * 1024 * 1024 = 2,097,152 bytes, a file the viewer refuses to show.
  WriteFile(directory_.Path("Hilfe.txt"), std::string(2 * 1024 * 1024, 'x'));
  EXPECT_FALSE(Open(directory_.Path("Hilfe.txt")));
  EXPECT_EQ(Viewer("Hilfe.txt"), nullptr);
}

TEST_F(HelpTest, RelativeNamesAreTakenFromTheProgramsDirectory) {
  char program[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  std::string beside(program);
  // Keeping everything up to and including the last backslash gives the executable's directory
  // with its trailing separator.
  beside = beside.substr(0, beside.find_last_of('\\') + 1) + "QuietpaneHelpTest.txt";
  WriteFile(beside, "Neben dem Programm");
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);
  // The current directory is moved elsewhere, so the file can only be found next to the program.
  SetCurrentDirectoryA(directory_.Path().c_str());

  const bool opened = Open("QuietpaneHelpTest.txt");

  // The directory is restored and the file deleted before the assertions, so a failed check leaves
  // neither behind.
  SetCurrentDirectoryA(current);
  DeleteFileA(beside.c_str());
  ASSERT_TRUE(opened);
  EXPECT_EQ(TextOf(GetWindow(Viewer("QuietpaneHelpTest.txt"), GW_CHILD)), "Neben dem Programm");
}

}  // namespace
}  // namespace qp
