// The regional settings of locales whose texts Windows-1252 cannot hold, read as UTF-8 whatever
// the locale's own character set. The locales are made for the test with localedef, as few
// systems have them installed.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/system/FormatSettings.h"
#include "platform/system/Utf8.h"
#include "tests/platform/TemporaryDirectory.h"

// glibc's newlocale keeps the list it makes of the folders of LOCPATH: the leak checker of the
// sanitizer builds is told to leave that allocation of the C library alone.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:argz_add_sep\n";
}

namespace qp {
namespace {

class PosixLocales : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    directory_ = std::make_unique<TemporaryDirectory>();
    for (const char* locale : {"fr_FR UTF-8", "ru_RU KOI8-R"}) {
      const std::string name(locale);
      const std::string source = name.substr(0, name.find(' '));
      const std::string charset = name.substr(name.find(' ') + 1);
      const std::string command = "localedef -i " + source + " -f " + charset + " " +
                                  directory_->Path(source + "." + charset) + " >/dev/null 2>&1";
      if (std::system(command.c_str()) != 0) return;
    }
    made_ = true;
    setenv("LOCPATH", directory_->Path().c_str(), 1);
  }

  static void TearDownTestSuite() {
    unsetenv("LOCPATH");
    directory_.reset();
  }

  void SetUp() override {
    if (!made_) GTEST_SKIP() << "localedef cannot make the test's locales";
  }
  ~PosixLocales() override { FormatSettings() = saved_; }

 private:
  static inline std::unique_ptr<TemporaryDirectory> directory_;
  static inline bool made_ = false;
  TFormatSettings saved_ = FormatSettings();
};

// French groups digits with a narrow no-break space, which Windows-1252 lacks.
TEST_F(PosixLocales, SeparatorsBeyondWindows1252AreKept) {
  ASSERT_TRUE(LoadFormatSettings("fr_FR.UTF-8"));
  EXPECT_EQ(FormatSettings().ThousandSeparator, U'\u202F');
  EXPECT_EQ(FormatSettings().DecimalSeparator, U',');
  EXPECT_EQ(FormatSettings().LongMonthNames[2], "février");
}

TEST_F(PosixLocales, TextsOfAnotherCharacterSetBecomeUtf8) {
  ASSERT_TRUE(LoadFormatSettings("ru_RU.KOI8-R"));
  const TFormatSettings& settings = FormatSettings();
  EXPECT_EQ(settings.LongMonthNames[1], "января");
  EXPECT_EQ(settings.LongDayNames[2], "Понедельник");
  EXPECT_TRUE(IsValidUtf8(settings.CurrencyString));
  EXPECT_EQ(settings.ThousandSeparator, U'\u00A0');
}

}  // namespace
}  // namespace qp

#endif
