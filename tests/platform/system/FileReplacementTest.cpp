#include "platform/system/FileReplacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/platform/TemporaryDirectory.h"

namespace qp {
namespace {

using namespace FileError;

std::vector<std::string> FilesIn(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  return names;
}

// The whole save: the first failure's code, Success when the target holds text.
int Save(const std::string& target, std::string_view text, bool commit = true) {
  TFileReplacement file(target);
  if (const int error = file.Create("TMP")) return error;
  const TCountResult written = FileWrite(file.Handle(), text.data(), text.size());
  if (written.Error != Success) return written.Error;
  if (const int error = file.Finish()) return error;
  return commit ? file.Commit() : Success;
}

class FileReplacementTest : public ::testing::Test {
 protected:
  void TearDown() override { DisarmFileFault(); }

  TemporaryDirectory directory_;
  const std::string target_ = directory_.Path("LANG.LAN");
};

TEST_F(FileReplacementTest, TheNewFileTakesTheTargetsPlaceOrGoes) {
  ASSERT_EQ(Save(target_, "first"), Success);
  EXPECT_EQ(ReadFileText(target_), "first");
  EXPECT_EQ(FilesIn(directory_.Path()), std::vector<std::string>{"LANG.LAN"});

  ASSERT_EQ(Save(target_, "second", false), Success);
  EXPECT_EQ(ReadFileText(target_), "first");
  EXPECT_EQ(FilesIn(directory_.Path()), std::vector<std::string>{"LANG.LAN"});
}

TEST_F(FileReplacementTest, TheNewFileLiesBesideTheTarget) {
  TFileReplacement file(target_);
  ASSERT_EQ(file.Create("TMP"), Success);
  EXPECT_EQ(file.Directory(), directory_.Path(""));
  EXPECT_EQ(ExtractFilePath(file.FileName()), directory_.Path(""));
  EXPECT_EQ(ExtractFileName(file.FileName()).substr(0, 3), "TMP");
  EXPECT_EQ(TFileReplacement("LANG.LAN").Directory(), ".");

  TFileReplacement missing(directory_.Path("missing-dir/LANG.LAN"));
  EXPECT_NE(missing.Create("TMP"), Success);
  EXPECT_EQ(missing.FileName(), "");
}

TEST_F(FileReplacementTest, AFailureAtAnyFileCallLeavesTheOldTargetAndNoNewFile) {
  ASSERT_EQ(Save(target_, "old"), Success);
  ArmFileFault(0, Success);
  ASSERT_EQ(Save(target_, "new"), Success);
  const std::int64_t calls = FileCallsCounted();
  EXPECT_EQ(calls, 6) << "create the name, open, write, flush, close, replace";

  for (std::int64_t failing = 1; failing <= calls; ++failing) {
    SCOPED_TRACE(failing);
    ASSERT_EQ(Save(target_, "old"), Success);
    ArmFileFault(failing, DiskFull);
    EXPECT_EQ(Save(target_, "new"), DiskFull);
    DisarmFileFault();
    EXPECT_EQ(ReadFileText(target_), "old");
    EXPECT_EQ(FilesIn(directory_.Path()), std::vector<std::string>{"LANG.LAN"});
  }
}

}  // namespace
}  // namespace qp
