#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/verbonix/StringIndex.h"

namespace qp {
namespace {

using verbonix::TStringIndex;

TEST(StringIndexTest, NumbersEachTextOnceInTheOrderItCameFirst) {
  TStringIndex index;
  EXPECT_EQ(index.Find(""), TStringIndex::npos);
  EXPECT_EQ(index.Add("Caption"), std::make_pair(std::size_t{0}, true));
  EXPECT_EQ(index.Add(""), std::make_pair(std::size_t{1}, true));
  EXPECT_EQ(index.Add("caption"), std::make_pair(std::size_t{2}, true));
  EXPECT_EQ(index.Add("Caption"), std::make_pair(std::size_t{0}, false));
  EXPECT_EQ(index.Add(std::string("a\0b", 3)), std::make_pair(std::size_t{3}, true));
  EXPECT_EQ(index.Find(std::string("a\0c", 3)), TStringIndex::npos);
  EXPECT_EQ(index.Find("Caption"), 0u);
  EXPECT_EQ(index.Find(""), 1u);
  EXPECT_EQ(index.Size(), 4u);
  EXPECT_EQ(index[2], "caption");
}

// Many texts of a common beginning, some longer than the blocks they are packed into: each is
// found under its number after the table has grown many times, and the texts handed out first
// stay valid, also in the index they were moved into.
TEST(StringIndexTest, KeepsEveryTextThroughGrowth) {
  TStringIndex index;
  std::vector<std::string> texts;
  for (int i = 0; i < 100000; ++i) {
    std::string text =
        "TBigVerbonix1|ListBox" + std::to_string(i / 100) + ".Items%" + std::to_string(i % 100);
    if (i % 9973 == 0) text += std::string(static_cast<std::size_t>(i % 3) * 40000, 'x');
    texts.push_back(text);
  }
  std::string_view first;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(index.Add(texts[i]), std::make_pair(i, true)) << texts[i];
    if (i == 0) first = index[0];
  }
  const TStringIndex moved = std::move(index);
  EXPECT_EQ(first, texts[0]);
  ASSERT_EQ(moved.Size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(moved.Find(texts[i]), i);
    ASSERT_EQ(moved[i], texts[i]);
  }
  EXPECT_EQ(moved.Find("TBigVerbonix1|ListBox1000.Items%0"), TStringIndex::npos);
}

}  // namespace
}  // namespace qp
