#include <gtest/gtest.h>

#include "tests/tools/VerbonixRun.h"

namespace qp {
namespace {

using HelpTest = VerbonixTest;

TEST_F(HelpTest, EveryCommandDescribesItself) {
  const std::vector<std::vector<std::string>> commands = {
      {"dump"}, {"convert"}, {"check"}, {"po", "export"}, {"po", "import"}};
  for (std::vector<std::string> command : commands) {
    std::string name = "verbonix";
    for (const std::string& word : command)
      name += " " + word;
    SCOPED_TRACE(name);
    command.push_back("--help");
    const TRunResult result = Verbonix(command);
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Out.rfind("usage: " + name + " ", 0), 0u) << result.Out;
  }
  const TRunResult overview = Verbonix({"--help"});
  EXPECT_EQ(overview.Status, 0);
  EXPECT_NE(overview.Out.find("  po import FILE IN.po [--language NAME]\n"), std::string::npos);
  // The two commands of po, each described in full.
  const TRunResult po = Verbonix({"po", "--help"});
  EXPECT_EQ(po.Status, 0);
  EXPECT_NE(po.Out.find("usage: verbonix po export FILE"), std::string::npos) << po.Out;
  EXPECT_NE(po.Out.find("usage: verbonix po import FILE"), std::string::npos) << po.Out;
  const TRunResult none = Verbonix({});
  EXPECT_EQ(none.Status, 2);
  EXPECT_EQ(none.Err, overview.Out);
}

}  // namespace
}  // namespace qp
