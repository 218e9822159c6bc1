// The runtime linked into every program (the start-up code, libgcc's frame registration, the
// thread library and libstdc++'s error messages) calls a few ANSI functions of kernel32. Each is
// carried out here through its wide counterpart, with the ANSI code page's conversions the system
// would make, and the runtime's import slot points here, so that no ANSI entry point reaches the
// program's import table.

#include <windows.h>

#include <string>

namespace {

// The import slot the linker resolves a call of the system function through.
#if defined(__i386__)
#define QP_IMPORT_SLOT(name, argumentBytes) "__imp__" #name "@" #argumentBytes
#else
#define QP_IMPORT_SLOT(name, argumentBytes) "__imp_" #name
#endif

// Text of the ANSI code page as the wide functions take it.
std::wstring Widened(LPCSTR text) {
  const int length = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (length <= 0) return std::wstring();
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
  wide.pop_back();
  return wide;
}

// A name that may be absent (null) for the wide function.
class TOptionalName {
 public:
  explicit TOptionalName(LPCSTR name) : present_(name != nullptr) {
    if (present_) wide_ = Widened(name);
  }
  LPCWSTR Get() const { return present_ ? wide_.c_str() : nullptr; }

 private:
  bool present_;
  std::wstring wide_;
};

void WINAPI StartupInfo(LPSTARTUPINFOA info) {
  STARTUPINFOW wide{};
  ::GetStartupInfoW(&wide);
  static_assert(sizeof wide == sizeof *info);
  *info = STARTUPINFOA{};
  info->cb = sizeof *info;
  // The start-up code reads how the window is to be shown; the texts are left out.
  info->dwX = wide.dwX;
  info->dwY = wide.dwY;
  info->dwXSize = wide.dwXSize;
  info->dwYSize = wide.dwYSize;
  info->dwXCountChars = wide.dwXCountChars;
  info->dwYCountChars = wide.dwYCountChars;
  info->dwFillAttribute = wide.dwFillAttribute;
  info->dwFlags = wide.dwFlags;
  info->wShowWindow = wide.wShowWindow;
  info->hStdInput = wide.hStdInput;
  info->hStdOutput = wide.hStdOutput;
  info->hStdError = wide.hStdError;
}

HMODULE WINAPI ModuleHandle(LPCSTR name) {
  return ::GetModuleHandleW(TOptionalName(name).Get());
}

HMODULE WINAPI LoadedLibrary(LPCSTR name) {
  return ::LoadLibraryW(Widened(name).c_str());
}

HANDLE WINAPI NewEvent(LPSECURITY_ATTRIBUTES security, BOOL manualReset, BOOL initialState,
                       LPCSTR name) {
  return ::CreateEventW(security, manualReset, initialState, TOptionalName(name).Get());
}

HANDLE WINAPI NewSemaphore(LPSECURITY_ATTRIBUTES security, LONG initialCount, LONG maximumCount,
                           LPCSTR name) {
  return ::CreateSemaphoreW(security, initialCount, maximumCount, TOptionalName(name).Get());
}

void WINAPI DebugOutput(LPCSTR text) {
  ::OutputDebugStringW(Widened(text).c_str());
}

// The message in the ANSI code page, into the caller's buffer or one allocated for it. Inserts of
// strings would have to be converted one by one; the runtime asks without inserts, and a call with
// them is refused.
DWORD WINAPI FormattedMessage(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId,
                              LPSTR buffer, DWORD size, va_list* arguments) {
  if (arguments != nullptr && !(flags & FORMAT_MESSAGE_IGNORE_INSERTS)) {
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::wstring wideSource;
  if (flags & FORMAT_MESSAGE_FROM_STRING) {
    wideSource = Widened(static_cast<LPCSTR>(source));
    source = wideSource.c_str();
  }
  LPWSTR message = nullptr;
  const DWORD length = ::FormatMessageW(flags | FORMAT_MESSAGE_ALLOCATE_BUFFER, source, messageId,
                                        languageId, reinterpret_cast<LPWSTR>(&message), 0, nullptr);
  if (length == 0) return 0;
  const int bytes = ::WideCharToMultiByte(CP_ACP, 0, message, static_cast<int>(length), nullptr, 0,
                                          nullptr, nullptr);
  LPSTR target = buffer;
  if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
    target = static_cast<LPSTR>(::LocalAlloc(LMEM_FIXED, static_cast<SIZE_T>(bytes) + 1));
    *reinterpret_cast<LPSTR*>(buffer) = target;
  } else if (static_cast<DWORD>(bytes) + 1 > size) {
    target = nullptr;
    ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
  }
  if (target != nullptr) {
    ::WideCharToMultiByte(CP_ACP, 0, message, static_cast<int>(length), target, bytes, nullptr,
                          nullptr);
    target[bytes] = '\0';
  }
  ::LocalFree(message);
  return target != nullptr ? static_cast<DWORD>(bytes) : 0;
}

}  // namespace

// The import slot of the system function name leads to replacement instead.
#define QP_REPLACE(name, argumentBytes, replacement)                                           \
  extern "C" {                                                                                 \
  __attribute__((used)) void* replacement##Slot __asm__(QP_IMPORT_SLOT(name, argumentBytes)) = \
      reinterpret_cast<void*>(&replacement);                                                   \
  }

QP_REPLACE(GetStartupInfoA, 4, StartupInfo)
QP_REPLACE(GetModuleHandleA, 4, ModuleHandle)
QP_REPLACE(LoadLibraryA, 4, LoadedLibrary)
QP_REPLACE(CreateEventA, 16, NewEvent)
QP_REPLACE(CreateSemaphoreA, 16, NewSemaphore)
QP_REPLACE(OutputDebugStringA, 4, DebugOutput)
QP_REPLACE(FormatMessageA, 28, FormattedMessage)
