// The message of a failed file operation of the language files.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "components/Verbonix/Verbonix.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"

namespace qp {
namespace {

// The reasons of the classic file error codes that have one.
constexpr std::pair<std::uint16_t, const char*> kReasons[] = {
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
};

// The code is the system's 16-bit one, so that no code reads as negative.
std::string Reason(int code) {
  const auto number = static_cast<std::uint16_t>(code);
  const auto* known = std::find_if(std::begin(kReasons), std::end(kReasons),
                                   [number](const auto& reason) { return reason.first == number; });
  if (known != std::end(kReasons)) return known->second;
  return "Error code not recognized (" + std::to_string(number) + ")";
}

TVerbonix::TFileErrorHandler fileErrorHandler = &TVerbonix::ShowFileErrorDialog;

}  // namespace

void TVerbonix::ShowFileError(const std::string& name, int code) {
  fileErrorHandler(name, code);
}

TVerbonix::TFileErrorHandler TVerbonix::SetFileErrorHandler(TFileErrorHandler handler) {
  return std::exchange(fileErrorHandler, handler != nullptr ? handler : &ShowFileErrorDialog);
}

void TVerbonix::ShowFileErrorDialog(const std::string& name, int code) {
  const std::string message = "TVerbonix File error (" + name + "): " + Reason(code);
  // The calling load or save shows the hourglass; the dialog wants the normal cursor.
  const TCursorScope normal(crDefault);
  MessageDlg(message, TMsgDlgType::mtError);
}

}  // namespace qp
