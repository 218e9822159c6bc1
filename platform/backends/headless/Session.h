#pragma once

#include <set>
#include <string>

#include "platform/ui/ws/Session.h"

namespace qp {

// The user's session of the tests: it keeps the names claimed and those a test says another
// process holds, counts locks of the workstation, and has a screen saver until a test takes it
// away. The user's settings folders lie in a directory that a test names.
class THeadlessSession final : public TSession {
 public:
  // Refuses a name that another process holds; claiming a name twice in this process succeeds.
  bool ClaimSingleInstance(const std::string& name) override;
  bool ScreenSaverConfigured() const override { return screenSaverConfigured_; }
  // Counts the lock; the tests' session always locks.
  bool LockWorkstation() override;
  // The folder of that name in the directory SetUserFolder named, made if missing; empty while
  // no directory is named or when the folder cannot be made.
  std::string UserSettingsFolder(const std::string& application) override;

  // Another process holds the name from now on.
  void HoldElsewhere(const std::string& name) { heldElsewhere_.insert(name); }
  const std::set<std::string>& Claims() const { return claims_; }
  void SetScreenSaverConfigured(bool configured) { screenSaverConfigured_ = configured; }
  int WorkstationLocks() const { return workstationLocks_; }
  // The directory of the user's settings folders, ending in a path delimiter; empty for none.
  void SetUserFolder(const std::string& directory) { userFolder_ = directory; }

  // Forgets the claims, the locks and the user's folder and brings the screen saver back, for
  // the next test.
  void Reset();

 private:
  std::set<std::string> claims_;
  std::set<std::string> heldElsewhere_;
  bool screenSaverConfigured_ = true;
  int workstationLocks_ = 0;
  std::string userFolder_;
};

THeadlessSession& HeadlessSession();

}  // namespace qp
