#include "analysis/procedure_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/ansi_text.h"
#include "symbols/fixed_text.h"

namespace qm::test {
namespace {

// The grid's order as the selection sort gives it, step by step.
std::vector<int> SelectionSortOrder(std::vector<std::string> names, const CodePage& codePage = CodePage::Windows1252()) {
  std::vector<int> order(names.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  const std::string sentinel(1, '\xFF');
  for (size_t p = 0; p + 1 < names.size(); ++p) {
    std::string minimum = sentinel;
    size_t at = p;
    for (size_t j = p; j < names.size(); ++j)
      if (codePage.CompareNames(names[j], minimum) < 0) {
        minimum = names[j];
        at = j;
      }
    std::swap(names[p], names[at]);
    std::swap(order[p], order[at]);
  }
  return order;
}

std::vector<int> SortedOrder(std::vector<std::string> names, const CodePage& codePage = CodePage::Windows1252()) {
  std::vector<int> order(names.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  SortByNameAsSelectionSort(codePage, names, order);
  return order;
}

TEST(ProcedureGridSort, TiesComeOutAsTheSelectionSortLeavesThem) {
  const struct Case {
    std::vector<std::string> names;
    std::vector<int> order;
  } cases[] = {
      {{}, {}},
      {{"A"}, {0}},
      // The smaller name swaps the first B behind the second: ties are not stable.
      {{"B", "b", "A"}, {2, 1, 0}},
      {{"Amount", "AMOUNT", "amount"}, {0, 1, 2}},
      {{"C", "B", "B", "A"}, {3, 1, 2, 0}},
      {{"B", "A", "B", "A"}, {1, 3, 2, 0}},
      // Names from the sentinel's code up are never taken and stay where they stand.
      {{"\xFF" "b", "\xFF" "a", "c", "\xFF"}, {2, 1, 0, 3}},
      {{"", "\xFF", ""}, {0, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.names));
    EXPECT_EQ(SelectionSortOrder(c.names), c.order);
    EXPECT_EQ(SortedOrder(c.names), c.order);
  }
  // A stable sort by the same key would keep "B" before "b": it is not the same order.
  std::vector<int> stable{0, 1, 2};
  std::vector<std::string> names{"B", "b", "A"};
  std::stable_sort(stable.begin(), stable.end(),
                   [&](int x, int y) { return TextLess(names[x], names[y]); });
  EXPECT_NE(stable, SelectionSortOrder(names));
}

TEST(ProcedureGridSort, SameOrderAsTheSelectionSortOverManyTies) {
  std::mt19937 random(18);
  const std::string spellings[] = {"a", "A", "b", "B", "ab", "Ab", "\xFF", "\xDF", "\xC0", ""};
  // Up to 80 names: small files are sorted one way, large ones another.
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> names(random() % 80);
    for (std::string& name : names) name = spellings[random() % std::size(spellings)];
    ASSERT_EQ(SortedOrder(names), SelectionSortOrder(names)) << ::testing::PrintToString(names);
  }
}

// Under a double-byte code page 陰 (89 41) and 餌 (89 61) are two names, sorted by their
// second byte; the Windows-1252 folding takes them for one, a tie that stays in place.
TEST(ProcedureGridSort, TwinNamesOfADoubleByteCodePageAreTwoNames) {
  const std::vector<std::string> twins{"\x89\x61", "\x89\x41", "\x89\x61"};
  EXPECT_EQ(SortedOrder(twins), (std::vector<int>{0, 1, 2}));
  const CodePage japanese(932);
  EXPECT_EQ(SortedOrder(twins, japanese), (std::vector<int>{1, 0, 2}));
  std::mt19937 random(19);
  const std::string spellings[] = {"\x89\x41", "\x89\x61", "a", "A", "\x89\x41" "A", "\x89\x41" "a", "\xB1"};
  for (int round = 0; round < 100; ++round) {
    std::vector<std::string> names(random() % 60);
    for (std::string& name : names) name = spellings[random() % std::size(spellings)];
    ASSERT_EQ(SortedOrder(names, japanese), SelectionSortOrder(names, japanese)) << ::testing::PrintToString(names);
  }
}

TEST(ProcedureGridSort, NamesMoveWithTheirIndices) {
  std::vector<std::string> names{"Zeta", "alpha", "Mid"};
  std::vector<int> indices{7, 8, 9};
  SortByNameAsSelectionSort(CodePage::Windows1252(), names, indices);
  EXPECT_EQ(names, (std::vector<std::string>{"alpha", "Mid", "Zeta"}));
  EXPECT_EQ(indices, (std::vector<int>{8, 9, 7}));
}

// MAIN.BAS (procedures 1 Zeta, 2 alpha, 5 Mid), EMPTY.BAS without any, FORM1.FRM
// (3 Load, 4 (declarations)).
struct GridProject {
  Context ctx;
  ProcedureGridRows rows;
  GridProject() {
    for (const char* name : {"C:\\P\\MAIN.BAS", "C:\\P\\EMPTY.BAS", "C:\\P\\FORM1.FRM"}) {
      ctx.files.Append();
      ctx.files.Last().Name = name;
    }
    const std::pair<const char*, int> procs[] = {
        {"Zeta", 1}, {"alpha", 1}, {"Load", 3}, {"(declarations)", 3}, {"Mid", 1}};
    for (const auto& [name, file] : procs) {
      ctx.procs.Append();
      ctx.procs.Last().Name = FixedText(name, kNameLength, ctx.run.codePage);
      ctx.procs.Last().FileIndex = file;
    }
    std::vector<std::vector<int>> byFile = ProceduresByFile(ctx);
    for (int f = 1; f <= ctx.FileCount(); ++f) rows.AddFile(f, byFile[static_cast<size_t>(f)]);
  }
};

TEST(ProcedureGridRows, RowsAndProceduresFindEachOther) {
  GridProject p;
  ASSERT_EQ(p.rows.RowCount(), 5);
  // Asked for a procedure first, before any of its file's rows was read.
  EXPECT_EQ(p.rows.RowOf(p.ctx, 3), 4);
  EXPECT_EQ(p.rows.RowOf(p.ctx, 5), 1);
  const struct Case {
    int row;
    int proc;
    const char* text;
  } cases[] = {
      {0, 2, "MAIN.BAS\talpha"}, {1, 5, "\tMid"},  {2, 1, "\tZeta"},
      {3, 4, "FORM1.FRM\t(declarations)"}, {4, 3, "\tLoad"},
      // Outside the rows.
      {-1, 0, ""}, {5, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(p.rows.ProcedureAt(p.ctx, c.row), c.proc);
    EXPECT_EQ(p.rows.TextAt(p.ctx, c.row), c.text);
    if (c.proc) {
      EXPECT_EQ(p.rows.RowOf(p.ctx, c.proc), c.row);
    }
  }
  EXPECT_EQ(p.rows.FirstRowOf(1), 0);
  EXPECT_EQ(p.rows.FirstRowOf(2), -1);  // a file without procedures has no rows
  EXPECT_EQ(p.rows.FirstRowOf(3), 3);
  EXPECT_EQ(p.rows.RowOf(p.ctx, 0), -1);
  EXPECT_EQ(p.rows.RowOf(p.ctx, 6), -1);
  // Rows read once the tables are emptied (a new project read before the list is
  // cleared) show nothing of what is gone.
  GridProject emptied;
  emptied.ctx.procs.Clear();
  emptied.ctx.files.Clear();
  for (int r = 0; r < emptied.rows.RowCount(); ++r) EXPECT_EQ(emptied.rows.TextAt(emptied.ctx, r), "\t");
  EXPECT_EQ(emptied.rows.RowOf(emptied.ctx, 1), -1);

  p.rows.Clear();
  EXPECT_EQ(p.rows.RowCount(), 0);
  EXPECT_EQ(p.rows.RowOf(p.ctx, 3), -1);
}

}  // namespace
}  // namespace qm::test
