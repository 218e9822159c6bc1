#include "platform/backends/headless/Session.h"

#include <filesystem>
#include <system_error>

namespace qp {

bool THeadlessSession::ClaimSingleInstance(const std::string& name) {
  if (heldElsewhere_.contains(name)) return false;
  claims_.insert(name);
  return true;
}

bool THeadlessSession::LockWorkstation() {
  ++workstationLocks_;
  return true;
}

std::string THeadlessSession::UserSettingsFolder(const std::string& application) {
  if (userFolder_.empty()) return {};
  const std::string folder = userFolder_ + application;
  std::error_code error;
  // The folder's name is UTF-8, which a path of chars is not taken for on every system.
  std::filesystem::create_directories(std::u8string(folder.begin(), folder.end()), error);
  return error ? std::string() : folder + "/";
}

void THeadlessSession::Reset() {
  claims_.clear();
  heldElsewhere_.clear();
  screenSaverConfigured_ = true;
  workstationLocks_ = 0;
  userFolder_.clear();
}

THeadlessSession& HeadlessSession() {
  static THeadlessSession session;
  return session;
}

TSession& Session() {
  return HeadlessSession();
}

}  // namespace qp
