// Files parsed apart and entered in file order: every range and index of a later file
// points into the project's tables where its entries went, and what depends on the
// files before it (globals hiding parameters, public Declares, libraries) is settled
// against exactly those.
#include "parser/parsed_file.h"

#include <gtest/gtest.h>

#include "parse_fixture.h"
#include "symbols/identifier_table.h"

namespace qm::test {
namespace {

// Every range a file record and a procedure keep, checked against the tables.
void ExpectRangesPointToTheirOwnEntries(const Context& ctx) {
  for (int f = 1; f <= ctx.FileCount(); ++f) {
    const FileRecord& file = ctx.files[f];
    SCOPED_TRACE(file.Name);
    if (file.DeclProc != 0) {
      EXPECT_TRUE(ctx.procs[file.DeclProc].IsDeclarations);
      EXPECT_EQ(ctx.procs[file.DeclProc].FileIndex, f);
    }
    for (int i = file.FirstGlobalIdent; i < file.FirstGlobalIdent + file.GlobalIdentCount; ++i) {
      EXPECT_EQ(ctx.idents[i].FileIndex, f);
      EXPECT_EQ(ctx.idents[i].SelfIndex, i);
    }
  }
  for (int p = 1; p <= ctx.ProcCount(); ++p) {
    const ProcRecord& proc = ctx.procs[p];
    for (int l = proc.FirstLocal; l != 0 && l <= proc.LastLocal; ++l) {
      EXPECT_EQ(ctx.locals[l].ProcIndex, p) << proc.Name;
      EXPECT_EQ(ctx.locals[l].FileIndex, proc.FileIndex) << proc.Name;
    }
  }
  for (const PublicProcEntry& entry : ctx.publicProcs) EXPECT_EQ(ctx.procs[entry.ProcIndex].Name, entry.Name);
}

TEST(ParsedFile, LaterFilesContinueTheTablesOfTheEarlierOnes) {
  TestContext t;
  ParseText(t, "C:\\P\\A.BAS",
            Lines({"Global shared1 As Long", "Dim own", "Declare Sub Beep Lib \"user\" ()",
                   "Sub First(x)", "  Dim y", "End Sub"}));
  ParseText(t, "C:\\P\\G.FRM", Lines({"VERSION 2.00", "Begin Form G", "End"}));
  int form = ParseText(t, "C:\\P\\F.FRM",
                       Lines({"VERSION 2.00", "Begin Form F", "  Begin CommandButton B", "  End",
                              "  Begin TextBox T", "  End", "End", "Dim m", "Dim n",
                              "Sub B_Click (shared1, later, own)", "  Static k", "End Sub"}));
  ParseText(t, "C:\\P\\C.BAS",
            Lines({"Global later", "Declare Sub Beep Lib \"other\" ()",
                   "Declare Function Tick Lib \"user\" () As Long", "Public Sub Last(a, b)", "End Sub"}));
  const Context& ctx = t.ctx;
  ExpectRangesPointToTheirOwnEntries(ctx);

  const FileRecord& f = ctx.files[form];
  EXPECT_EQ(f.FirstControl, 2);  // after form G; a form is the first control of its own
  EXPECT_EQ(f.LastControl, 4);
  EXPECT_EQ(ctx.controls[f.LastControl].Name, "T");
  EXPECT_EQ(f.GlobalIdentCount, 2);
  EXPECT_EQ(ctx.idents[f.FirstGlobalIdent].Name, "m");
  // The first file's global hides a parameter; the third file's global comes too late,
  // and a module-level name of another file is no module-level name here.
  EXPECT_EQ(LocalsOf(ctx, ProcNamed(ctx, "B_Click")),
            (std::vector<std::string>{"later param=1", "own param=1", "k"}));
  // The second public Beep is no new Declare; USER is entered once, in the first file's turn.
  ASSERT_EQ(ctx.declares.Count(), 2);
  EXPECT_EQ(ctx.declares[2].Proc.Name, "Tick");
  EXPECT_EQ(ctx.declares[2].DeclaringFile, 5);  // C.BAS follows A.BAS, USER and the forms
  EXPECT_EQ(ctx.declares[2].Proc.StartLine, 3);
  EXPECT_EQ(ctx.declares[1].Proc.FileIndex, ctx.declares[2].Proc.FileIndex);
  EXPECT_EQ(ctx.files[2].Name, "USER");
  EXPECT_EQ(ctx.FileCount(), 5);  // OTHER never joined: its only Declare was dropped
  ASSERT_EQ(ctx.publicProcs.Count(), 2);
  EXPECT_EQ(ctx.publicProcs[2].Name, "Last");
}

TEST(ParsedFile, TheLocalTableFillsAcrossFilesWithOneMessage) {
  TestContext t;
  std::string many = "Sub Many()\r\n";
  for (int i = 0; i < 20000; ++i) many += "  Dim v" + std::to_string(i) + "\r\n";
  many += "End Sub\r\n";
  ParseText(t, "C:\\P\\A.BAS", many);
  ParseText(t, "C:\\P\\B.BAS", many);
  ParseText(t, "C:\\P\\C.BAS", Lines({"Sub After(p)", "End Sub"}));
  EXPECT_EQ(t.ctx.locals.Count(), 32767);
  EXPECT_EQ(t.ctx.locals[32767].Name, "v12766");
  EXPECT_EQ(t.ctx.procs[ProcNamed(t.ctx, "After")].FirstLocal, 0);
  ASSERT_EQ(t.dialogs.messages().size(), 1u);
  EXPECT_EQ(t.dialogs.messages()[0].text, kLocalTableFullMessage);
}

}  // namespace
}  // namespace qm::test
