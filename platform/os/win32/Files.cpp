/*
 * Carries out the program's file calls on the Win32 wide-character API, turning each name into
 * wide text with ToWide and each returned path back with FromWide. Every public call except
 * FileAge, TempDirectory and ProgramFileName first asks detail::InjectedFileFault and returns any
 * nonzero code it gives; all of them except FileClose return it before touching the file system.
 * Results pair a value with an error code, where Success marks no error and a system failure
 * carries GetLastError's code. Handles pass through as THandle and are cast back to HANDLE, and
 * every call on a handle refuses InvalidHandle before the system sees it.
 */
#include "platform/system/Files.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/os/win32/WideText.h"

namespace qp {

namespace {

using namespace FileError;

int LastError() {
  return static_cast<int>(::GetLastError());
}

HANDLE AsHandle(THandle handle) {
  return reinterpret_cast<HANDLE>(handle);
}

// ReadWrite, and any value outside the three named, asks for both read and write access.
DWORD DesiredAccess(TFileAccess access) {
  switch (access) {
    case TFileAccess::Read:
      return GENERIC_READ;
    case TFileAccess::Write:
      return GENERIC_WRITE;
    case TFileAccess::ReadWrite:
      break;
  }
  return GENERIC_READ | GENERIC_WRITE;
}

// Each mode names what other openers may still do, so DenyWrite lets them only read; DenyNone and
// any other value let them read and write.
DWORD ShareMode(TFileShare share) {
  switch (share) {
    case TFileShare::Exclusive:
      return 0;
    case TFileShare::DenyWrite:
      return FILE_SHARE_READ;
    case TFileShare::DenyRead:
      return FILE_SHARE_WRITE;
    case TFileShare::DenyNone:
      break;
  }
  return FILE_SHARE_READ | FILE_SHARE_WRITE;
}

// The disposition decides between opening an existing file and creating one; on failure the handle
// is InvalidHandle with the system's error.
THandleResult OpenHandle(const std::string& name, TFileAccess access, TFileShare share,
                         DWORD disposition) {
  const HANDLE handle = ::CreateFileW(ToWide(name).c_str(), DesiredAccess(access), ShareMode(share),
                                      nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {InvalidHandle, LastError()};
  return {reinterpret_cast<THandle>(handle), Success};
}

// The invalid handle value doubles as the pseudo handle of the own process, which the system
// would accept, so the calls on handles refuse it themselves.
bool IsInvalid(THandle handle) {
  return handle == InvalidHandle;
}

// Moves count bytes in pieces that fit the system's 32-bit counts.
template <class Transfer>
TCountResult TransferAll(THandle handle, std::size_t count, Transfer transfer) {
  if (IsInvalid(handle)) return {0, BadHandle};
  // At most 1 GiB per call keeps each count within a DWORD: 3 GiB goes as three calls of
  // 0x40000000 bytes.
  constexpr std::size_t kLargestPiece = 0x40000000;
  std::size_t done = 0;
  while (done < count) {
    DWORD moved = 0;
    const auto piece = static_cast<DWORD>(std::min(count - done, kLargestPiece));
    // A failing call reports the bytes already moved together with its error.
    if (!transfer(AsHandle(handle), done, piece, &moved)) return {done, LastError()};
    // No progress, as a read at end of file gives, ends the loop with the partial count and
    // Success, so callers compare the count with what they asked for.
    if (moved == 0) break;
    done += moved;
  }
  return {done, Success};
}

TPositionResult Seek(THandle handle, std::int64_t offset, TSeekOrigin origin) {
  if (IsInvalid(handle)) return {-1, BadHandle};
  LARGE_INTEGER distance{};
  distance.QuadPart = offset;
  LARGE_INTEGER position{};
  // The origin's value is handed over as the system's move method, and the new position comes back
  // from the same call.
  if (!::SetFilePointerEx(AsHandle(handle), distance, &position, static_cast<DWORD>(origin))) {
    return {-1, LastError()};
  }
  return {position.QuadPart, Success};
}

}  // namespace

THandleResult FileOpen(const std::string& name, TFileAccess access, TFileShare share) {
  if (const int fault = detail::InjectedFileFault()) return {InvalidHandle, fault};
  return OpenHandle(name, access, share, OPEN_EXISTING);
}

THandleResult FileCreate(const std::string& name, TFileAccess access, TFileShare share) {
  if (const int fault = detail::InjectedFileFault()) return {InvalidHandle, fault};
  // CREATE_ALWAYS truncates an existing file, so read-only access is refused before the system is
  // asked.
  if (access == TFileAccess::Read) return {InvalidHandle, InvalidParameter};
  return OpenHandle(name, access, share, CREATE_ALWAYS);
}

int FileClose(THandle handle) {
  const int fault = detail::InjectedFileFault();
  const int error = IsInvalid(handle)                 ? BadHandle
                    : ::CloseHandle(AsHandle(handle)) ? Success
                                                      : LastError();
  // An injected fault takes precedence over the close result, but the handle has been closed
  // either way.
  return fault != Success ? fault : error;
}

int FileDelete(const std::string& name) {
  if (const int fault = detail::InjectedFileFault()) return fault;
  return ::DeleteFileW(ToWide(name).c_str()) ? Success : LastError();
}

TCountResult FileRead(THandle handle, void* buffer, std::size_t count) {
  if (const int fault = detail::InjectedFileFault()) return {0, fault};
  auto* bytes = static_cast<char*>(buffer);
  return TransferAll(handle, count,
                     [bytes](HANDLE file, std::size_t done, DWORD piece, DWORD* moved) {
                       return ::ReadFile(file, bytes + done, piece, moved, nullptr);
                     });
}

TCountResult FileWrite(THandle handle, const void* buffer, std::size_t count) {
  if (const int fault = detail::InjectedFileFault()) return {0, fault};
  const auto* bytes = static_cast<const char*>(buffer);
  return TransferAll(handle, count,
                     [bytes](HANDLE file, std::size_t done, DWORD piece, DWORD* moved) {
                       return ::WriteFile(file, bytes + done, piece, moved, nullptr);
                     });
}

TPositionResult FileSeek(THandle handle, std::int64_t offset, TSeekOrigin origin) {
  if (const int fault = detail::InjectedFileFault()) return {-1, fault};
  return Seek(handle, offset, origin);
}

int FileSetSize(THandle handle, std::int64_t size) {
  if (const int fault = detail::InjectedFileFault()) return fault;
  if (size < 0) return InvalidParameter;
  // SetEndOfFile cuts or extends the file at the file pointer, so the pointer moves to size and is
  // put back afterwards: at position 100 with size 40, the file ends at 40 and the pointer returns
  // to 100.
  const auto kept = Seek(handle, 0, TSeekOrigin::soCurrent);
  if (kept.Error != Success) return kept.Error;
  const auto end = Seek(handle, size, TSeekOrigin::soBeginning);
  if (end.Error != Success) return end.Error;
  const int error = ::SetEndOfFile(AsHandle(handle)) ? Success : LastError();
  Seek(handle, kept.Position, TSeekOrigin::soBeginning);
  return error;
}

int FileFlush(THandle handle) {
  if (const int fault = detail::InjectedFileFault()) return fault;
  if (IsInvalid(handle)) return BadHandle;
  return ::FlushFileBuffers(AsHandle(handle)) ? Success : LastError();
}

int FileReplace(const std::string& source, const std::string& target) {
  if (const int fault = detail::InjectedFileFault()) return fault;
  // Windows refuses a read-only target; the check makes that so for every user, also under Wine.
  const std::wstring wideTarget = ToWide(target);
  const DWORD attributes = ::GetFileAttributesW(wideTarget.c_str());
  // An absent target gives INVALID_FILE_ATTRIBUTES and goes on to a plain move.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    return AccessDenied;
  }
  // MOVEFILE_WRITE_THROUGH makes the call return only once the move has reached the disk.
  return ::MoveFileExW(ToWide(source).c_str(), wideTarget.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
             ? Success
             : LastError();
}

int FileCheckExists(const std::string& name) {
  if (const int fault = detail::InjectedFileFault()) return fault;
  const DWORD attributes = ::GetFileAttributesW(ToWide(name).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return LastError();
  // A directory is reported as AccessDenied, so Success means a file.
  return attributes & FILE_ATTRIBUTE_DIRECTORY ? AccessDenied : Success;
}

std::int32_t FileAge(const std::string& name) {
  // -1 stands for a missing name, a directory or a failed conversion.
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(ToWide(name).c_str(), GetFileExInfoStandard, &data) ||
      data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    return -1;
  }
  // Converted through the calendar rather than by the current offset, so that a summer time
  // stamp reads the same in winter.
  SYSTEMTIME universal{};
  SYSTEMTIME local{};
  FILETIME localTime{};
  WORD date = 0;
  WORD time = 0;
  if (!::FileTimeToSystemTime(&data.ftLastWriteTime, &universal) ||
      !::SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local) ||
      !::SystemTimeToFileTime(&local, &localTime) ||
      !::FileTimeToDosDateTime(&localTime, &date, &time)) {
    return -1;
  }
  // The DOS date goes in the upper 16 bits and the DOS time in the lower: date 0x5A21 and time
  // 0x6000 give 0x5A216000.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(date) << 16 | time);
}

std::string TempDirectory() {
  wchar_t path[MAX_PATH + 1];
  // The system returns 0 on failure and the size it needs when the path does not fit; either gives
  // an empty string.
  const DWORD length = ::GetTempPathW(MAX_PATH + 1, path);
  return length == 0 || length > MAX_PATH ? std::string() : FromWide({path, length});
}

TNameResult CreateTempFile(const std::string& directory, const std::string& prefix) {
  if (const int fault = detail::InjectedFileFault()) return {{}, fault};
  wchar_t name[MAX_PATH];
  // Unique number 0 makes the system choose a name and create the empty file; the buffer has
  // MAX_PATH characters as the call requires.
  if (::GetTempFileNameW(ToWide(directory).c_str(), ToWide(prefix).c_str(), 0, name) == 0)
    return {{}, LastError()};
  return {FromWide(name), Success};
}

std::string ProgramFileName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A filled buffer means the name may have been cut, so the buffer doubles (260, 520, 1040
    // characters) until the length comes back smaller than it.
    if (length < path.size()) return FromWide(path.substr(0, length));
    path.resize(path.size() * 2);
  }
}

}  // namespace qp
