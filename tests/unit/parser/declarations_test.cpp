/*
 * Runs short Visual Basic sources through the parser and checks what it stores for declarations:
 * module variables and constants, the locals of a procedure, and the external procedures of
 * Declare statements. ParseText adds a source to a test context, parses it and returns its index
 * in the file table; the tests then read the context's tables directly or as short descriptions
 * from DescribeAll and LocalsOf. Those tables count from 1. A context keeps what earlier sources
 * declared, so the order of parsing matters in a test that parses two of them.
 */
#include "parser/declarations.h"

#include <gtest/gtest.h>

#include "parse_fixture.h"

namespace qm {
namespace {

using test::DescribeAll;
using test::Lines;
using test::LocalsOf;
using test::ParseText;
using test::ProcNamed;
using test::TestContext;
using Idents = std::vector<std::string>;

TEST(Declarations, ModuleLevelForms) {
  // An expected item is the name followed by what was recorded: the type after "As", the bounds,
  // then const and global. For a constant the bounds hold its value, so "MAX = 10" gives
  // "bounds=10". Commas inside a string do not split the list, and a doubled quote does not end
  // the string. Type and Declare lines give no identifiers at all.
  struct Case { const char* line; Idents idents; } cases[] = {
      {"Dim a, b As String", {"a", "b As String"}},
      {"Dim x As Integer", {"x As Integer"}},
      {"Global Const MAX = 10, MIN = -1",
       {"MAX bounds=10 const global", "MIN bounds=-1 const global"}},
      {"Public Const A = \"x, y\", B = 2",
       {"A bounds=\"x, y\" const global", "B bounds=2 const global"}},
      {"Const Q = \"say \"\"a, b\"\"\", R = 1",
       {"Q bounds=\"say \"\"a, b\"\"\" const", "R bounds=1 const"}},
      // The first name is put back after its own separator: a doubled blank in the bounds.
      {"Dim m(1 To 5, 1 To 3) As Long, n", {"m As Long bounds=(1  To 5, 1 To 3)", "n"}},
      // Only one comma inside bounds is bridged; the part after the second is a nameless item.
      {"Dim g(1, 2, 3)", {"g", ""}},
      {"Dim f As New Form1", {"f As Form1"}},
      {"Dim Shared s", {"s"}},
      {"Dim s As String * 10", {"s As String"}},
      {"Private p As Integer, q", {"p As Integer", "q"}},
      {"Private Const PC = 1 ' one", {"PC bounds=1 const"}},
      {"Public pub", {"pub global"}},
      {"Global g1, g2()", {"g1 global", "g2 bounds=() global"}},
      {"Const C = 5: Rem five", {"C bounds=5 const"}},
      {"Private Type T", {}},
      {"Public Declare Sub S Lib \"u\"", {}},
      {"Dim w$, v%", {"w", "v"}},  // no "As": no type, whatever the type character
  };
  for (const auto& c : cases) {
    TestContext t;
    int file = ParseText(t, "C:\\P\\M.BAS", Lines({c.line}));
    EXPECT_EQ(DescribeAll(t.ctx.idents), c.idents) << c.line;
    for (int i = 1; i <= t.ctx.idents.Count(); ++i) {
      EXPECT_EQ(t.ctx.idents[i].FileIndex, file) << c.line;
      // ProcIndex 0 marks an identifier that belongs to the module and not to a procedure.
      EXPECT_EQ(t.ctx.idents[i].ProcIndex, 0) << c.line;
    }
    EXPECT_EQ(t.ctx.locals.Count(), 0) << c.line;
  }
}

TEST(Declarations, ModuleDeclarationsOnlyInTheDeclarationsSection) {
  TestContext t;
  // Only "Dim a" comes before the first procedure. The Private and Global lines inside S must give
  // neither a module identifier nor a local.
  ParseText(t, "C:\\P\\M.BAS", Lines({"Dim a", "Sub S()", "Private b", "Global c", "End Sub"}));
  EXPECT_EQ(DescribeAll(t.ctx.idents), Idents{"a"});
  EXPECT_TRUE(LocalsOf(t.ctx, ProcNamed(t.ctx, "S")).empty());
}

TEST(Declarations, LocalForms) {
  // The locals are checked against two names that exist beforehand: arr in the same module and
  // glob in another file. ReDim of a known array declares nothing, ReDim of an unknown name
  // declares a local, and Dim declares one in either case.
  struct Case { const char* line; Idents locals; } cases[] = {
      {"Dim m(1 To 5, 1 To 3) As Long, n", {"m As Long bounds=(1 To 5, 1 To 3)", "n"}},
      {"    \tDim x As Integer", {"x As Integer"}},
      {"Static s As Integer, t", {"s As Integer", "t"}},
      {"Const L = 2, M = \"a, b\"", {"L bounds=2 const", "M bounds=\"a, b\" const"}},
      {"ReDim Preserve arr(10)", {}},               // the module's array: nothing new
      {"ReDim other(1 To 3) As String", {"other As String bounds=(1 To 3)"}},
      {"REDIM PRESERVE other(10)", {"other bounds=(10)"}},
      {"Dim arr", {"arr"}},                         // Dim hides the module's array
      {"Dim glob", {"glob"}},
      {"ReDim glob(2)", {}},                        // a global of another file counts too
      {"Dim c As New Collection ' list", {"c As Collection"}},
  };
  for (const auto& c : cases) {
    TestContext t;
    // G.BAS is parsed first so that glob is already known when the ReDim in M.BAS is reached. This
    // also makes M.BAS file 2, the index checked below.
    ParseText(t, "C:\\P\\G.BAS", Lines({"Global glob()"}));
    ParseText(t, "C:\\P\\M.BAS", Lines({"Dim arr()", "Sub P()", c.line, "End Sub"}));
    int p = ProcNamed(t.ctx, "P");
    EXPECT_EQ(LocalsOf(t.ctx, p), c.locals) << c.line;
    for (int i = 1; i <= t.ctx.locals.Count(); ++i)
      EXPECT_EQ(t.ctx.locals[i].FileIndex, 2) << c.line;
  }
}

TEST(Declarations, StaticSubHeaderReachesTheLocalParser) {
  TestContext t;
  ParseText(t, "C:\\P\\M.BAS", Lines({"Static Sub P()", "End Sub"}));
  int p = ProcNamed(t.ctx, "P");
  ASSERT_GT(p, 0);
  // Static also begins a local declaration, so the header gives one local named after the word
  // that follows it; P() adds neither a type nor bounds.
  EXPECT_EQ(LocalsOf(t.ctx, p), Idents{"Sub"});
}

TEST(Declarations, DeclareStatements) {
  TestContext t;
  // The three places a library can be found in: USER.EXE in the system folder, TOOLS.DLL on the
  // search path, and KERNEL and MYLIB nowhere, so that these keep their bare name in capitals.
  t.fs.AddFile("C:\\WINDOWS\\SYSTEM\\USER.EXE", "");
  t.fs.SetSearchPath({"C:\\LIBS"});
  t.fs.AddFile("C:\\LIBS\\TOOLS.DLL", "");
  const char* getXLine =
      "Private Declare Function GetX Lib \"kernel\" Alias \"GetXA\" (ByVal n As Integer)";
  std::string text = Lines({
      "Option Explicit",
      getXLine,
      "Declare Sub Beep Lib \"user\" ()",
      "Declare Function F Lib \"mylib\" () As Long",
      "Declare Function F Lib \"a\" ()",  // a public one of that name exists
      "Global Declare Sub G Lib \"mylib\" ()",
      "Public Declare Sub T Lib \"tools.dll\" (x As Any)",
      "Declare Handle Lib \"x\"",  // neither Function nor Sub
  });
  int file = ParseText(t, "C:\\P\\M.BAS", text);
  const Context& ctx = t.ctx;

  // Eight lines leave five records: Option Explicit, the second F and the Handle line add none.
  // The indexes below count the remaining ones in source order, so G is 4 and T is 5.
  ASSERT_EQ(ctx.declares.Count(), 5);
  const DeclareRecord& getX = ctx.declares[1];
  // EntryName is the Alias when there is one, while Proc.Name stays the name used in the Basic
  // code. Beep has no Alias, so there both are the same.
  EXPECT_EQ(getX.EntryName, "GetXA");
  EXPECT_EQ(getX.Proc.Name, "GetX");
  EXPECT_FALSE(getX.Proc.IsPublic);
  EXPECT_TRUE(getX.Proc.IsFunction);
  EXPECT_TRUE(getX.Proc.IsDeclare);
  // DeclaringFile is the source that holds the statement; Proc.FileIndex is the library the
  // procedure lives in.
  EXPECT_EQ(getX.DeclaringFile, file);
  EXPECT_EQ(getX.Proc.StartLine, 2);
  // find counts from 0 and FilePos from 1, hence the added 1.
  EXPECT_EQ(getX.Proc.FilePos, static_cast<std::int32_t>(text.find("Private Declare") + 1));
  EXPECT_EQ(getX.DeclText, getXLine);  // the statement as written, scope word included
  EXPECT_EQ(ctx.files[getX.Proc.FileIndex].Name, "KERNEL");

  EXPECT_EQ(ctx.declares[2].EntryName, "Beep");
  EXPECT_FALSE(ctx.declares[2].Proc.IsFunction);
  EXPECT_EQ(ctx.files[ctx.declares[2].Proc.FileIndex].Name, "C:\\WINDOWS\\SYSTEM\\USER.EXE");
  EXPECT_EQ(ctx.declares[3].Proc.Name, "F");
  EXPECT_EQ(ctx.declares[4].Proc.Name, "G");
  EXPECT_TRUE(ctx.declares[4].Proc.IsPublic);
  // Two statements that name the same library must share one file record; otherwise the file count
  // below would be 6.
  EXPECT_EQ(ctx.declares[3].Proc.FileIndex, ctx.declares[4].Proc.FileIndex);  // MYLIB once
  EXPECT_EQ(ctx.files[ctx.declares[3].Proc.FileIndex].Name, "MYLIB");
  EXPECT_EQ(ctx.files[ctx.declares[5].Proc.FileIndex].Name, "C:\\LIBS\\TOOLS.DLL");

  // The libraries follow the source file in the file table: KERNEL, USER.EXE, MYLIB, TOOLS.
  ASSERT_EQ(ctx.files.Count(), 5);
  for (int i = 2; i <= 5; ++i) EXPECT_TRUE(ctx.files[i].IsLibrary) << ctx.files[i].Name;
  EXPECT_TRUE(ctx.idents.Count() == 0);  // Declare lines declare no variables
}

// A Declare's name is cut to whole characters: "ア" (83 41) after 63 letters is left out.
TEST(Declarations, DeclareNamesAreCutBeforeATwoByteCharacter) {
  // The name is 65 bytes long. The second byte, 41, is also the letter A, so a cut between the two
  // bytes would leave a lone lead byte that takes the next byte with it.
  const std::string name = std::string(63, 'g') + "\x83\x41";
  TestContext t;
  // The code page decides which bytes form pairs, so it has to be set before the parse.
  t.ctx.run.codePage = CodePage(932);
  ParseText(t, "C:\\P\\M.BAS", Lines({("Declare Sub " + name + " Lib \"user\" ()").c_str()}));
  ASSERT_EQ(t.ctx.declares.Count(), 1);
  EXPECT_EQ(t.ctx.declares[1].Proc.Name, std::string(63, 'g'));
}

TEST(Declarations, DeclareInAFormIsPrivateUnlessItSaysPublic) {
  TestContext t;
  int form = test::AddSourceFile(
      t, "C:\\P\\F.FRM",
      Lines({"VERSION 2.00", "Begin Form F", "End", "Declare Sub A Lib \"x\" ()",
             "Public Declare Sub B Lib \"x\" ()"}));
  // The record has to be marked as a form before parsing, because the default scope of a Declare
  // depends on it.
  t.ctx.files[form].IsForm = true;
  t.ctx.files[form].FormName = "F";
  ParseSourceFile(t.ctx, form);
  ASSERT_EQ(t.ctx.declares.Count(), 2);
  EXPECT_FALSE(t.ctx.declares[1].Proc.IsPublic);
  EXPECT_TRUE(t.ctx.declares[2].Proc.IsPublic);
  // A private Declare of a name does not stop a later one of the same name.
  ParseText(t, "C:\\P\\M.BAS", Lines({"Declare Sub A Lib \"x\" ()"}));
  // Two records from the form and one from the module. The A in the form is private, so it does
  // not count as a duplicate the way the public F does in DeclareStatements.
  EXPECT_EQ(t.ctx.declares.Count(), 3);
}

}  // namespace
}  // namespace qm
