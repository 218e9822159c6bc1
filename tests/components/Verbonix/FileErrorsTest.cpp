#include <gtest/gtest.h>

#include <string>

#include "components/Verbonix/Verbonix.h"
#include "platform/backends/headless/Dialogs.h"
#include "platform/ui/Screen.h"

namespace qp {
namespace {

TEST(FileErrors, ShowTheFileAndTheReasonOfTheCodeWithTheNormalCursor) {
  const struct {
    int code;
    const char* reason;
  } cases[] = {
      {1, "Invalid function"},
      {2, "File not found"},
      {3, "Path not found"},
      {4, "Too many open files"},
      {5, "Access denied"},
      {6, "Invalid handle"},
      {7, "Arena trashed"},
      {8, "Not enough memory"},
      {9, "Invalid block"},
      {10, "Bad environment"},
      {11, "Bad format"},
      {12, "Invalid access"},
      {13, "Invalid data"},
      {15, "Invalid drive"},
      {16, "Current directory"},
      {17, "Not same device"},
      {18, "No more files"},
      {19, "Write protect error"},
      {20, "Bad unit"},
      {21, "Not ready"},
      {22, "Bad command"},
      {23, "CRC error"},
      {24, "Bad length"},
      {25, "Seek error"},
      {26, "Not MS-DOS disk"},
      {27, "Sector not found"},
      {28, "Out of paper"},
      {29, "Write fault"},
      {30, "Read fault"},
      {31, "General failure"},
      {32, "Sharing violation"},
      {33, "Lock violation"},
      {34, "Wrong disk"},
      {35, "File control block unabailable"},
      {36, "Sharing buffer exceeded"},
      {50, "Not supported"},
      {51, "Remote not listed"},
      {52, "Duplicate name"},
      {53, "Bad net path"},
      {54, "Network busy"},
      {55, "Device does not exist"},
      {56, "Too many commands"},
      {57, "Adaptor hardware error"},
      {58, "Bad network response"},
      {59, "Unexpected network error"},
      {60, "Bad remote adaptor"},
      {61, "Print queue full"},
      {62, "No spool space"},
      {63, "Print canceled"},
      {64, "Netname deleted"},
      {65, "Network access denied"},
      {66, "Bad device type"},
      {67, "Bad network name"},
      {68, "Too many names"},
      {69, "Too many sessions"},
      {70, "Sharing paused"},
      {71, "Request not accepted"},
      {72, "Redirection paused"},
      {80, "File exists"},
      {81, "Duplicate file control block"},
      {82, "Cannot make"},
      {83, "Interrupt 24 failure"},
      {84, "Out of structures"},
      {85, "Already assigned"},
      {86, "Invalid password"},
      {87, "Invalid parameter"},
      {88, "Net write fault"},
      {0, "Error code not recognized (0)"},
      {14, "Error code not recognized (14)"},
      {37, "Error code not recognized (37)"},
      {49, "Error code not recognized (49)"},
      {73, "Error code not recognized (73)"},
      {79, "Error code not recognized (79)"},
      {89, "Error code not recognized (89)"},
      {112, "Error code not recognized (112)"},
      // The code is a 16-bit one: never negative, and higher bits do not count.
      {0x8000, "Error code not recognized (32768)"},
      {-1, "Error code not recognized (65535)"},
      {0x10005, "Access denied"},
  };
  for (const auto& c : cases) {
    HeadlessDialogs().Reset();
    Screen().SetCursor(crHourGlass);

    TVerbonix::ShowFileError("C:\\QP\\LANG.LAN", c.code);

    ASSERT_EQ(HeadlessDialogs().Dialogs().size(), 1u) << c.code;
    const auto& dialog = HeadlessDialogs().Dialogs()[0];
    EXPECT_EQ(dialog.Kind, TDialogKind::Error) << c.code;
    EXPECT_EQ(dialog.Caption, "Fehler") << c.code;
    EXPECT_EQ(dialog.Text, std::string("TVerbonix File error (C:\\QP\\LANG.LAN): ") + c.reason);
    EXPECT_EQ(dialog.CursorWhileShown, crDefault) << c.code;
    EXPECT_EQ(Screen().Cursor(), crHourGlass) << c.code;
  }
  Screen().SetCursor(crDefault);
}

std::string reported;

void Record(const std::string& name, int code) {
  reported = name + " " + std::to_string(code);
}

TEST(FileErrors, GoToTheHandlerInsteadOfTheDialogUntilItIsTakenBack) {
  HeadlessDialogs().Reset();
  const auto previous = TVerbonix::SetFileErrorHandler(&Record);
  EXPECT_EQ(previous, &TVerbonix::ShowFileErrorDialog);
  TVerbonix::ShowFileError("LANG.LAN", 5);
  EXPECT_EQ(reported, "LANG.LAN 5");
  EXPECT_TRUE(HeadlessDialogs().Dialogs().empty());

  EXPECT_EQ(TVerbonix::SetFileErrorHandler(nullptr), &Record);
  TVerbonix::ShowFileError("LANG.LAN", 2);
  EXPECT_EQ(HeadlessDialogs().Dialogs().size(), 1u);
  EXPECT_EQ(reported, "LANG.LAN 5");
}

}  // namespace
}  // namespace qp
