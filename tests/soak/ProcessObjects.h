#pragma once

#include <cstdint>

namespace qp {

// What the running process holds of the system, counted so that the figures mean the same under
// Windows and under Wine, whose GetGuiResources answers 0 (a stub) and whose
// GetProcessHandleCount answers 0 too.
struct TProcessObjects {
  // GDI objects: GetGuiResources where it answers; otherwise the live entries of the process's
  // GDI handle table, found by asking GetObjectType about every index of the table (Wine takes
  // an index without its generation for the handle).
  long Gdi = 0;
  // USER objects: GetGuiResources where it answers; otherwise, walking every index of Wine's
  // user handle table (which takes an index alone too), the windows of this process and the
  // menus, icons and cursors that answer IsMenu or GetIconInfo (both see only this process's).
  long User = 0;
  // Kernel handles: GetProcessHandleCount where it answers; otherwise the handle values below
  // 65,536 that GetHandleInformation takes.
  long Kernel = 0;
  // Private bytes: the commit charge (PrivateUsage, or PagefileUsage where that is 0; Windows
  // documents both as the private memory committed).
  std::uint64_t PrivateBytes = 0;
};

TProcessObjects CountProcessObjects();

}  // namespace qp
