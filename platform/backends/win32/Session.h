#pragma once

#include "platform/ui/ws/Session.h"

namespace qp {

// The user's logon session on Windows: a named mutex in the session's namespace marks the one
// instance, the desktop settings tell whether a screen saver is chosen, and the user's roaming
// application data holds the settings folders.
class TWin32Session final : public TSession {
 public:
  // The mutex stays open until the process ends. A mutex of the name that this process may not
  // open (one made by an instance running with other rights) counts as held; any other failure
  // lets the program run.
  bool ClaimSingleInstance(const std::string& name) override;
  bool ScreenSaverConfigured() const override;
  bool LockWorkstation() override;
  std::string UserSettingsFolder(const std::string& application) override;
};

}  // namespace qp
