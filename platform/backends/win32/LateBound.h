#pragma once

#include <windows.h>

namespace qp {

// A function of a system library that older Windows versions lack, looked up where the program
// runs; nullptr when the library is not loaded or has no such function.
template <class TFunction>
TFunction LateBound(const wchar_t* library, const char* name) {
  const HMODULE module = GetModuleHandleW(library);
  if (module == nullptr) return nullptr;
  // Through the generic function type, which any function pointer converts from and to.
  return reinterpret_cast<TFunction>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace qp
