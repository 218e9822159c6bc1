#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/backends/headless/WinIni.h"
#include "platform/backends/headless/Windowing.h"
#include "platform/system/FormatSettings.h"
#include "platform/system/Profile.h"
#include "tests/platform/TemporaryDirectory.h"

namespace qp {

// The process-wide format settings and WIN.INI of the tests: each test starts from the default
// settings with WIN.INI in a directory of its own, and the process gets its settings back
// afterwards.
class RegionalSettingsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessWindowing().Reset();
    HeadlessWinIni().Reset();
    HeadlessWinIni().SetDirectory(directory_.Path());
    FormatSettings() = TFormatSettings{};
  }
  void TearDown() override {
    HeadlessWinIni().Reset();
    HeadlessWindowing().Reset();
    FormatSettings() = saved_;
  }

  // What WIN.INI's [intl] holds under key, or "(none)".
  static std::string IntlValue(const std::string& key) {
    char buffer[512];
    const std::size_t length =
        ProfileReadString(HeadlessWinIni().FileName(), "intl", key, "(none)", buffer);
    return std::string(buffer, length);
  }

  static void WriteIntl(const std::string& key, const std::string& value) {
    ASSERT_TRUE(ProfileWriteString(HeadlessWinIni().FileName(), "intl", key, value));
  }

 private:
  TemporaryDirectory directory_;
  TFormatSettings saved_ = FormatSettings();
};

}  // namespace qp
