/*
 * Checks how procedures and Declare statements are stored, how declared library procedures join
 * the procedure table, and which text names a kind of procedure. Declares wait in a table of their
 * own until ProcessDLLProcs appends them to procs and enters them in publicProcs; SortGlobalProcs
 * then runs before the lookups by name.
 */
#include <gtest/gtest.h>

#include "symbols/fixed_text.h"
#include "support/test_context.h"
#include "symbols/identifier_tables.h"
#include "unit/symbols/symbol_fixtures.h"

namespace qm {
namespace {

TEST(ProcedureTable, StoresNamesAsFixedText) {
  test::TestContext t;
  int p = test::AddTestProc(t.ctx, 0, std::string(70, 'x'));
  EXPECT_EQ(t.ctx.procs[p].Name, std::string(64, 'x'));

  ProcRecord decl;
  // The name's trailing blanks must not reach EntryName, which falls back to the name when the
  // alias is empty or blank. The declaration text has its own limit: 200 bytes are cut to 180.
  decl.Name = "GetTickCount  ";
  int d1 = AddDeclare(t.ctx, "", std::string(200, 'd'), decl);
  int d2 = AddDeclare(t.ctx, "   ", "x", decl);
  int d3 = AddDeclare(t.ctx, "GetTickCountA", "x", decl);
  EXPECT_EQ(t.ctx.declares[d1].EntryName, "GetTickCount");
  EXPECT_EQ(t.ctx.declares[d1].DeclText.size(), 180u);
  EXPECT_EQ(t.ctx.declares[d2].EntryName, "GetTickCount") << "a blank alias names nothing";
  EXPECT_EQ(t.ctx.declares[d3].EntryName, "GetTickCountA");
}

TEST(ProcedureTable, PublicIndexTakesProceduresInOrder) {
  test::TestContext t;
  Context& ctx = t.ctx;
  // None of these procedures is marked public, yet all 101 are entered: AddPublicProc goes by the
  // index it is given.
  for (int i = 1; i <= 101; ++i) AddPublicProc(ctx, test::AddTestProc(ctx, 0, "P" + std::to_string(i)));
  EXPECT_EQ(ctx.publicProcs.Count(), 101);
  EXPECT_EQ(ctx.publicProcs[101].ProcIndex, 101);
}

// Declared procedures follow all files, grouped by library in file order and, within a
// library, in declare order; a private Declare in a form is indexed as well.
TEST(ProcessDLLProcs, AppendsDeclaresByLibraryInFileOrder) {
  test::TestContext t;
  Context& ctx = t.ctx;
  int form = test::AddTestFile(ctx, "C:\\P\\MAIN.FRM", {.form = true}, "frmMain");
  int mod = test::AddTestFile(ctx, "C:\\P\\API.BAS", {}, "API.BAS");
  int user = test::AddTestFile(ctx, "USER", {.library = true});
  int kernel = test::AddTestFile(ctx, "KERNEL", {.library = true});
  test::AddTestProc(ctx, form, "(declarations of form frmMain)");
  test::AddTestProc(ctx, mod, "(declarations)");
  test::AddTestProc(ctx, mod, "Main", true);
  AddPublicProc(ctx, 3);

  // FileIndex is the library that holds the procedure, DeclaringFile the module with the Declare
  // statement. The grouping follows FileIndex.
  auto declare = [&](int lib, const std::string& name, bool isPublic, int declaringFile) {
    ProcRecord p;
    p.Name = name;
    p.FileIndex = lib;
    p.IsPublic = isPublic;
    p.IsDeclare = true;
    ctx.declares[AddDeclare(ctx, "", "Declare ...", p)].DeclaringFile = declaringFile;
  };
  // The calls alternate between the libraries, kernel first, but USER is file 3 and KERNEL file 4.
  // Both USER procedures therefore come first, at 4 and 5, behind the three procedures already
  // there, and the KERNEL ones follow at 6 and 7.
  declare(kernel, "GetTickCount", true, mod);
  declare(user, "FindWindow", false, form);  // private, in a form
  declare(kernel, "GetVersion", true, mod);
  declare(user, "SendMessage", true, mod);

  ProcessDLLProcs(ctx);
  const char* expected[] = {"FindWindow", "SendMessage", "GetTickCount", "GetVersion"};
  int expectedFile[] = {user, user, kernel, kernel};
  ASSERT_EQ(ctx.ProcCount(), 7);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(ctx.procs[4 + k].Name, expected[k]) << k;
    EXPECT_EQ(ctx.procs[4 + k].FileIndex, expectedFile[k]) << k;
  }
  // Main and the four declares make 5.
  ASSERT_EQ(ctx.publicProcs.Count(), 5);
  SortGlobalProcs(ctx);
  // A lookup ignores case and returns the index in procs, not the position in publicProcs: Main
  // gives 3 although it was entered there first.
  EXPECT_EQ(FindGlobalProcedure(ctx, "findwindow"), 4);
  EXPECT_EQ(FindGlobalProcedure(ctx, "GETVERSION"), 7);
  EXPECT_EQ(FindGlobalProcedure(ctx, "Main"), 3);
}

TEST(ProcKindText, NamesTheKindOfProcedure) {
  test::TestContext t;
  Context& ctx = t.ctx;
  // A property kind outranks IsFunction: the third row is a function, but its text says Property
  // Get.
  struct Case { bool isPublic; bool isFunction; std::uint8_t property; const char* text; } cases[] = {
      {true, false, kNoProperty, "Public Sub"},
      {false, true, kNoProperty, "Private Function"},
      {true, true, kPropertyGet, "Public Property Get"},
      {false, false, kPropertyLet, "Private Property Let"},
      {true, false, kPropertySet, "Public Property Set"},
  };
  for (const auto& c : cases) {
    ProcRecord p;
    p.Name = "P";
    p.IsPublic = c.isPublic;
    p.IsFunction = c.isFunction;
    p.PropertyKind = c.property;
    EXPECT_EQ(ProcKindText(ctx, AppendProcedure(ctx, p)), c.text);
  }
  // IsDeclarations has no effect on the text; the section reads like any private Sub.
  ProcRecord section;
  section.Name = "(declarations)";
  section.IsDeclarations = true;
  EXPECT_EQ(ProcKindText(ctx, AppendProcedure(ctx, section)), "Private Sub");
  EXPECT_EQ(ProcKindText(ctx, 0), "");
  EXPECT_EQ(ProcKindText(ctx, ctx.ProcCount() + 1), "");
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// A name cut at the stored length leaves out a two-byte character it would split.
TEST(StoredNames, CuttingNeverSplitsATwoByteCharacter) {
  // 63 letters and a two-byte character make 65 bytes, so a cut at 64 would keep just the lead
  // byte 83; under 932 the whole character goes. After 62 letters it fits exactly. Under 1252, 83
  // is a character of its own and stays.
  const std::string a63(63, 'a');
  struct {
    int codePage;
    std::string name, stored;
  } const cases[] = {
      {932, a63 + "\x83\x41", a63},
      {932, std::string(62, 'a') + "\x83\x41" + "b", std::string(62, 'a') + "\x83\x41"},
      {1252, a63 + "\x83\x41", a63 + "\x83"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FixedText(c.name, kNameLength, CodePage(c.codePage)), c.stored) << c.codePage;
}

}  // namespace
}  // namespace qm
