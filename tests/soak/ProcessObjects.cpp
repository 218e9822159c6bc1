#include "tests/soak/ProcessObjects.h"

#include <windows.h>

#include <psapi.h>

namespace qp {
namespace {

// Every index of a 16-bit handle table, as a handle.
template <class Handle, class Counts>
long CountIndices(UINT_PTR first, UINT_PTR step, Counts counts) {
  long count = 0;
  for (UINT_PTR index = first; index <= 0xFFFF; index += step)
    count += counts(reinterpret_cast<Handle>(index)) ? 1 : 0;
  return count;
}

long CountGdiObjects() {
  if (const DWORD objects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return objects;
  return CountIndices<HGDIOBJ>(1, 1, [](HGDIOBJ object) { return GetObjectType(object) != 0; });
}

bool IsOwnWindow(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId();
}

bool IsIconOrCursor(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return false;
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return true;
}

long CountUserObjects() {
  if (const DWORD objects = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)) return objects;
  // User handles start at 0x20 and come in steps of two.
  return CountIndices<HANDLE>(0x20, 2, [](HANDLE handle) {
    const auto window = static_cast<HWND>(handle);
    if (IsWindow(window)) return IsOwnWindow(window);
    return IsMenu(static_cast<HMENU>(handle)) || IsIconOrCursor(static_cast<HICON>(handle));
  });
}

long CountKernelHandles() {
  DWORD handles = 0;
  if (GetProcessHandleCount(GetCurrentProcess(), &handles) && handles != 0) return handles;
  // Kernel handles are multiples of four.
  return CountIndices<HANDLE>(4, 4, [](HANDLE handle) {
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags) != FALSE;
  });
}

std::uint64_t CountPrivateBytes() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                       sizeof counters);
  return counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
}

}  // namespace

TProcessObjects CountProcessObjects() {
  // USER first: the icon probe makes and frees bitmaps, which the GDI count would see.
  TProcessObjects objects;
  objects.User = CountUserObjects();
  objects.Gdi = CountGdiObjects();
  objects.Kernel = CountKernelHandles();
  objects.PrivateBytes = CountPrivateBytes();
  return objects;
}

}  // namespace qp
