/* Times a tray program's start to its icon under Wine, as one process that hyperfine measures:
     TrayStartDriver PROGRAM.exe  starts the program and ends once Wine's notification area shows
                                  an icon, leaving the program running
     TrayStartDriver --end NAME...  ends the session for every running program of these names
                                  (as logging off does, so that it removes its icon), ends what is
                                  left of it, and waits until the notification area is empty again
                                  (hyperfine's --prepare and --cleanup, outside the time measured)
   Exit code 1 when the notification area was not empty at the start or the icon did not come
   within 30 seconds. */
#include <windows.h>

#include <stdio.h>
#include <string.h>
#include <tlhelp32.h>

enum { kPollMilliseconds = 1, kTimeoutMilliseconds = 30000, kEndMilliseconds = 5000 };

/* Wine shows its notification area only while it holds an icon. */
static BOOL TrayShowsAnIcon(void) {
  HWND tray = FindWindowW(NULL, L"Wine System Tray");
  return tray != NULL && IsWindowVisible(tray);
}

static BOOL WaitForTray(BOOL showing) {
  for (DWORD waited = 0; waited < kTimeoutMilliseconds; waited += kPollMilliseconds) {
    if (TrayShowsAnIcon() == showing) return TRUE;
    Sleep(kPollMilliseconds);
  }
  return FALSE;
}

static int Fail(const char* what) {
  fprintf(stderr, "TrayStartDriver: %s\n", what);
  return 1;
}

static int Start(const char* program) {
  if (TrayShowsAnIcon()) return Fail("the notification area holds an icon already");
  STARTUPINFOA startup;
  ZeroMemory(&startup, sizeof startup);
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process;
  if (!CreateProcessA(program, NULL, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) {
    return Fail("the program does not start");
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return WaitForTray(TRUE) ? 0 : Fail("no icon within 30 seconds");
}

static BOOL CALLBACK EndSession(HWND window, LPARAM process) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == (DWORD)process) {
    DWORD_PTR answer;
    SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, kEndMilliseconds,
                        &answer);
    SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, kEndMilliseconds,
                        &answer);
  }
  return TRUE;
}

static void EndProcess(DWORD id) {
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
  if (process == NULL) return;
  EnumWindows(EndSession, (LPARAM)id);
  /* Windows ends a program once it has answered the end of the session. */
  if (WaitForSingleObject(process, kEndMilliseconds) != WAIT_OBJECT_0) {
    TerminateProcess(process, 0);
    WaitForSingleObject(process, INFINITE);
  }
  CloseHandle(process);
}

static int End(int count, char** names) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry;
  entry.dwSize = sizeof entry;
  for (BOOL found = Process32First(snapshot, &entry); found;
       found = Process32Next(snapshot, &entry)) {
    for (int i = 0; i < count; ++i) {
      if (_stricmp(entry.szExeFile, names[i]) == 0) EndProcess(entry.th32ProcessID);
    }
  }
  CloseHandle(snapshot);
  return WaitForTray(FALSE) ? 0 : Fail("the notification area keeps an icon");
}

int main(int argc, char** argv) {
  if (argc == 2) return Start(argv[1]);
  if (argc >= 3 && strcmp(argv[1], "--end") == 0) return End(argc - 2, argv + 2);
  return Fail("usage: TrayStartDriver (PROGRAM.exe | --end NAME.exe...)");
}
