// Each rule fires once where it should, and not on the like item that is used.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "findings/collect_findings.h"
#include "findings/finding_run.h"
#include "../xref/xref_fixture.h"

namespace qm {
namespace {

using test::XrefProject;

// The startup form calls Used in every project of the table, so Used and what it uses
// are live.
void WithStartup(XrefProject& p) {
  // The title line keeps QM1107 quiet. Tests that compare the whole list of findings, such as
  // MessagesSayWhatIsWrong, would get one more without it.
  p.Key("Title=\"T\"");
  // Option Explicit is needed here too: without it the form would fire QM1101 next to the module
  // under test, and the cases that expect a single finding would fail.
  p.Form("F", "Option Explicit\nPrivate Sub Form_Load()\n  Used\nEnd Sub");
}

// "RULE file:line procedure/identifier" for each finding of rule, suppressed or not.
std::vector<std::string> Fired(XrefProject& p, RuleId rule) {
  // The empty choice leaves the rules at their defaults. The strings keep the order FindFindings
  // gives, so a comparison also catches a second finding of the same rule.
  std::vector<std::string> out;
  for (const Finding& f : FindFindings(p.ctx(), {}).findings) {
    if (f.rule != rule) continue;
    // The dot appears only when both parts are there: a local gives "Used.r", a module variable
    // "mUnused" and a dead procedure "Unused".
    std::string where = f.procedure + (f.procedure.empty() || f.identifier.empty() ? "" : ".") +
                        f.identifier;
    // File 0 is no entry of the file table but the project as a whole. The blank after the line
    // number is written even when nothing follows, so findings on a whole file or project are
    // expected as "QM1101 M:1 " with a blank at the end.
    out.push_back(std::string(RuleOf(f.rule).id) + " " +
                  (f.file ? p.ctx().files[f.file].ModuleName : "(project)") + ":" +
                  std::to_string(f.line) + " " + where + (f.suppressed ? " suppressed" : ""));
  }
  return out;
}

// One row of the table. build adds its modules to a project that already has the startup form, and
// it has to supply Used itself. Findings of other rules in the same project are not looked at.
struct RuleCase {
  const char* name;
  RuleId rule;
  std::function<void(XrefProject&)> build;
  std::string expected;  // the one finding of the rule
};

// Modules begin with their Attribute line, so code line n is file line n + 1.
const std::vector<RuleCase> kCases = {
    {"dead procedure, not the called one", RuleId::kDeadProcedure,
     [](XrefProject& p) { p.Module("M", "Option Explicit\nSub Used()\nEnd Sub\nSub Unused()\nEnd Sub"); },
     "QM1001 M:5 Unused"},
    {"variable never used, not the read one", RuleId::kDeadVariable,
     [](XrefProject& p) {
       p.Module("M", "Option Explicit\nDim mRead As Integer\nDim mUnused As Integer\n"
                     "Sub Used()\n  Debug.Print mRead\nEnd Sub");
     },
     "QM1002 M:4 mUnused"},
    {"local assigned only", RuleId::kDeadVariable,
     [](XrefProject& p) {
       p.Module("M", "Option Explicit\nSub Used()\n  Dim r As Integer, s As Integer\n"
                     "  r = 1\n  s = 2\n  Debug.Print s\nEnd Sub");
     },
     "QM1002 M:4 Used.r"},
    {"constant never used, not the used one", RuleId::kDeadConstant,
     [](XrefProject& p) {
       p.Module("M", "Option Explicit\nConst USED_C = 1\nConst DEAD_C = 2\n"
                     "Sub Used()\n  Debug.Print USED_C\nEnd Sub");
     },
     "QM1003 M:4 DEAD_C"},
    {"ByVal parameter never used; an assigned ByRef one is used", RuleId::kDeadParameter,
     [](XrefProject& p) {
       p.Module("M", "Option Explicit\nSub Used()\n  Helper 1, 2, 3\nEnd Sub\n"
                     "Sub Helper(ByVal a As Integer, ByVal b As Integer, c As Integer)\n"
                     "  Debug.Print a\n  c = 1\nEnd Sub");
     },
     "QM1004 M:6 Helper.b"},
    {"Declare never called, not the called one", RuleId::kUnusedDeclare,
     [](XrefProject& p) {
       p.Module("M", "Option Explicit\nDeclare Function GetTickCount Lib \"kernel32\" () As Long\n"
                     "Declare Function GetVersion Lib \"kernel32\" () As Long\n"
                     "Sub Used()\n  Debug.Print GetTickCount()\nEnd Sub");
     },
     "QM1005 M:4 GetVersion"},
    {"public procedure used in its module only, not the one another file calls",
     RuleId::kNeedlessGlobal,
     [](XrefProject& p) {
       // Used is public as well, but the startup form calls it from another file, so it has to
       // stay public. Helper has its one caller inside M.
       p.Module("M", "Option Explicit\nPublic Sub Helper()\nEnd Sub\nPublic Sub Used()\n  Helper\nEnd Sub");
     },
     "QM1006 M:3 Helper"},
    {"public variable used in its module only", RuleId::kNeedlessGlobal,
     [](XrefProject& p) {
       // The call of Other makes the code in N live, and that code is the use of gShared from
       // outside M. Without module N both variables would be used in M at most.
       p.Module("M", "Option Explicit\nPublic gMine As Integer\nPublic gShared As Integer\n"
                     "Sub Used()\n  gMine = 1\n  Other\nEnd Sub");
       p.Module("N", "Option Explicit\nSub Other()\n  gShared = 2\nEnd Sub");
     },
     "QM1006 M:3 gMine"},
    {"library nothing calls, not the called one", RuleId::kUnusedLibrary,
     [](XrefProject& p) {
       p.Module("M", "Option Explicit\nDeclare Function GetTickCount Lib \"kernel32\" () As Long\n"
                     "Declare Function GetFocus Lib \"user32\" () As Integer\n"
                     "Sub Used()\n  Debug.Print GetTickCount()\nEnd Sub");
     },
     "QM1007 M:4 USER32"},
    {"file without Option Explicit, not the one with it", RuleId::kNoOptionExplicit,
     [](XrefProject& p) { p.Module("M", "Sub Used()\nEnd Sub"); },
     "QM1101 M:1 "},
    {"variable with no type, not the typed one", RuleId::kVariantByDefault,
     [](XrefProject& p) {
       p.Module("M", "Option Explicit\nDim mTyped As Integer\nDim mLoose\n"
                     "Sub Used()\n  Debug.Print mTyped; mLoose\nEnd Sub");
     },
     "QM1102 M:4 mLoose"},
    {"binary module", RuleId::kBinaryFile,
     [](XrefProject& p) {
       p.Module("M", "Option Explicit\nSub Used()\nEnd Sub");
       // The length is given because the bytes include zeros: built from the literal alone, the
       // string would end before the first of them. The finding shows the file name B.BAS as the
       // module's name, not the B of the project line.
       p.Raw("Module=B; B.BAS", "B.BAS", std::string("\xFC\x05\x02\x00\x00", 5));
     },
     "QM1103 B.BAS:1 "},
    {"complexity 10, not 9", RuleId::kHighComplexity,
     [](XrefProject& p) {
       // Complexity starts at 1 and each If adds 1: eight Ifs make 9, which stays quiet, and the
       // ninth makes 10, which fires. The two procedures therefore sit on either side of the
       // limit.
       std::string nine, ten;
       for (int i = 0; i < 8; ++i) nine += "  If x = " + std::to_string(i) + " Then x = 0\n";
       ten = nine + "  If x = 9 Then x = 0\n";
       p.Module("M", "Option Explicit\nDim x As Integer\nSub Used()\n  Nine\n  Ten\nEnd Sub\n"
                     "Sub Nine()\n" + nine + "End Sub\nSub Ten()\n" + ten + "End Sub");
     },
     "QM1104 M:18 Ten"},
    {"minimizable form without icon, not the one with it", RuleId::kFormWithoutIcon,
     [](XrefProject& p) {
       p.Module("M", "Option Explicit\nSub Used()\nEnd Sub");
       // Both forms get the minimize button and differ in the icon line only, so nothing else can
       // explain why one fires. The Attribute line supplies the name that the expected text shows.
       auto form = [](const std::string& name, const std::string& icon) {
         return "VERSION 4.00\r\nBegin VB.Form " + name + "\r\n   MinButton = -1 'True\r\n" + icon +
                "End\r\nAttribute VB_Name = \"" + name + "\"\r\nOption Explicit\r\n";
       };
       // An Icon property of 0 counts as no icon; a reference into an .frx file, as in H, counts
       // as one.
       p.Raw("Form=G.FRM", "G.FRM", form("G", "   Icon = 0\r\n"));
       p.Raw("Form=H.FRM", "H.FRM", form("H", "   Icon = \"H.frx\":0000\r\n"));
     },
     "QM1105 G:1 "},
    {"executable without icon", RuleId::kExeIconMissing,
     [](XrefProject& p) { p.Module("M", "Option Explicit\nSub Used()\nEnd Sub"); },
     "QM1106 (project):1 "},
};

// Every case gets a project of its own, so nothing carries over between rows. A failed analysis
// ends the whole test, while a wrong finding is reported and the next row still runs.
TEST(RuleFindings, EachRuleFiresOnceWhereItShould) {
  for (const RuleCase& c : kCases) {
    XrefProject p;
    WithStartup(p);
    c.build(p);
    ASSERT_TRUE(p.Analyse()) << c.name;
    EXPECT_EQ(Fired(p, c.rule), std::vector<std::string>{c.expected}) << c.name;
  }
}

TEST(RuleFindings, TitleMissingOnlyWithoutTitleLine) {
  XrefProject untitled;
  // WithStartup can't be used here because it writes a title. Form_Load is left empty, so no
  // module with Used is needed.
  untitled.Form("F", "Option Explicit\nPrivate Sub Form_Load()\nEnd Sub");
  ASSERT_TRUE(untitled.Analyse());
  EXPECT_EQ(Fired(untitled, RuleId::kExeTitleMissing), std::vector<std::string>{"QM1107 (project):1 "});
  XrefProject titled;
  WithStartup(titled);
  titled.Module("M", "Option Explicit\nSub Used()\nEnd Sub");
  ASSERT_TRUE(titled.Analyse());
  EXPECT_TRUE(Fired(titled, RuleId::kExeTitleMissing).empty());
}

// An ActiveX DLL or control builds no program: no icon is missing.
TEST(RuleFindings, OnlyAProgramMissesAnExecutableIcon) {
  for (const char* type : {"Exe", "OleExe", "OleDll", "Control"}) {
    XrefProject p;
    p.Key(std::string("Type=") + type);
    WithStartup(p);
    p.Module("M", "Option Explicit\nSub Used()\nEnd Sub");
    ASSERT_TRUE(p.Analyse());
    // The title is present for all four types, and only the icon rule is counted: one finding for
    // Exe and OleExe, none for OleDll and Control.
    const bool program = std::string(type) == "Exe" || std::string(type) == "OleExe";
    EXPECT_EQ(Fired(p, RuleId::kExeIconMissing).size(), program ? 1u : 0u) << type;
  }
}

TEST(RuleFindings, LocalsOfEventProceduresAreNeverDead) {
  XrefProject p;
    WithStartup(p);
  // The control name passed along with the form is what makes cmdGo_Click the event procedure of a
  // control. Its local is neither read nor assigned, which would make it dead in an ordinary live
  // procedure.
  p.Form("G", "Option Explicit\nPrivate Sub cmdGo_Click()\n  Dim unused As Integer\nEnd Sub", {"cmdGo"});
  p.Module("M", "Option Explicit\nSub Used()\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  EXPECT_TRUE(Fired(p, RuleId::kDeadVariable).empty());
}

TEST(RuleFindings, EventNeverRaisedInsteadOfDeadVariable) {
  XrefProject p;
  p.Key("Type=Exe");
  WithStartup(p);
  p.Class("C", "Option Explicit\nPublic Event Changed()\nPublic Event Raised(ByVal n As Integer)\n"
               "Public Sub Fire()\n  RaiseEvent Raised(1)\nEnd Sub");
  p.Module("M", "Option Explicit\nSub Used()\n  Dim c As New C\n  c.Fire\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  // The class header takes five lines before the code.
  EXPECT_EQ(Fired(p, RuleId::kEventNeverRaised), std::vector<std::string>{"QM1201 C:7 Changed"});
  // An event is declared at module level without a type, much like a loose variable, so these two
  // rules must leave it alone.
  EXPECT_TRUE(Fired(p, RuleId::kDeadVariable).empty());
  EXPECT_TRUE(Fired(p, RuleId::kVariantByDefault).empty());
}

TEST(RuleFindings, MessagesSayWhatIsWrong) {
  XrefProject p;
    WithStartup(p);
  p.Module("M", "Option Explicit\nDim mSet As Integer\nSub Used()\n  mSet = 1\nEnd Sub\n"
                "Function Unused() As Integer\nEnd Function");
  ASSERT_TRUE(p.Analyse());
  std::vector<std::string> messages;
  // The full list is compared, not one rule, so any other rule that fires on this small project
  // breaks the test. The project's own finding comes before those of its files.
  for (const Finding& f : FindFindings(p.ctx(), {}).findings) messages.push_back(f.message);
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "The project gives its executable no icon",
                          "Variable 'mSet' is only assigned, never read",
                          "Procedure 'Unused' is dead: no live code calls it",
                      }));
}

TEST(RuleFindings, OrderIsFileTableThenLineAndChosenRulesOnly) {
  XrefProject p;
    WithStartup(p);
  p.Module("M", "Dim b\nDim a\nSub Used()\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  RuleChoice choice;
  choice.disabled = {RuleId::kExeIconMissing, RuleId::kDeadVariable};
  std::vector<std::string> got;
  for (const Finding& f : FindFindings(p.ctx(), choice).findings)
    got.push_back(std::string(RuleOf(f.rule).id) + "@" + std::to_string(f.line));
  EXPECT_EQ(got, (std::vector<std::string>{"QM1101@1", "QM1102@2", "QM1102@3"}));
  // Resetting the choice drops the disabled rules, so the next call is narrowed by the only list
  // alone. The form has Option Explicit, which leaves M as the single finding.
  choice = {};
  choice.only = {RuleId::kNoOptionExplicit};
  EXPECT_EQ(FindFindings(p.ctx(), choice).findings.size(), 1u);
}

TEST(RuleFindings, OrderIsTheSameOnAnyNumberOfThreads) {
  XrefProject p;
  WithStartup(p);
  // Parameters are declared on their procedure's header line, and locals are looked at
  // before procedures: the sort has to put each procedure's finding before its
  // parameters'. Findings of one line and rule keep the order of their declarations.
  for (char m = 'A'; m <= 'J'; ++m)
    p.Module(std::string("M") + m, "Dim b, a\nSub Dead(x, y)\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  // The helper count is the one thing that changes between the two runs. Each string holds file,
  // line, rule and names, so a swap of two findings shows up as a difference.
  auto order = [&p](int helpers) {
    std::vector<std::string> out;
    for (const Finding& f : CollectFindings(p.ctx(), nullptr, nullptr, helpers))
      out.push_back(std::to_string(f.file) + ":" + std::to_string(f.line) + " " + std::string(RuleOf(f.rule).id) +
                    " " + f.procedure + "." + f.identifier);
    return out;
  };
  const std::vector<std::string> alone = order(0);
  EXPECT_EQ(order(3), alone);
  // The file table counts from 1, since 0 stands for the project, so the count is also the index
  // of the last file.
  const int file = p.ctx().files.Count();  // the last module, MJ
  std::vector<std::string> last;
  for (const std::string& s : alone)
    if (s.starts_with(std::to_string(file) + ":")) last.push_back(s.substr(s.find(' ') + 1));
  // b comes before a and x before y: declaration order is kept where line and rule are equal, and
  // names are not sorted. On the header line, the procedure's QM1001 precedes the QM1004 and
  // QM1102 of its parameters.
  EXPECT_EQ(last, (std::vector<std::string>{"QM1002 .b", "QM1002 .a", "QM1101 .", "QM1102 .b", "QM1102 .a",
                                            "QM1001 Dead.", "QM1004 Dead.x", "QM1004 Dead.y", "QM1102 Dead.x",
                                            "QM1102 Dead.y"}));
}

TEST(RuleFindings, FingerprintsIgnoreLinesAndCase) {
  // Returns the fingerprint of the first dead procedure, or an empty string if there is none.
  // EXPECT is used because ASSERT can't return from a lambda that has a result.
  auto fingerprint = [](const std::string& body) {
    XrefProject p;
    WithStartup(p);
    p.Module("M", body);
    EXPECT_TRUE(p.Analyse());
    for (const Finding& f : FindFindings(p.ctx(), {}).findings)
      if (f.rule == RuleId::kDeadProcedure) return f.fingerprint;
    return std::string();
  };
  std::string before = fingerprint("Option Explicit\nSub Used()\nEnd Sub\nSub Unused()\nEnd Sub");
  std::string moved = fingerprint("Option Explicit\n' a comment\n\nSub Used()\nEnd Sub\nSub UNUSED()\nEnd Sub");
  std::string other = fingerprint("Option Explicit\nSub Used()\nEnd Sub\nSub Unused2()\nEnd Sub");
  // Without this check, two projects with no dead procedure at all would compare as equal.
  EXPECT_FALSE(before.empty());
  EXPECT_EQ(before, moved);
  EXPECT_NE(before, other);
}

}  // namespace
}  // namespace qm
