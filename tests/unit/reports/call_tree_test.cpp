/*
 * Checks call trees in two forms, the printed report and the list of outline items. The projects
 * are put together by hand through ReportFixture, which hands out file and procedure numbers
 * counted from 1 and records calls between them, so no source is parsed. A walk sets InTree in the
 * shared context for the procedures on its current path, and one met again while on that path is
 * shown as a recursive call and not followed further. Several tests therefore look at the flags
 * after a tree is finished, also when a limit cut it short.
 */
#include "reports/call_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "report_fixture.h"
#include "reports/call_tree_report.h"

namespace qm::test {
namespace {

// MAIN.BAS: Main -> A -> B -> C, A -> A (recursion), B -> A, Main -> B, A -> Ext in
// another file, and a property procedure.
struct TreeProject {
  int main, a, b, c, ext, prop, other;
  int mainBas, util;
};

// Children are printed in the order of the Call lines, so moving one changes the expected texts.
// The declarations section of MAIN.BAS must be added before any procedure, since the outline test
// relies on it being procedure 1.
TreeProject BuildTree(ReportFixture& f) {
  TreeProject t{};
  t.mainBas = f.File("C:\\VB\\MAIN.BAS", "Main");
  f.Declarations(t.mainBas);
  t.main = f.Proc(t.mainBas, "Main");
  t.a = f.Proc(t.mainBas, "A");
  t.b = f.Proc(t.mainBas, "B");
  t.c = f.Proc(t.mainBas, "C");
  // Reports print this one as plain "Amount", while the outline adds "[Property Get]".
  t.prop = f.Proc(t.mainBas, "Amount", true, false, kPropertyGet);
  t.util = f.File("C:\\VB\\UTIL.BAS", "");
  int utilDecl = f.Declarations(t.util);
  t.ext = f.Proc(t.util, "Ext");
  f.Call(t.main, t.a);
  f.Call(t.main, t.b);
  f.Call(t.a, t.a);
  f.Call(t.a, t.b);
  f.Call(t.a, t.ext);
  f.Call(t.b, t.a);
  f.Call(t.b, t.c);
  f.Call(t.c, utilDecl);  // a declarations section is never shown
  f.Call(t.ext, t.prop);
  return t;
}

// CHAIN.BAS: procedures 1 to n, each calling the next. Returns the file.
int AddChain(ReportFixture& f, int n) {
  // The calls use i as a procedure number, which is right only on a fixture that has no procedures
  // yet. For n = 3 this gives P1 -> P2 -> P3, with two calls.
  int file = f.File("C:\\VB\\CHAIN.BAS");
  for (int i = 1; i <= n; ++i) f.Proc(file, "P" + std::to_string(i));
  for (int i = 1; i < n; ++i) f.Call(i, i + 1);
  return file;
}

// Depth d gives d * (d + 1) / 2 blanks and then d + 1 dashes: 0, 1, 3 and 6 blanks for depths 0 to
// 3.
TEST(CallTreeReport, LinesIndentedByDepth) {
  ReportFixture f;
  const struct Case { int depth; const char* line; } cases[] = {
      {0, "- P"}, {1, " -- P"}, {2, "   --- P"}, {3, "      ---- P"}};
  f.File("C:\\VB\\M.BAS");
  // The stored name ends in blanks, which must not show in the printed line.
  int p = f.Proc(1, "P  ");
  for (const Case& c : cases) {
    CallTreeNode node{p, c.depth, false, false};
    EXPECT_EQ(CallTreeReportLine(f.t.ctx, node), c.line) << c.depth;
  }
  // With both flags set, the recursion mark comes before the file name.
  CallTreeNode marked{p, 1, true, true};
  EXPECT_EQ(CallTreeReportLine(f.t.ctx, marked), " -- P <recursive call> (M.BAS)");
}

// The root shows its file, and a line below it does so only when the procedure lies in another
// file than its caller: Amount is in MAIN.BAS like the root, but is called from Ext in UTIL.BAS. A
// is written out again under B, because its first visit has ended by then and only procedures on
// the current path count as recursive. C has no children, as its one callee is a declarations
// section.
TEST(CallTreeReport, SelectedProcedureFollowsEveryPathAndMarksRecursion) {
  ReportFixture f;
  TreeProject t = BuildTree(f);
  ASSERT_TRUE(ReportProcTreeSelected(f.t.ctx, f.writer, t.main));
  EXPECT_EQ(f.Text(), TitleBlock("Call tree") +
                          "Procedure: Main\n"
                          "- Main (MAIN.BAS)\n"
                          " -- A\n"
                          "   --- A <recursive call>\n"
                          "   --- B\n"
                          "      ---- A <recursive call>\n"
                          "      ---- C\n"
                          "   --- Ext (UTIL.BAS)\n"
                          "      ---- Amount (MAIN.BAS)\n"
                          " -- B\n"
                          "   --- A\n"
                          "      ---- A <recursive call>\n"
                          "      ---- B <recursive call>\n"
                          "      ---- Ext (UTIL.BAS)\n"
                          "          ----- Amount (MAIN.BAS)\n"
                          "   --- C\n");
  // The flags outlive the report in the context, so one left set could make a later walk take a
  // procedure for recursive.
  for (int p = 1; p <= f.t.ctx.ProcCount(); ++p) EXPECT_FALSE(f.t.ctx.procs[p].InTree) << p;
}

// Here the roots stand under a file heading and carry no file name of their own, unlike the root
// of a selected procedure's report.
TEST(CallTreeReport, AllProceduresAndOneFile) {
  ReportFixture f;
  TreeProject t = BuildTree(f);
  ReportProcTreeAll(f.t.ctx, f.writer);
  std::string all = f.Text();
  EXPECT_EQ(all.find(TitleBlock("Call tree") + "\nMAIN.BAS\n- Main\n -- A\n"), 0u) << all;
  EXPECT_NE(all.find("- Amount\n\nUTIL.BAS\n- Ext\n -- Amount (MAIN.BAS)\n"), std::string::npos) << all;
  EXPECT_EQ(all.find("declarations"), std::string::npos);

  f.Clear();
  ASSERT_TRUE(ReportProcTreeFile(f.t.ctx, f.writer, t.util));
  EXPECT_EQ(f.Text(), TitleBlock("Call tree") + "File: util.bas\n- Ext\n -- Amount (MAIN.BAS)\n");
}

// A refusal returns false, shows exactly one message and writes nothing, not even the title.
TEST(CallTreeReport, RefusalsComeBeforeTheReport) {
  ReportFixture f;
  TreeProject t = BuildTree(f);
  int frx = f.File("C:\\VB\\MAIN.FRX", "", false);
  int binary = f.File("C:\\VB\\OLD.FRM");
  f.t.ctx.files[binary].IsBinary = true;
  const struct Case { int file; int state; const char* message; MessageIcon icon; } cases[] = {
      {frx, kAnalysisComplete, "File MAIN.FRX is not a basic file.", MessageIcon::Exclamation},
      {binary, kAnalysisComplete, "File OLD.FRM was saved in binary format.", MessageIcon::Exclamation},
      {t.mainBas, kPhase1Finished, "The analysis has not ended yet... Please be patient!",
       MessageIcon::Information},
  };
  for (const Case& c : cases) {
    f.t.dialogs.ClearMessages();
    f.t.ctx.status.AnalysisState = c.state;
    EXPECT_FALSE(ReportProcTreeFile(f.t.ctx, f.writer, c.file)) << c.message;
    ASSERT_EQ(f.t.dialogs.messages().size(), 1u) << c.message;
    EXPECT_EQ(f.t.dialogs.messages()[0].text, c.message);
    EXPECT_EQ(f.t.dialogs.messages()[0].icon, c.icon) << c.message;
  }
  // The last case left the analysis state at kPhase1Finished, so the selected procedure is refused
  // too. The empty output covers the three refusals in the loop as well.
  EXPECT_FALSE(ReportProcTreeSelected(f.t.ctx, f.writer, t.main));
  EXPECT_EQ(f.out.str(), "");
}

// A chain of procedures each calling the next: a line's indentation grows with the
// square of its depth, so the bytes run out long before the lines.
TEST(CallTreeReport, EveryReportStopsAtTheLimitAndSaysSo) {
  // At depth 600 a line already starts with 180300 blanks, and the lines down to depth 700 would
  // add up to more than 50 MB. The walk thus stops far above the end of the chain and far below
  // 200000 lines.
  ReportFixture f;
  const int file = AddChain(f, 3001);
  // The reports below are called without a limit, so the default-constructed one must be what they
  // use.
  const CallTreeReportLimit limit;
  const std::string message = CallTreeReportTooLarge(limit);
  EXPECT_EQ(message, "Call tree too large. The report ends after 200000 lines or 50 MB.");
  // Procedure 1 heads the chain, so the three reports meet the same long path first.
  const std::function<void()> reports[] = {
      [&] { ReportProcTreeAll(f.t.ctx, f.writer); },
      [&] { ReportProcTreeFile(f.t.ctx, f.writer, file); },
      [&] { ReportProcTreeSelected(f.t.ctx, f.writer, 1); },
  };
  for (const auto& report : reports) {
    f.Clear();
    f.t.dialogs.ClearMessages();
    report();
    const std::string text = f.out.str();
    // The slack of 4096 bytes leaves room for the text around the tree: title, message and closing
    // lines.
    EXPECT_LE(text.size(), limit.bytes + 4096);
    EXPECT_GT(text.size(), limit.bytes - 200000);  // the next line would not have fitted
    EXPECT_NE(text.find("\r\n\r\n" + message + "\r\n"), std::string::npos);
    EXPECT_NE(text.find(kReportProduct), std::string::npos);  // the report was ended
    ASSERT_EQ(f.t.dialogs.messages().size(), 1u);
    EXPECT_EQ(f.t.dialogs.messages()[0].text, message);
    EXPECT_EQ(f.t.dialogs.messages()[0].icon, MessageIcon::Information);
  }
  // The walk was stopped with hundreds of procedures still on its path, and their flags must be
  // cleared all the same.
  for (int p = 1; p <= f.t.ctx.ProcCount(); ++p) ASSERT_FALSE(f.t.ctx.procs[p].InTree) << p;
}

// Levels of two procedures each calling both of the next: the lines run out first.
TEST(CallTreeReport, LineLimitCountsEveryLineOfTheTree) {
  // Procedures 1 and 2 call 3 and 4, and so on down to 39 and 40, which call nothing. From
  // procedure 1 the lines double at each depth, 1048575 in full. The deepest indentation is 190
  // blanks, so 1000 lines stay far below the byte limit.
  ReportFixture f;
  int file = f.File("C:\\VB\\WIDE.BAS");
  for (int i = 1; i <= 40; ++i) f.Proc(file, "P" + std::to_string(i));
  for (int i = 1; i + 2 <= 40; i += 2)
    for (int j : {i, i + 1}) {
      f.Call(j, i + 2);
      f.Call(j, i + 3);
    }
  const CallTreeReportLimit limit{1000, 50u * 1024 * 1024};
  // A report cut short still returns true; false is kept for a refusal.
  ASSERT_TRUE(ReportProcTreeSelected(f.t.ctx, f.writer, 1, limit));
  const std::string text = f.Text();
  size_t treeLines = 0;
  // Starts at the line break before the root, then looks at the first character after each line
  // break: a blank or a dash means a tree line. The empty line and the message after the tree are
  // not counted.
  for (size_t at = text.find("\n-"); at != std::string::npos; at = text.find('\n', at + 1))
    if (text.compare(at + 1, 1, " ") == 0 || text.compare(at + 1, 1, "-") == 0) ++treeLines;
  EXPECT_EQ(treeLines, 1000u);
  EXPECT_NE(text.find("1000 lines or 50 MB."), std::string::npos);
  ASSERT_EQ(f.t.dialogs.messages().size(), 1u);

  // A tree within the limit says nothing.
  f.Clear();
  f.t.dialogs.ClearMessages();
  // Procedure 39 is on the last level, so its tree is a single line.
  ReportProcTreeSelected(f.t.ctx, f.writer, 39, limit);
  EXPECT_EQ(f.Text().find("too large"), std::string::npos);
  EXPECT_TRUE(f.t.dialogs.messages().empty());
}

// For a selected procedure the outline starts with its file at level 1, and the procedure and its
// callees follow at levels 2 and 3. For the whole project, item 0 is the project and the
// procedures start at level 1.
TEST(CallTreeOutline, ShowsPropertyKindsAndFileItems) {
  ReportFixture f;
  TreeProject t = BuildTree(f);
  CallTreeOutline outline = BuildProcTreeSelected(f.t.ctx, t.ext);
  EXPECT_EQ(outline.caption, "Procedure Call Tree: Ext");
  ASSERT_EQ(outline.items.size(), 3u);
  EXPECT_EQ(outline.items[0].text, "util.bas");
  EXPECT_EQ(outline.items[0].level, 1);
  EXPECT_EQ(outline.items[1].text, "Ext (UTIL.BAS)");
  EXPECT_EQ(outline.items[1].level, 2);
  EXPECT_EQ(outline.items[2].text, "Amount [Property Get] (MAIN.BAS)");
  EXPECT_EQ(outline.items[2].level, 3);
  // These are positions in items, counted from 0: the file and Ext have something below them,
  // Amount does not.
  EXPECT_EQ(outline.expandedItems, (std::vector<int>{0, 1}));

  CallTreeOutline all = BuildProcTreeAll(f.t.ctx);
  EXPECT_EQ(all.items[0].text, "DEMO.VBP");
  EXPECT_EQ(all.items[1].text, "Main");
  EXPECT_EQ(all.items[1].level, 1);
  EXPECT_FALSE(all.tooLarge);

  // Procedure 1 is the declarations section of MAIN.BAS. A result without a value, as for Main,
  // means the tree can be shown.
  EXPECT_EQ(CheckProcedureTree(f.t.ctx, 1)->text, "Cannot show a call tree for a declarations section");
  EXPECT_FALSE(CheckProcedureTree(f.t.ctx, t.main).has_value());
}

// Both basic files become roots at level 1, while B.FRX, added as a non-basic file, gets no item.
// FormB is unmarked at the second root although it was already shown under ModA, because only the
// current path decides what is recursive.
TEST(CallTreeOutline, FileTreeMarksACycle) {
  ReportFixture f;
  int a = f.File("C:\\VB\\A.BAS", "ModA");
  int b = f.File("C:\\VB\\B.FRM", "FormB");
  f.File("C:\\VB\\B.FRX", "", false);
  f.Uses(a, b);
  f.Uses(b, a);
  CallTreeOutline tree = BuildFileTree(f.t.ctx);
  std::vector<std::pair<std::string, int>> items;
  for (const OutlineItem& item : tree.items) items.emplace_back(item.text, item.level);
  EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{{"DEMO.VBP", 0},
                                                             {"ModA", 1},
                                                             {"FormB", 2},
                                                             {"ModA <recursive call>", 3},
                                                             {"FormB", 1},
                                                             {"ModA", 2},
                                                             {"FormB <recursive call>", 3}}));
}

// Twenty levels where every procedure calls the next two: a million paths.
TEST(CallTreeOutline, LargeTreeStopsCleanly) {
  ReportFixture f;
  int file = f.File("C:\\VB\\BIG.BAS");
  std::vector<int> level;
  for (int i = 0; i < 40; ++i) level.push_back(f.Proc(file, "P" + std::to_string(i)));
  for (int i = 0; i + 2 < 40; i += 2) {
    for (int j : {i, i + 1}) {
      f.Call(level[static_cast<size_t>(j)], level[static_cast<size_t>(i + 2)]);
      f.Call(level[static_cast<size_t>(j)], level[static_cast<size_t>(i + 3)]);
    }
  }
  // The list is filled to exactly the given number of items, and the message for the whole project
  // differs from the one for a selected procedure, which is held to kCallTreeItemLimit below.
  CallTreeOutline all = BuildProcTreeAll(f.t.ctx, 5000);
  EXPECT_TRUE(all.tooLarge);
  EXPECT_EQ(all.items.size(), 5000u);
  EXPECT_EQ(all.message, kCallTreeTooLargeAll);
  CallTreeOutline one = BuildProcTreeSelected(f.t.ctx, level[0]);
  EXPECT_TRUE(one.tooLarge);
  EXPECT_EQ(one.items.size(), kCallTreeItemLimit);
  EXPECT_EQ(one.message, kCallTreeTooLarge);
  for (int p = 1; p <= f.t.ctx.ProcCount(); ++p) EXPECT_FALSE(f.t.ctx.procs[p].InTree) << p;
}

// A walk that used a nested call per level could run out of stack at 30000 levels.
TEST(CallTreeOutline, DeepChainNeedsNoDeepStack) {
  ReportFixture f;
  const int n = 30000;
  AddChain(f, n);
  // Closes the chain to a ring. Procedure n is at depth n - 1, and procedure 1 comes again at
  // depth n, where it is reported but not followed: n + 1 nodes in all.
  f.Call(n, 1);
  int deepest = 0;
  size_t nodes = 0;
  // Walking directly, without a report or outline around it, the test clears the flags itself
  // first.
  ClearProcTreeFlags(f.t.ctx);
  WalkProcTree(f.t.ctx, 1, 0, [&](const CallTreeNode& node) {
    deepest = std::max(deepest, node.depth);
    ++nodes;
    return true;
  });
  EXPECT_EQ(deepest, n);
  EXPECT_EQ(nodes, static_cast<size_t>(n) + 1);
}

}  // namespace
}  // namespace qm::test
