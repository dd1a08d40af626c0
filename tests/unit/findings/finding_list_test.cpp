// The list the findings are kept in: findings added never move, in blocks or one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "findings/finding.h"

namespace qm {
namespace {

Finding Named(const std::string& message) {
  Finding f;
  f.message = message;
  return f;
}

std::vector<std::string> Messages(const FindingList& list) {
  std::vector<std::string> out;
  for (const Finding& f : list) out.push_back(f.message);
  return out;
}

TEST(FindingList, KeepsTheOrderAddedAndNeverMovesAFinding) {
  FindingList list;
  list.push_back(Named("a"));
  const Finding* first = &list[0];
  FindingList::Block block;
  block.reserve(8);  // room left over: the pushes after it may use it
  block.push_back(Named("b"));
  block.push_back(Named("c"));
  const Finding* blockFirst = block.data();
  list.AddBlock(std::move(block));
  list.AddBlock({});
  for (int i = 0; i < 100; ++i) list.push_back(Named("p" + std::to_string(i)));
  EXPECT_EQ(&list[0], first);
  EXPECT_EQ(&list[1], blockFirst);
  ASSERT_EQ(list.size(), 103u);
  EXPECT_EQ(list[2].message, "c");
  EXPECT_EQ(list[3].message, "p0");
  EXPECT_EQ(list.back().message, "p99");

  const FindingList copy = list;
  EXPECT_EQ(Messages(copy), Messages(list));
  EXPECT_NE(&copy[0], &list[0]);
  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(copy.size(), 103u);
}

}  // namespace
}  // namespace qm
