// The resolved words of one procedure as the hypertext view gets them, and the
// reference list of one identifier.
#include "xref/display_references.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xref/hypertext_palette.h"
#include "xref_fixture.h"

namespace qm {
namespace {

using test::XrefProject;
using Names = std::vector<std::string>;

// "line:column kind name", then " target=N" for kind 7, " dead", " highlighted" as they
// apply, and " sub=N" for a name inside a declarations section.
std::string Describe(const DisplayRef& r) {
  std::string s = std::to_string(r.line) + ":" + std::to_string(r.column) + " " + std::to_string(r.kind) +
                  " " + r.name;
  if (r.kind == kDisplayHighlightOnly) s += " target=" + std::to_string(r.target);
  if (r.kind == kDisplayInDeclarations) s += " sub=" + std::to_string(r.subKind);
  if (r.dead) s += " dead";
  if (r.highlighted) s += " highlighted";
  return s;
}

// List positions start at 1, so the first string returned describes list[1].
Names DescribeAll(const DisplayList& list) {
  Names out;
  for (int i = 1; i <= list.Count(); ++i) out.push_back(Describe(list[i]));
  return out;
}

// As DescribeAll, with the words the line declares marked.
Names DescribeWithDeclared(const DisplayList& list) {
  Names out;
  for (int i = 1; i <= list.Count(); ++i) out.push_back(Describe(list[i]) + (list[i].declared ? " declared" : ""));
  return out;
}

// A project with one example of each link kind: gCount is private to its module (5), gTotal is
// public (4), Helper is in the same file (1), Main2 in another (2), GetTickCount in a DLL (3) and
// Form1 is a file (8). Unused is never called and n is assigned but never read, which gives a dead
// name both in the declarations section and in Main.
void AddDisplayProject(XrefProject& p) {
  p.Module("Module1",
           "Dim gCount As Integer\n"
           "Public gTotal As Integer\n"
           "Declare Function GetTickCount Lib \"USER\" () As Long\n"
           "Declare Function Unused Lib \"USER\" () As Long\n"
           "Sub Main()\n"
           "\tDim n As Integer\n"
           "\tn = Helper(gCount) + gTotal\n"
           "\tx = GetTickCount() ' gCount\n"
           "\tForm1.Caption = \"gCount\": Rem gCount\n"
           "\tMain2\n"
           "End Sub\n"
           "Function Helper(v As Integer) As Integer\n"
           "Helper = v\n"
           "End Function");
  p.Module("Module2", "Sub Main2()\nEnd Sub");
  p.Form("Form1", "");
}

TEST(DisplayReferences, WordsOfAProcedureWithTabExpandedColumns) {
  XrefProject p;
  AddDisplayProject(p);
  ASSERT_TRUE(p.Analyse());
  Context& ctx = p.ctx();
  const DisplayList list = ListProcedureReferences(ctx, p.File("Module1"), p.Proc("Main"));
  EXPECT_EQ(DescribeAll(list), (Names{
                                   // Main's own name on its header line is not listed.
                                   "2:13 6 n dead",  // only assigned
                                   "3:9 6 n dead",
                                   "3:13 1 Helper",
                                   "3:20 5 gCount",
                                   "3:30 4 gTotal",
                                   "4:13 3 GetTickCount",
                                   "5:9 8 Form1",
                                   "6:9 2 Main2",
                               }));
  EXPECT_EQ(list.lineCount, 7);
  // Without a name to highlight the view starts at the top.
  EXPECT_EQ(list.firstLineToShow, 0);
  const DisplayRef& helper = list[3];
  EXPECT_EQ(helper.target, p.Proc("Helper"));
  EXPECT_EQ(helper.length, 6);
  EXPECT_EQ(helper.color, PaletteColor(kDefaultHypertextStyles[1].colorIndex));
  EXPECT_TRUE(helper.underline);
  EXPECT_FALSE(list[1].underline);  // procedure-level identifiers are not underlined
  // What target indexes depends on the kind: the file table for a file name, the procedure table
  // for Helper above.
  EXPECT_EQ(list[7].target, p.File("Form1"));
}

TEST(DisplayReferences, DeclarationsSectionShowsItsNamesAndDeadDeclares) {
  XrefProject p;
  AddDisplayProject(p);
  ASSERT_TRUE(p.Analyse());
  Context& ctx = p.ctx();
  int file = p.File("Module1");
  // The declarations section has its own entry in the procedure table, so it is listed by the same
  // call as a procedure. There sub=1 marks a declared DLL procedure and sub=0 a variable.
  const DisplayList list = ListProcedureReferences(ctx, file, ctx.files[file].DeclProc);
  EXPECT_EQ(DescribeAll(list), (Names{
                                   "1:5 9 gCount sub=0",
                                   "2:8 9 gTotal sub=0",
                                   "3:18 9 GetTickCount sub=1",
                                   "4:18 9 Unused sub=1 dead",
                               }));
  // The style index is not always the kind: names of kind 9 take their colour from style 6.
  EXPECT_EQ(list[1].color, PaletteColor(kDefaultHypertextStyles[6].colorIndex));
}

TEST(DisplayReferences, StrikeOutSwitchedOffMarksNothingDead) {
  XrefProject p;
  AddDisplayProject(p);
  ASSERT_TRUE(p.Analyse());
  Context& ctx = p.ctx();
  // Set after the analysis, so the switch has to take effect when a list is built. Both procedures
  // listed below have a dead name while it is on.
  ctx.xref.strikeOutDead = false;
  int file = p.File("Module1");
  for (int proc : {ctx.files[file].DeclProc, p.Proc("Main")}) {
    const DisplayList list = ListProcedureReferences(ctx, file, proc);
    // An empty list would pass the loop below without checking anything.
    ASSERT_GT(list.Count(), 0);
    for (int i = 1; i <= list.Count(); ++i) EXPECT_FALSE(list[i].dead) << Describe(list[i]);
  }
}

TEST(DisplayReferences, HighlightNameIsMarkedEvenWhereItResolvesToNothing) {
  XrefProject p;
  std::string body = "Dim total As Integer\nSub Main()\n";
  for (int i = 0; i < 10; ++i) body += "\n";
  body += "total = y\ny = total\nEnd Sub";
  p.Module("Module1", body);
  ASSERT_TRUE(p.Analyse());
  Context& ctx = p.ctx();
  // "Y" finds y, so case does not matter. As y is declared nowhere, it is listed only because it
  // is highlighted, with kind 7 and the target -1, which leads nowhere.
  const DisplayList list = ListProcedureReferences(ctx, 1, p.Proc("Main"), "Y");
  EXPECT_EQ(DescribeAll(list), (Names{"12:1 5 total", "12:9 7 y target=-1 highlighted", "13:1 7 y target=-1 highlighted",
                                      "13:5 5 total"}));
  EXPECT_EQ(list[2].color, PaletteColor(kDefaultHypertextStyles[7].colorIndex));
  EXPECT_EQ(list.firstLineToShow, 3);  // the first highlighted line, with 8 lines above it

  // A name that resolves keeps its kind when it is highlighted. The unresolved y is no longer
  // asked for and drops out of the list.
  const DisplayList again = ListProcedureReferences(ctx, 1, p.Proc("Main"), "total");
  EXPECT_EQ(DescribeAll(again), (Names{"12:1 5 total highlighted", "13:5 5 total highlighted"}));
}

TEST(DisplayReferences, ReturnValuesAreNotListedAndDeclaredNamesAre) {
  XrefProject p;
  p.Class("CAccount",
          "Private mAmount As Currency\n"
          "Property Get Amount() As Currency\nAmount = mAmount\nEnd Property\n"
          "Property Let Amount(v As Currency)\nDim old As Currency\nold = mAmount: mAmount = v\nEnd Property");
  ASSERT_TRUE(p.Analyse());
  Context& ctx = p.ctx();
  int file = p.File("CAccount");
  // The Get and the Let share one name, so the kind of property picks the procedure. In "Amount =
  // mAmount" the left side sets the return value and is not listed, which leaves mAmount at column
  // 10.
  EXPECT_EQ(DescribeAll(ListProcedureReferences(ctx, file, p.Property("Amount", kPropertyGet))),
            (Names{"2:10 5 mAmount"}));
  EXPECT_EQ(DescribeAll(ListProcedureReferences(ctx, file, p.Property("Amount", kPropertyLet))),
            // On the Let's header line its name, not assigned there, links to the Get.
            (Names{"1:14 1 Amount", "1:21 6 v", "2:5 6 old dead", "3:1 6 old dead", "3:7 5 mAmount", "3:16 5 mAmount", "3:26 6 v"}));
}

// Visual Basic 5/6: the lines a header is continued over are the header's, and the
// lines a comment is continued over are comment.
TEST(DisplayReferences, ContinuedHeaderAndCommentLines) {
  XrefProject p;
  p.Key("Type=Exe")
      .Module("Module1", "Public Total As Long\n"
                         "Public Function Area(ByVal w As Long, _\n"
                         "                     ByVal h As Long) As Long\n"
                         "  ' w is the width _\n"
                         "  Total = w\n"
                         "  Area = w * h\n"
                         "End Function");
  ASSERT_TRUE(p.Analyse());
  const DisplayList list = ListProcedureReferences(p.ctx(), p.File("Module1"), p.Proc("Area"));
  EXPECT_EQ(DescribeWithDeclared(list), (Names{"1:28 6 w declared", "2:28 6 h declared", "5:10 6 w", "5:14 6 h"}));
}

// Visual Basic 5/6: the names on the lines a Dim is continued over are declared there,
// as phase 2 read them, each at its own line and column (a tab is 8 columns).
TEST(DisplayReferences, ContinuedDimDeclaresTheNamesOfEveryLine) {
  XrefProject p;
  p.Key("Type=Exe")
      .Module("Module1", "Public Total As Long\n"
                         "Sub Main()\n"
                         "  Dim a As Long, _\n"
                         "\t  b As Long, _\n"
                         "      c(1 To Total) As Long ' last\n"
                         "  Total = a + b + c(1)\n"
                         "End Sub");
  ASSERT_TRUE(p.Analyse());
  const DisplayList list = ListProcedureReferences(p.ctx(), p.File("Module1"), p.Proc("Main"));
  EXPECT_EQ(DescribeWithDeclared(list), (Names{"2:7 6 a declared", "3:11 6 b declared", "4:7 6 c declared", "4:14 4 Total",
                              "5:3 4 Total", "5:11 6 a", "5:15 6 b", "5:19 6 c"}));
}

TEST(DisplayReferences, AWithBlockLeftOpenEndsWithTheList) {
  XrefProject p;
  p.Form("Form2", "Dim Total As Integer");
  p.Module("Module1", "Sub Main()\nWith Form2\n.Total = 1\nForm2.Total = 2\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  Context& ctx = p.ctx();
  // The With block is never closed; its scope must not reach the next list.
  for (int pass = 0; pass < 2; ++pass) {
    const DisplayList list = ListProcedureReferences(ctx, p.File("Module1"), p.Proc("Main"));
    EXPECT_EQ(DescribeAll(list), (Names{"2:6 8 Form2", "3:2 5 Total", "4:1 8 Form2", "4:7 5 Total"}));
  }
}

TEST(DisplayReferences, UnreadableFileIsReportedAndGivesAnEmptyList) {
  XrefProject p;
  p.Module("Module1", "Sub Main()\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  Context& ctx = p.ctx();
  // The analysis is complete by now, but building a list reads the source file again, so removing
  // it here is enough to make the listing fail.
  p.t.fs.RemoveFile(ctx.files[1].Name);
  const DisplayList list = ListProcedureReferences(ctx, 1, p.Proc("Main"));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(p.t.dialogs.messages().size(), 1u);
}

TEST(IdentReferences, UsesInTheOrderPhaseTwoMetThem) {
  XrefProject p;
  p.Module("Module1", "Public shared As Integer\nSub Main()\nshared = 1\nEnd Sub");
  p.Form("Form1", "Sub Form_Load()\nx = shared\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  // The last argument tells which table the index belongs to, false for module-level identifiers
  // and true for locals. The declaration in Module1 is not a use, so two lines remain.
  std::vector<SelectionLine> lines = ListIdentReferences(p.ctx(), p.IdentIndex("shared"), false);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Main [Module1] (Assignment)");
  // The data of a line is the procedure that contains the use, not the identifier.
  EXPECT_EQ(lines[0].data, p.Proc("Main"));
  EXPECT_EQ(lines[1].text, "Form_Load [Form1] (Reference)");
  EXPECT_EQ(lines[1].data, p.Proc("Form_Load"));
  // The same number taken as a local names another identifier, which has no uses here.
  EXPECT_TRUE(ListIdentReferences(p.ctx(), p.IdentIndex("shared"), true).empty());
}

}  // namespace
}  // namespace qm
