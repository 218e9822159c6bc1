#pragma once

#include <cstdint>

#include "platform/ui/ws/Windowing.h"

namespace qp {

// The system's window style and extended style that make a window what params ask for.
struct TNativeStyles {
  std::uint32_t Style = 0;
  std::uint32_t ExStyle = 0;
};

TNativeStyles NativeStyles(const TCreateParams& params);

}  // namespace qp
