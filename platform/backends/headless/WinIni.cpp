#include "platform/backends/headless/WinIni.h"

#include <filesystem>

#include "platform/system/IniFile.h"
#include "platform/system/Profile.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ws/Windowing.h"

namespace qp {
namespace {

std::optional<std::string> TextOf(const char* text) {
  if (text == nullptr) return std::nullopt;
  return std::string(text);
}

}  // namespace

bool THeadlessWinIni::WriteString(const char* section, const char* key, const char* value) {
  const bool accepted = Write(section, key, value);
  calls_.push_back({TextOf(section), TextOf(key), TextOf(value), accepted});
  return accepted;
}

std::optional<std::string> THeadlessWinIni::ReadValue(const std::string& section,
                                                      const std::string& key) {
  if (directory_.empty()) return std::nullopt;
  const TIniFile file(FileName());
  std::string value = file.ReadString(section, key, "");
  // A missing key answers the default: an empty answer is asked again with another.
  if (value.empty() && file.ReadString(section, key, "?") == "?") return std::nullopt;
  return value.substr(0, kLongestWinIniValue);
}

void THeadlessWinIni::BroadcastChange(const std::string& section) {
  Windowing().SendTo(HWND_BROADCAST, WM_WININICHANGE, 0,
                     reinterpret_cast<std::intptr_t>(section.c_str()));
}

std::string THeadlessWinIni::FileName() const {
  return (std::filesystem::path(directory_) / kFileName).string();
}

void THeadlessWinIni::Reset() {
  directory_.clear();
  flushes_ = 0;
  calls_.clear();
}

bool THeadlessWinIni::Write(const char* section, const char* key, const char* value) {
  if (section == nullptr && key == nullptr && value == nullptr) {
    ++flushes_;
    return true;
  }
  if (directory_.empty() || section == nullptr || key == nullptr || value == nullptr) return false;
  return ProfileWriteString(FileName(), section, key, value);
}

THeadlessWinIni& HeadlessWinIni() {
  static THeadlessWinIni winIni;
  return winIni;
}

TWinIni& WinIni() {
  return HeadlessWinIni();
}

}  // namespace qp
