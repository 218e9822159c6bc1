// Linked into the Windows program in place of the runtime's demangler (-Wl,--wrap=__cxa_demangle),
// which the handler of an uncaught exception alone calls, to name the exception's type on the
// console. The program has no console, and the demangler is 46 KB; the handler prints the
// type's mangled name instead when it is told that demangling failed.
#include <cstddef>

extern "C" char* __wrap___cxa_demangle(const char* /*mangled*/, char* /*buffer*/,
                                       std::size_t* /*length*/, int* status) {
  constexpr int kInvalidName = -2;
  if (status != nullptr) *status = kInvalidName;
  return nullptr;
}
