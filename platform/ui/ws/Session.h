#pragma once

#include <string>

namespace qp {

// The user's logon session, as far as the program asks about it beyond its windows. Every
// operation has a safe answer for a backend that leaves it undone.
class TSession {
 public:
  virtual ~TSession() = default;

  // Claims name for this process until it ends; false when another process of the user's session
  // holds it already.
  virtual bool ClaimSingleInstance(const std::string& /*name*/) { return true; }
  // Whether the system shows a screen saver when asked to: one is switched on and chosen.
  virtual bool ScreenSaverConfigured() const { return true; }
  // Locks the workstation: the user's desktop is hidden until they log on again. False when the
  // system refused or cannot.
  virtual bool LockWorkstation() { return false; }
  // The user's own folder for the settings of the application of that name, ending in a path
  // delimiter and made if it was missing; empty when the user has no such folder.
  virtual std::string UserSettingsFolder(const std::string& /*application*/) { return {}; }
};

TSession& Session();

}  // namespace qp
