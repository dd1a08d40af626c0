// Decision and loop counting over procedure bodies, through the whole analysis.
#include "xref/complexity.h"

#include <gtest/gtest.h>

#include "../xref/xref_fixture.h"

namespace qm {
namespace {

TEST(Complexity, DecisionsAndLoopDepthOfABody) {
  struct Case {
    const char* name;
    const char* body;
    // A procedure starts at 1 and every If, ElseIf and counted loop adds one, while Else adds
    // nothing: one If with one ElseIf gives 1 + 2 = 3.
    int complexity;
    // The deepest nesting, not the number of loops, so two loops in sequence give 1. In the last
    // row Next j follows a colon and leaves the j loop open, so the k loop is met at depth 3.
    int maxLoopDepth;
  } cases[] = {
      {"no decision", "x = 1", 1, 0},
      {"block If with ElseIf", "If a Then\nx = 1\nElseIf b Then\nx = 2\nElse\nx = 3\nEnd If", 3, 0},
      {"one-line If with Else", "If a Then x = 1 Else x = 2", 2, 0},
      {"Select Case with three clauses", "Select Case a\nCase 1\nCase 2\nCase Else\nEnd Select", 3, 0},
      {"Do While and Loop", "Do While a\nx = 1\nLoop", 2, 1},
      {"Do and Loop While count once", "Do\nx = 1\nLoop While a", 2, 1},
      {"While and Wend", "While a\nWend", 2, 1},
      {"Exit For inside a loop counts nothing", "For i = 1 To 9\nExit For\nNext i", 2, 1},
      {"Exit Do counts nothing", "Do\nExit Do\nLoop", 2, 1},
      {"two nested For loops", "For i = 1 To 9\nFor j = 1 To 9\nNext j\nNext i", 3, 2},
      {"sequential loops do not nest", "For i = 1 To 9\nNext\nFor j = 1 To 9\nNext", 3, 1},
      {"For after a colon does not count", "x = 1: For i = 1 To 9: Next i", 1, 0},
      {"Open For Input is no loop", "Open \"f\" For Input As #1", 1, 0},
      {"For Each counts", "For Each v In c\nNext", 2, 1},
      {"keywords in strings and comments do not count", "s = \"If a Then\" ' For i = 1", 1, 0},
      {"a Next not at a line start does not close", "For i = 1 To 9\nFor j = 1 To 2: Next j\nFor k = 1 To 9\nNext k\nNext i",
       4, 3},
  };
  for (const Case& c : cases) {
    test::XrefProject p;
    // The body gets lines of its own, because For and Next count only as the first word of a line.
    p.Module("Module1", std::string("Sub Main()\n") + c.body + "\nEnd Sub");
    ASSERT_TRUE(p.Analyse()) << c.name;
    const ProcRecord& main = p.ctx().procs[p.Proc("Main")];
    EXPECT_EQ(main.Complexity, c.complexity) << c.name;
    EXPECT_EQ(main.MaxLoopDepth, c.maxLoopDepth) << c.name;
  }
}

TEST(Complexity, LoopDepthStartsAgainAtEachProcedure) {
  test::XrefProject p;
  // A ends with both its For loops open, at depth 2. Carried over, that depth would make the
  // single Do of B come out as 3.
  p.Module("Module1", "Sub A()\nFor i = 1 To 9\nFor j = 1 To 9\nEnd Sub\nSub B()\nDo\nLoop\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  EXPECT_EQ(p.ctx().procs[p.Proc("A")].MaxLoopDepth, 2);
  EXPECT_EQ(p.ctx().procs[p.Proc("B")].MaxLoopDepth, 1);
}

TEST(Complexity, DeclarationsSectionsAndDllProceduresHaveNone) {
  test::XrefProject p;
  // Main has one If, hence 1 + 1 = 2. The declarations section and the DLL procedure have no body
  // and stay at 0, not at the 1 a body starts with.
  p.Module("Module1",
           "Declare Function GetTickCount Lib \"USER\" () As Long\nSub Main()\nIf GetTickCount() Then\nEnd If\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  const Context& ctx = p.ctx();
  EXPECT_EQ(ctx.procs[ctx.files[p.File("Module1")].DeclProc].Complexity, 0);
  EXPECT_EQ(ctx.procs[p.Proc("GetTickCount")].Complexity, 0);
  EXPECT_TRUE(ctx.procs[p.Proc("GetTickCount")].IsLive);  // called from Main, the start
  EXPECT_EQ(ctx.procs[p.Proc("Main")].Complexity, 2);
}

TEST(Complexity, LoopDepthStaysWithinItsByte) {
  ComplexityCounts proc;
  ComplexityCounter counter;
  counter.firstWordOfLine = true;
  // The first 255 words raise the depth and the other 45 leave it there, where a byte would wrap
  // round to 0. Going down, the Loop words reach 0 after 255 and must not go below it.
  for (int i = 0; i < 300; ++i) CountComplexityWord(proc, "do", "", counter);
  EXPECT_EQ(counter.loopDepth, 255);
  EXPECT_EQ(proc.maxLoopDepth, 255);
  for (int i = 0; i < 300; ++i) CountComplexityWord(proc, "loop", "", counter);
  EXPECT_EQ(counter.loopDepth, 0);
}

}  // namespace
}  // namespace qm
