#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include <windows.h>

namespace qp {
namespace {

// The runtime's ANSI calls, which the platform carries out through the wide functions, answer as
// the system's own do. The calls here go through the same import slots as the runtime's.

TEST(AnsiEntryPoints, ModulesEventsAndSemaphoresAreFoundByTheirNames) {
  EXPECT_EQ(GetModuleHandleA("KERNEL32.DLL"), GetModuleHandleW(L"kernel32.dll"));
  EXPECT_EQ(GetModuleHandleA(nullptr), GetModuleHandleW(nullptr));
  EXPECT_EQ(GetModuleHandleA("no-such-module.dll"), nullptr);
  const HMODULE loaded = LoadLibraryA("user32.dll");
  EXPECT_EQ(loaded, GetModuleHandleW(L"user32.dll"));
  FreeLibrary(loaded);

  const HANDLE event = CreateEventA(nullptr, TRUE, FALSE, "Local\\QpAnsiEvent");
  ASSERT_NE(event, nullptr);
  const HANDLE opened = OpenEventW(SYNCHRONIZE, FALSE, L"Local\\QpAnsiEvent");
  EXPECT_NE(opened, nullptr);
  CloseHandle(opened);
  CloseHandle(event);
  const HANDLE semaphore = CreateSemaphoreA(nullptr, 1, 2, nullptr);
  EXPECT_NE(semaphore, nullptr);
  EXPECT_TRUE(ReleaseSemaphore(semaphore, 1, nullptr));
  EXPECT_FALSE(ReleaseSemaphore(semaphore, 1, nullptr));
  CloseHandle(semaphore);
  OutputDebugStringA("Quietpane's tests\n");
}

TEST(AnsiEntryPoints, SystemMessagesComeIntoTheCallersBufferOrOneMadeForIt) {
  // What libstdc++ gives for a system error comes from the system's message table.
  const std::string message = std::system_category().message(ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(message.find("nknown"), std::string::npos) << message;

  constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  char buffer[512] = {};
  const DWORD length =
      FormatMessageA(kFlags, nullptr, ERROR_FILE_NOT_FOUND, 0, buffer, sizeof buffer, nullptr);
  EXPECT_GT(length, 0u);
  EXPECT_EQ(std::string(buffer).size(), length);

  LPSTR made = nullptr;
  EXPECT_EQ(FormatMessageA(kFlags | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, ERROR_FILE_NOT_FOUND,
                           0, reinterpret_cast<LPSTR>(&made), 0, nullptr),
            length);
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made, buffer);
  LocalFree(made);

  char small[4] = {};
  EXPECT_EQ(FormatMessageA(kFlags, nullptr, ERROR_FILE_NOT_FOUND, 0, small, sizeof small, nullptr),
            0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

  char fromString[32] = {};
  EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_IGNORE_INSERTS, "Gruss %1",
                           0, 0, fromString, sizeof fromString, nullptr),
            8u);
  EXPECT_STREQ(fromString, "Gruss %1");
}

TEST(AnsiEntryPoints, TheStartupInfoTellsHowTheWindowIsShown) {
  STARTUPINFOA ansi{};
  STARTUPINFOW wide{};
  GetStartupInfoA(&ansi);
  GetStartupInfoW(&wide);
  EXPECT_EQ(ansi.cb, sizeof ansi);
  EXPECT_EQ(ansi.dwFlags, wide.dwFlags);
  EXPECT_EQ(ansi.wShowWindow, wide.wShowWindow);
}

}  // namespace
}  // namespace qp
