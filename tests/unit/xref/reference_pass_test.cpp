// Phase 2 over small projects: which words are assignments and which references, what
// qualifiers, Me and With blocks resolve to, property procedures, calls and file
// dependencies.
#include "xref/reference_pass.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "xref/ident_dead.h"
#include "xref/name_indexes.h"
#include "xref_fixture.h"

namespace qm {
namespace {

using test::XrefProject;
using Names = std::vector<std::string>;

// Small Basic sources are run through the whole analysis, and the tests then read the counters,
// callee lists and file dependencies it left in the tables. Uses are written as
// "assignments/references", so "1/0" is a variable that is written once and never read. These
// shared declarations stand at module level, where the scan does not count them, so every use
// comes from the body a test puts into Sub Main. The last two tests call the scan directly after a
// finished analysis, to control its event pump and its stop flags.
constexpr const char* kModuleVariables =
    "Dim a As Integer, b As Integer, c As Integer, d As Integer\n"
    "Dim i As Integer, n As Integer, x(9) As Integer, y As Integer, z As Integer\n"
    "Dim o As Object, s As String\n"
    "Function f(k As Integer) As Integer\nEnd Function\n";

// Only the word that begins a line, or follows Set, Let or For, can be assigned; later words are
// read, even left of an equals sign after a colon or Then. For an element the sign must follow the
// first closing bracket: in x(i) = 1 it does, but in x(f(i)) = 1 another bracket follows, so x
// counts as read.
TEST(ReferencePass, AssignmentsAndReferencesByPositionInTheStatement) {
  struct Case {
    const char* name;
    const char* body;
    std::map<std::string, std::string> uses;  // variable -> "assignments/references"
  } cases[] = {
      {"first word is assigned, the rest read", "y = a", {{"y", "1/0"}, {"a", "0/1"}}},
      {"a statement after a colon is read", "a = 1: b = 2", {{"a", "1/0"}, {"b", "0/1"}}},
      {"one-line If: the Then part is read", "If c Then d = 1", {{"c", "0/1"}, {"d", "0/1"}}},
      {"Set assigns", "Set o = Nothing", {{"o", "1/0"}}},
      {"Let assigns", "Let z = 2", {{"z", "1/0"}}},
      {"For assigns the loop variable; Next reads it", "For i = 1 To n\nNext i",
       {{"i", "1/1"}, {"n", "0/1"}}},
      {"an element is assigned", "x(i) = 1", {{"x", "1/0"}, {"i", "0/1"}}},
      {"the first ) is not the closing one", "x(f(i)) = 1", {{"x", "0/1"}, {"i", "0/1"}}},
      {"a comparison in If is read", "If a = b Then", {{"a", "0/1"}, {"b", "0/1"}}},
      {"a word in a string is no use", "s = \"a b\"", {{"s", "1/0"}, {"a", "0/0"}, {"b", "0/0"}}},
      {"a doubled quote stays in its string", "s = \"say \"\"a\"\" and b\"",
       {{"s", "1/0"}, {"a", "0/0"}, {"b", "0/0"}}},
      {"an apostrophe comment is no use", "y = 1 ' a b", {{"y", "1/0"}, {"a", "0/0"}}},
      {"a Rem line is no use", "Rem a = b", {{"a", "0/0"}, {"b", "0/0"}}},
      {"Rem after a colon is no use", "y = 1: Rem a = b", {{"y", "1/0"}, {"a", "0/0"}, {"b", "0/0"}}},
      {"rem inside a name is code", "y = a: remark = b", {{"a", "0/1"}, {"b", "0/1"}}},
  };
  // Each case gets a project of its own, so the counters start from zero.
  for (const Case& c : cases) {
    XrefProject p;
    p.Module("Module1", std::string(kModuleVariables) + "Sub Main()\n" + c.body + "\nEnd Sub");
    ASSERT_TRUE(p.Analyse()) << c.name;
    for (const auto& [variable, uses] : c.uses) EXPECT_EQ(p.Uses(variable), uses) << c.name << ": " << variable;
  }
}

TEST(ReferencePass, NeitherTheDeclarationsSectionNorHeaderLinesAreScanned) {
  XrefProject p;
  p.Module("Module1",
           "Const A = 1\nConst B = A + 1\nDim v(A) As Integer\n"
           "Sub Main(ByVal q As Integer)\n  v(0) = 1\nEnd Sub");
  // A is named by Const B and by the bounds of v, and q by its header, yet none of these counts.
  // The one use found is the assignment to v in the body.
  ASSERT_TRUE(p.Analyse());
  EXPECT_EQ(p.Uses("A"), "0/0");  // used only in the declarations section: stays dead
  EXPECT_EQ(p.Uses("v"), "1/0");
  EXPECT_EQ(p.Uses("q", "Main"), "0/0");
}

// Form2 and the module both declare Total; each statement must reach the right one.
void AddQualifierFiles(XrefProject& p, const std::string& moduleBody, const std::string& formBody = "") {
  // Other has the type of the form it stands in, so f.Other.Total passes through two qualifiers
  // and still has to end at this Total.
  p.Form("Form2", "Dim Total As Integer\nDim Other As Form2\n" + formBody);
  // r is declared here to take the value in the cases that read Total, so that it does not touch
  // the counters under test.
  p.Module("Module1", "Dim Total As Integer\nDim f As Form2\nDim r As Integer\n" + moduleBody);
}

// Both files have a Total, so the name alone would find whichever was entered first; the file
// index tells them apart. Gives 0 when the file has none.
int TotalOf(XrefProject& p, const std::string& module) {
  int file = p.File(module);
  for (int i = 1; i <= p.ctx().idents.Count(); ++i)
    if (p.ctx().idents[i].FileIndex == file && p.ctx().idents[i].Name == "Total") return i;
  return 0;
}

// Both counters are checked in each case, so a use that reaches the wrong Total shows up twice. In
// the case of With and a form name, .Total = 1 gives the form 1/0, while the plain Total = 2
// inside the block and Total = 3 after it give the module 2/0.
TEST(ReferencePass, QualifiersReachTheFormOrClassTheyName) {
  struct Case {
    const char* name;
    const char* moduleBody;
    const char* formBody;
    const char* formTotal;    // uses of Form2's Total
    const char* moduleTotal;  // uses of the module's Total
  } cases[] = {
      {"form name as qualifier, member assigned", "Sub Main()\nForm2.Total = r\nEnd Sub", "", "1/0", "0/0"},
      {"form name as qualifier, member read", "Sub Main()\nr = Form2.Total\nEnd Sub", "", "0/1", "0/0"},
      {"typed variable as qualifier", "Sub Main()\nf.Total = 1\nEnd Sub", "", "1/0", "0/0"},
      {"Me in the form", "", "Sub Form_Load()\nMe.Total = 1\nEnd Sub", "1/0", "0/0"},
      {"With a form name", "Sub Main()\nWith Form2\n.Total = 1\nTotal = 2\nEnd With\nTotal = 3\nEnd Sub", "",
       "1/0", "2/0"},
      {"With a typed variable", "Sub Main()\nWith f\nr = .Total\nEnd With\nEnd Sub", "", "0/1", "0/0"},
      {"nested qualifiers through a typed member", "Sub Main()\nf.Other.Total = 1\nEnd Sub", "", "1/0",
       "0/0"},
      {"unqualified word stays in its own module", "Sub Main()\nTotal = 1\nEnd Sub", "", "0/0", "1/0"},
  };
  for (const Case& c : cases) {
    XrefProject p;
    AddQualifierFiles(p, c.moduleBody, c.formBody);
    ASSERT_TRUE(p.Analyse()) << c.name;
    const IdentRecord& formTotal = p.ctx().idents[TotalOf(p, "Form2")];
    const IdentRecord& moduleTotal = p.ctx().idents[TotalOf(p, "Module1")];
    EXPECT_EQ(std::to_string(formTotal.AssignCount) + "/" + std::to_string(formTotal.RefCount), c.formTotal)
        << c.name;
    EXPECT_EQ(std::to_string(moduleTotal.AssignCount) + "/" + std::to_string(moduleTotal.RefCount),
              c.moduleTotal)
        << c.name;
  }
}

TEST(ReferencePass, QualifiersAndWithBlocksRecordFileDependencies) {
  XrefProject p;
  AddQualifierFiles(p, "Sub Main()\nWith Form2\n.Total = 1\nEnd With\nEnd Sub",
                                   "Sub Form_Load()\nMe.Total = 1\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  // Form2 is listed once although the module names it both as a type and in the With statement.
  EXPECT_EQ(p.Calls(p.File("Module1")), Names{"Form2"});
  // With true the question is turned round: which files use this one.
  EXPECT_EQ(p.Calls(p.File("Form2"), true), Names{"Module1"});
  EXPECT_EQ(p.Calls(p.File("Form2")), Names{});  // Me is no dependency on itself
}

// The same qualified name leads to a different procedure depending on how it is used: an
// assignment takes the Let, a Set statement the Set, and a read the Get.
TEST(ReferencePass, PropertyProceduresAreChosenByAssignment) {
  XrefProject p;
  p.Class("CAccount",
          "Private mAmount As Currency\nPrivate mOwner As Object\n"
          "Property Get Amount() As Currency\nAmount = mAmount\nEnd Property\n"
          "Property Let Amount(v As Currency)\nmAmount = v\nEnd Property\n"
          "Property Set Owner(o As Object)\nSet mOwner = o\nEnd Property");
  p.Module("Module1",
           "Dim acc As CAccount\nDim r As Currency\n"
           "Sub Main()\nacc.Amount = 5\nr = acc.Amount\nSet acc.Owner = Nothing\nr = acc.Owner\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  // Amount names two procedures, so the kind is needed to tell them apart.
  int get = p.Property("Amount", kPropertyGet);
  int let = p.Property("Amount", kPropertyLet);
  int set = p.Property("Owner", kPropertySet);
  ASSERT_TRUE(get && let && set);
  const ProcRecord& main = p.ctx().procs[p.Proc("Main")];
  // Reading Owner, which has no Get, resolves to nothing.
  ASSERT_EQ(main.CalleeCount, 3);
  // Callees are numbered from 1 in the order of the statements in Main: the assignment, the read,
  // then the Set.
  EXPECT_EQ(main.Callees[1], let);
  EXPECT_EQ(main.Callees[2], get);
  EXPECT_EQ(main.Callees[3], set);
  // A Get assigning its own name sets its return value: no call to the Let.
  EXPECT_EQ(p.ctx().procs[get].CalleeCount, 0);
  // The Let assigns mAmount once and the Get reads it once; the uses of the property itself in
  // Main are not counted here.
  EXPECT_EQ(p.Uses("mAmount"), "1/1");
}

TEST(ReferencePass, CallsWithinAndAcrossFiles) {
  XrefProject p;
  p.Module("Module1",
           "Sub Main()\nB\nB\nHelper\nCall B\nx = Twice(2)\nEnd Sub\n"
           "Sub B()\nHelper\nEnd Sub\n"
           "Function Twice(n As Integer) As Integer\nTwice = n * 2\nIf n > 0 Then Twice = Twice(n - 1)\nEnd Function");
  p.Module("Module2", "Public Sub Helper()\nMain\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  // B is called three times, once with Call, but is listed once, at the place of its first call.
  EXPECT_EQ(p.Callees(p.Proc("Main")), (Names{"B", "Helper", "Twice"}));
  EXPECT_EQ(p.Callees(p.Proc("B")), Names{"Helper"});  // a second caller of Helper in the file
  // Even Twice(n - 1), which does call itself, is not recorded, so a function never appears among
  // its own callees here.
  EXPECT_EQ(p.Callees(p.Proc("Twice")), Names{});  // its own name is its return value
  EXPECT_EQ(p.Callees(p.Proc("Helper")), Names{"Main"});
  // Main calls Helper and Helper calls Main, so each file depends on the other, and each is listed
  // once.
  EXPECT_EQ(p.Calls(p.File("Module1")), Names{"Module2"});
  EXPECT_EQ(p.Calls(p.File("Module2")), Names{"Module1"});
  EXPECT_EQ(p.Calls(p.File("Module1"), true), Names{"Module2"});
}

TEST(ReferencePass, EventProceduresAndWhatTheyCallAreLive) {
  XrefProject p;
  p.Form("Form1", "Sub cmdOK_Click()\nHelper\nEnd Sub\nSub Helper()\nEnd Sub\nSub Unused()\nHelper\nEnd Sub",
         {"cmdOK"});
  // Has the name of the form's handler, but the module owns no such control, so it must stay dead.
  p.Module("Module1", "Sub cmdOK_Click()\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  EXPECT_TRUE(p.ctx().procs[p.Proc("cmdOK_Click", "Form1")].IsLive);
  EXPECT_TRUE(p.ctx().procs[p.Proc("Helper")].IsLive);
  // Calling a live procedure does not make the caller live; marking goes from caller to callee
  // only.
  EXPECT_FALSE(p.ctx().procs[p.Proc("Unused")].IsLive);
  EXPECT_FALSE(p.ctx().procs[p.Proc("cmdOK_Click", "Module1")].IsLive);
}

TEST(ReferencePass, DeclarationsAreNotUses) {
  XrefProject p;
  p.Module("Module1",
           "Sub Main(ByRef back As Integer, ByVal copy As Integer)\n"
           "Dim declared As Integer, assigned As Integer, readOnce As Integer\n"
           "Dim arr() As Integer\n"
           "Static kept As Integer\n"
           "Const C1 = 1, C2 = C1 + 1\n"
           "Dim fm As New Form9\n"
           "assigned = 1\n"
           "back = readOnce\n"
           "copy = 2\n"
           "ReDim Preserve arr(C2)\n"
           "End Sub");
  // The form comes after the module that names it, so its type can only be resolved with both
  // files known.
  p.Form("Form9", "");
  ASSERT_TRUE(p.Analyse());
  // A declaration leaves a variable at 0/0, but an expression inside it is read: C2 = C1 + 1 gives
  // C1 its 0/1, unlike a constant in the declarations section. ReDim assigns arr and reads C2 as
  // its bound. back and copy are both 1/0, yet only copy is dead, because a ByRef parameter hands
  // its value back to the caller.
  struct Row {
    const char* name;
    const char* uses;
    bool dead;
  } rows[] = {
      {"declared", "0/0", true},  {"assigned", "1/0", true}, {"readOnce", "0/1", false},
      {"arr", "1/0", true},       {"kept", "0/0", true},     {"C1", "0/1", false},
      {"C2", "0/1", false},       {"back", "1/0", false},    {"copy", "1/0", true},
      {"fm", "0/0", true},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(p.Uses(r.name, "Main"), r.uses) << r.name;
    EXPECT_EQ(IsIdentDead(p.ctx(), p.Ident(r.name, "Main")), r.dead) << r.name;
  }
  // The type after As New is still a dependency.
  EXPECT_EQ(p.Calls(p.File("Module1")), Names{"Form9"});
}

// A run-time error inside a statement is the analysis's to handle (its trap offers
// Abort, Retry and Ignore), so the pass must not swallow it.
TEST(ReferencePass, AnErrorInsideAStatementLeavesThePass) {
  // Throws at its first call only and is silent afterwards, so the error arises once, in the
  // middle of the scan.
  struct FailingPump final : EventPump {
    bool failed = false;
    void ProcessEvents() override {
      if (failed) return;
      failed = true;
      throw std::runtime_error("Out of memory");
    }
  };
  XrefProject p;
  p.Module("Module1", "Dim a As Integer\nSub Main()\na = 1\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  FailingPump pump;
  // Installed after the analysis has finished, so the error meets the direct call below and not
  // Analyse.
  p.ctx().svc.events = &pump;
  EXPECT_THROW(ScanFileReferences(p.ctx(), p.File("Module1")), std::runtime_error);
}

// The scan of a file on the thread that runs the analysis keeps the window answering
// and ends when Stop is clicked; on a worker it ends once the stopped analysis
// abandons it.
TEST(ReferencePass, AFilesScanPumpsOnItsThreadAndEndsWhenStopped) {
  struct CountingPump final : EventPump {
    int calls = 0;
    void ProcessEvents() override { ++calls; }
  };
  XrefProject p;
  p.Module("Module1", "Dim a As Integer\nSub Main()\na = 1\na = 2\na = 3\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  const int file = p.File("Module1");
  // FindFileReferences is called directly here, so the file's bytes are put into the cache and the
  // name indexes are made ready beforehand.
  p.ctx().analysisCache.KeepSource(file, p.t.fs.ReadFile(p.ctx().files[file].Name).bytes);
  EnsureXrefIndexes(p.ctx());

  CountingPump pump;
  // The three assignments to a give three uses, which also shows that pumping does not disturb the
  // result.
  EXPECT_EQ(FindFileReferences(p.ctx(), file, {&pump}).identUses.size(), 3u);
  EXPECT_GE(pump.calls, 3);  // once a line at least
  bool stopRequested = true;
  // The flag is set before the scan begins, so not even the first assignment may be reported. No
  // pump is given, and the scan has to manage without one.
  EXPECT_TRUE(FindFileReferences(p.ctx(), file, {nullptr, &stopRequested}).identUses.empty());
  // Atomic because a worker reads it while another thread may set it; the plain stop flag above
  // belongs to the thread that runs the analysis.
  std::atomic<bool> abandoned{true};
  EXPECT_TRUE(FindFileReferences(p.ctx(), file, {nullptr, nullptr, &abandoned}).identUses.empty());
}

}  // namespace
}  // namespace qm
