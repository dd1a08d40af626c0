// The data behind the detail windows: the history, the Find search, the complexity
// and loop lists, the control list, callers and callees, and the procedure texts.
#include <gtest/gtest.h>

#include "reports/detail_window_texts.h"
#include "reports/proc_history.h"
#include "reports/proc_search.h"
#include "support/test_context.h"

namespace qm {
namespace {

// Records are numbered from 1, so the count after appending is the number of the new record.
int AddFileRecord(Context& ctx, const char* name) {
  FileRecord f;
  f.Name = name;
  f.IsBasic = true;
  ctx.files.Append(f);
  return ctx.files.Count();
}

// Only the procedure points to its file; a test that needs DeclProc in the file record sets it
// itself.
int AddProc(Context& ctx, int file, const char* name) {
  ProcRecord p;
  p.Name = name;
  p.FileIndex = file;
  ctx.procs.Append(p);
  return ctx.procs.Count();
}

// A file owns the records from FirstControl to LastControl, so the controls of one file have to be
// appended one after another.
int AddControlRecord(Context& ctx, const char* name, const char* type, int level, bool array) {
  ControlRecord c;
  c.Name = name;
  c.TypeName = type;
  c.Level = level;
  c.IsArrayMember = array;
  ctx.controls.Append(c);
  return ctx.controls.Count();
}

using Rows = std::vector<std::pair<std::string, int>>;

std::vector<int> Data(const std::vector<ListRow>& rows) {
  std::vector<int> data;
  for (const ListRow& row : rows) data.push_back(row.index);
  return data;
}

Rows Texts(const std::vector<ListRow>& rows) {
  Rows out;
  for (const ListRow& row : rows) out.emplace_back(row.text, row.index);
  return out;
}

// A repeat is dropped only if it matches the newest entry: A, shown again after B, gets a second
// entry.
TEST(ProcHistory, NewestFirstAndOncePerRepeat) {
  ProcHistory h;
  h.Record("A", 1);
  h.Record("B", 2);
  h.Record("B", 2);  // shown twice in a row: added once
  h.Record("A", 1);
  EXPECT_EQ(Data(h.Items()), (std::vector<int>{1, 2, 1}));
  h.SteppingBack = true;
  h.Record("C", 3);  // chosen from the history itself: no change
  EXPECT_EQ(Data(h.Items()), (std::vector<int>{1, 2, 1}));
}

// Back returns a procedure number, with 0 for nowhere to go, and leaves the selection alone in
// that case. With B and A in the list and none selected, it goes to position 1, which is A.
// Recording C moves A to position 2, and the selection moves along.
TEST(ProcHistory, BackStepsToOlderEntriesAndStopsAtTheOldest) {
  ProcHistory h;
  EXPECT_EQ(h.Back(), 0);  // nothing shown yet
  EXPECT_EQ(h.Selected(), -1);
  h.Record("A", 1);
  h.Record("B", 2);
  EXPECT_EQ(h.Back(), 1);  // no selection: from the newest to the next older
  EXPECT_EQ(h.Selected(), 1);
  EXPECT_EQ(h.Back(), 0);  // already at the oldest
  EXPECT_EQ(h.Selected(), 1);
  h.Record("C", 3);  // a new entry keeps the selected entry selected
  EXPECT_EQ(h.Selected(), 2);
  EXPECT_EQ(h.Items()[2].index, 1);
}

// A pattern has to match from the start of the name but may end early. So "form" finds Form_Load
// and FORMAT_IT but not the declarations section, which has the word further in.
TEST(FindProcedureItems, SearchesStoredNamesWithWildcards) {
  test::TestContext t;
  int file = AddFileRecord(t.ctx, "C:\\P\\MAIN.FRM");
  AddProc(t.ctx, file, "(declarations of form Main)");
  AddProc(t.ctx, file, "Form_Load");
  AddProc(t.ctx, file, "FORMAT_IT");
  AddProc(t.ctx, file, "DoUnload");
  AddProc(t.ctx, file, "x");
  AddProc(t.ctx, file, "x1");
  AddProc(t.ctx, file, "Text10");
  struct Case { const char* search; std::vector<int> procs; } cases[] = {
      {"form", {2, 3}},      // a prefix, in any case
      {"*load", {2, 4}},     // anywhere in the name
      {"x?", {5, 6}},        // the blank after a short stored name fills the ?
      {"text##", {7}},
      {"[!f]*", {1, 4, 5, 6, 7}},
      {"(decl", {1}},        // declarations sections are searched too
      {"zz", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Data(FindProcedureItems(t.ctx, c.search)), c.procs) << c.search;
  // The row shows the name as stored and the file without its folder.
  EXPECT_EQ(FindProcedureItems(t.ctx, "form_l").front().text, "Form_Load\tMAIN.FRM");

  // Under 932 "陰" (89 41) and "餌" (89 61) are two names, and "?" takes a whole character.
  test::TestContext j;
  // The second bytes 41 and 61 are the codes of "A" and "a", so ignoring case byte by byte would
  // take the two names for one.
  j.ctx.run.codePage = CodePage(932);
  int module = AddFileRecord(j.ctx, "C:\\P\\M.BAS");
  AddProc(j.ctx, module, "\x89\x41");
  // The literal is split because "A" is a hexadecimal digit and would otherwise be read as part of
  // the escape \x61; the same goes for the "b" below.
  AddProc(j.ctx, module, "\x89\x61" "A");
  AddProc(j.ctx, module, "\x89\x61" "b");
  const Case twins[] = {
      {"\x89\x61", {2, 3}},
      {"\x89\x41", {1}},
      {"?a", {2}},
      {"? ", {1}},
  };
  for (const Case& c : twins) EXPECT_EQ(Data(FindProcedureItems(j.ctx, c.search)), c.procs) << c.search;
}

// A complexity of 10 is listed and 9 is not; a loop depth of 2 is listed and 1 is not. The
// declarations section and the Declare are left out despite their 50 and 12. Numbers are filled up
// to three places, and the module name follows in brackets.
TEST(ProcSearch, ComplexityAndLoopListsRightAlignTheirNumbers) {
  test::TestContext t;
  int file = AddFileRecord(t.ctx, "C:\\P\\UTIL.BAS");
  t.ctx.files[file].ModuleName = "Util";
  int decl = AddProc(t.ctx, file, "(declarations)");
  t.ctx.procs[decl].IsDeclarations = true;
  t.ctx.procs[decl].Complexity = 50;
  int nine = AddProc(t.ctx, file, "Nine");
  t.ctx.procs[nine].Complexity = 9;
  int ten = AddProc(t.ctx, file, "Ten");
  t.ctx.procs[ten].Complexity = 10;
  t.ctx.procs[ten].MaxLoopDepth = 2;
  int dll = AddProc(t.ctx, file, "Api");
  t.ctx.procs[dll].IsDeclare = true;
  t.ctx.procs[dll].Complexity = 12;
  int loops = AddProc(t.ctx, file, "Loops");
  t.ctx.procs[loops].Complexity = 7;
  t.ctx.procs[loops].MaxLoopDepth = 1;

  EXPECT_EQ(Texts(ComplexProcedureItems(t.ctx)), (Rows{{" 10\tTen (Util)", ten}}));
  EXPECT_EQ(Texts(NestedLoopItems(t.ctx)), (Rows{{"  2\tTen (Util)", ten}}));
}

// The three Cmd records, 2, 5 and 6, become one row at the place of the first, with the array size
// in brackets. The form itself, at level 0, has no row, and Text1 at level 2 is indented by four
// blanks.
TEST(ControlItems, ArraysOnceIndentedByLevelWithEventCounts) {
  test::TestContext t;
  int file = AddFileRecord(t.ctx, "C:\\P\\MAIN.FRM");
  t.ctx.files[file].IsForm = true;
  t.ctx.files[file].FirstControl = AddControlRecord(t.ctx, "Main", "Form", 0, false);
  AddControlRecord(t.ctx, "Cmd", "CommandButton", 1, true);
  AddControlRecord(t.ctx, "Frame1", "Frame", 1, false);
  AddControlRecord(t.ctx, "Text1", "TextBox", 2, false);
  AddControlRecord(t.ctx, "Cmd", "CommandButton", 1, true);
  t.ctx.files[file].LastControl = AddControlRecord(t.ctx, "Cmd", "CommandButton", 1, true);
  t.ctx.files[file].DeclProc = AddProc(t.ctx, file, "(declarations of form Main)");
  // Text1 has two events: upper and lower case do not matter, but the name must be followed
  // directly by the underscore, which rules out Text10_Change. Text1_KeyPress belongs to another
  // file and is not counted.
  AddProc(t.ctx, file, "Text1_Change");
  AddProc(t.ctx, file, "text1_click");
  AddProc(t.ctx, file, "Text10_Change");
  AddProc(t.ctx, file, "Cmd_Click");
  AddProc(t.ctx, AddFileRecord(t.ctx, "C:\\P\\OTHER.FRM"), "Text1_KeyPress");  // another file

  EXPECT_EQ(Texts(ControlItems(t.ctx, file)), (Rows{{"Cmd(3)\tCommandButton\t1", 2},
                                                 {"Frame1\tFrame\t0", 3},
                                                             {"    Text1\tTextBox\t2", 4}}));
}

// "Private" is written for the module's Calc but not for the form's Helper, though neither is
// marked public. The file name appears only when it differs from that of the procedure whose
// relations are listed.
TEST(ProcRelationItem, TypeAndForeignFile) {
  test::TestContext t;
  int form = AddFileRecord(t.ctx, "C:\\P\\MAIN.FRM");
  t.ctx.files[form].IsForm = true;
  int module = AddFileRecord(t.ctx, "C:\\P\\UTIL.BAS");
  int formSub = AddProc(t.ctx, form, "Helper");
  int privFn = AddProc(t.ctx, module, "Calc");
  t.ctx.procs[privFn].IsFunction = true;
  int pubSub = AddProc(t.ctx, module, "Run");
  t.ctx.procs[pubSub].IsPublic = true;
  int decl = AddProc(t.ctx, module, "(declarations)");
  t.ctx.procs[decl].IsDeclarations = true;
  // Callee slots are filled from 1, and CalleeCount has to match them.
  t.ctx.procs[pubSub].Callees[1] = privFn;
  t.ctx.procs[pubSub].Callees[2] = formSub;
  t.ctx.procs[pubSub].CalleeCount = 2;
  t.ctx.procs[formSub].Callees[1] = privFn;
  t.ctx.procs[formSub].CalleeCount = 1;

  EXPECT_EQ(Texts(CalleeItems(t.ctx, pubSub)),
            (Rows{{"Calc\tPrivate Function\t", privFn}, {"Helper\tSub\tMAIN.FRM", formSub}}));
  // No caller list is set up anywhere, so the callers have to come from the callee lists of the
  // other procedures.
  EXPECT_EQ(Texts(CallerItems(t.ctx, privFn)),
            (Rows{{"Helper\tSub\tMAIN.FRM", formSub}, {"Run\tSub\t", pubSub}}));
  EXPECT_EQ(ProcRelationItem(t.ctx, pubSub, decl).text, "(declarations)\t\t");
}

// Main was never marked live and so counts as dead, while a declarations section gets N/A instead
// of a verdict.
TEST(ProcDetailsTexts, CaptionsAndStatusByKind) {
  test::TestContext t;
  int module = AddFileRecord(t.ctx, "C:\\P\\UTIL.BAS");
  int decl = AddProc(t.ctx, module, "(declarations)");
  t.ctx.procs[decl].IsDeclarations = true;
  int dll = AddProc(t.ctx, module, "GetTickCount");
  t.ctx.procs[dll].IsDeclare = true;
  t.ctx.procs[dll].IsFunction = true;
  t.ctx.procs[dll].IsLive = true;
  int sub = AddProc(t.ctx, module, "Main");
  t.ctx.procs[sub].Complexity = 4;
  t.ctx.procs[sub].LineCount = 12;

  EXPECT_EQ(ProcDetailsCaption(t.ctx, decl, t.ctx.procs[decl]), "(declarations)");
  EXPECT_EQ(ProcDetailsCaption(t.ctx, dll, t.ctx.procs[dll]), "DLL Function: GetTickCount");
  EXPECT_EQ(ProcDetailsCaption(t.ctx, sub, t.ctx.procs[sub]), "Sub: Main");
  EXPECT_EQ(ProcCodeLinesText(t.ctx.procs[dll]), "N/A");
  EXPECT_EQ(ProcCodeLinesText(t.ctx.procs[sub]), "12");

  // Complexity 4 is already stored for Main, yet it must not be shown until the analysis is
  // complete.
  t.ctx.status.AnalysisState = kPhase1Finished;
  EXPECT_EQ(ProcDetailsStatus(t.ctx, sub).dead, "Wait...");
  EXPECT_EQ(ProcDetailsStatus(t.ctx, sub).complexity, "Wait...");
  t.ctx.status.AnalysisState = kAnalysisComplete;
  struct Case { int proc; const char* dead; const char* complexity; } cases[] = {
      {decl, "N/A (declarations)", "0"}, {dll, "No", "N/A"}, {sub, "Yes", "4"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ProcDetailsStatus(t.ctx, c.proc).dead, c.dead) << c.proc;
    EXPECT_EQ(ProcDetailsStatus(t.ctx, c.proc).complexity, c.complexity) << c.proc;
  }
}

TEST(ProcDeclarationLine, HeaderLineAfterTheFormHeaderOrTheReadError) {
  test::TestContext t;
  t.fs.AddFile("C:\\P\\UTIL.BAS", "Attribute VB_Name = \"Util\"\r\nOption Explicit\r\nSub Main ()\r\nEnd Sub\r\n");
  int module = AddFileRecord(t.ctx, "C:\\P\\UTIL.BAS");
  int sub = AddProc(t.ctx, module, "Main");
  t.ctx.procs[sub].StartLine = 2;
  std::string error;
  EXPECT_EQ(ProcDeclarationLine(t.ctx, t.ctx.procs[sub], &error), "Sub Main ()");
  EXPECT_EQ(error, "");
  // The path is looked up in the file record at the time of the call. With no such file, the
  // result is empty and the error text is filled in.
  t.ctx.files[module].Name = "C:\\P\\GONE.BAS";
  EXPECT_EQ(ProcDeclarationLine(t.ctx, t.ctx.procs[sub], &error), "");
  EXPECT_NE(error, "");
}

}  // namespace
}  // namespace qm
