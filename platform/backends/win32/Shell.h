#pragma once

#include "platform/ui/ws/Shell.h"

namespace qp {

// The shell's notification area through Shell_NotifyIconW, always with the record's current
// size, whatever cbSize the caller gives, so that the shell keeps to the protocol it was asked
// for and honours NIF_SHOWTIP.
class TWin32Shell final : public TShell {
 public:
  bool NotifyIcon(std::uint32_t message, const TNotifyIconData& data) override;
  bool UseCurrentProtocol(TWindowHandle window, std::uint32_t id) override;
  std::uint32_t TaskbarCreatedMessage() const override;
};

}  // namespace qp
