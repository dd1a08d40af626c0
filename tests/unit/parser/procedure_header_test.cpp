/*
 * Checks what the parser records for procedure header lines: name, visibility, kind, parameters
 * and the entry in the index of public procedures. Each case parses a small source text in a fresh
 * context and then reads the tables, which count from 1. Row 1 of the procedures is the
 * declarations section of the first file, so that file's first real procedure is row 2. Where a
 * result depends on flags of the file record, the file is added, flagged and only then parsed.
 */
#include "parser/procedure_header.h"

#include <gtest/gtest.h>

#include "parse_fixture.h"

namespace qm {
namespace {

using test::Lines;
using test::LocalsOf;
using test::ParseText;
using test::TestContext;
using Idents = std::vector<std::string>;

// A header without Public or Private counts as public here, and Private works before or after
// Static, while Static before Public is no header at all. Property kinds are 1 for Get, 2 for Let
// and 3 for Set; a Property line with none of these words is no procedure. A type character such
// as % or $ is not part of the name.
TEST(ProcedureHeader, PrefixTable) {
  struct Case {
    const char* line;
    const char* name;  // "" = no procedure
    bool isPublic, isFunction;
    int propertyKind;
  } cases[] = {
      {"Public Sub Form_Load()", "Form_Load", true, false, 0},
      {"Public Static Function G%()", "G", true, true, 0},
      {"Private Sub P()", "P", false, false, 0},
      {"Static Private Sub Z()", "Z", false, false, 0},
      {"Private Static Sub X()", "X", false, false, 0},
      {"Private Static Function Y$(a)", "Y", false, true, 0},
      {"Static Function SF()", "SF", true, true, 0},
      {"Sub Main", "Main", true, false, 0},
      {"Function Total%(a)", "Total", true, true, 0},
      {"FUNCTION   Spaced  (a)", "Spaced", true, true, 0},
      {"Private Property Let Value(v As Integer)", "Value", false, false, 2},
      {"Property Get Value() As Integer", "Value", true, false, 1},
      {"Public Property Set Obj(o As Object)", "Obj", true, false, 3},
      {"Public Property Value", "", false, false, 0},
      {"Static Public Sub W()", "", false, false, 0},
      {"Subtotal = 1", "", false, false, 0},
  };
  for (const auto& c : cases) {
    TestContext t;
    ParseText(t, "C:\\P\\C.CLS", Lines({c.line}));
    int count = t.ctx.procs.Count();
    if (*c.name == '\0') {
      EXPECT_EQ(count, 1) << c.line;  // the declarations section only
      continue;
    }
    // Stops the test when the row is missing, since the next line reads row 2.
    ASSERT_EQ(count, 2) << c.line;
    const ProcRecord& p = t.ctx.procs[2];
    EXPECT_EQ(p.Name, c.name) << c.line;
    EXPECT_EQ(p.IsPublic, c.isPublic) << c.line;
    EXPECT_EQ(p.IsFunction, c.isFunction) << c.line;
    EXPECT_EQ(p.PropertyKind, c.propertyKind) << c.line;
    EXPECT_FALSE(p.IsDeclarations) << c.line;
    EXPECT_FALSE(p.IsDeclare) << c.line;
  }
}

TEST(ProcedureHeader, UnmarkedProceduresOfVersion3FormsArePrivate) {
  for (float version : {3.0f, 4.0f}) {
    TestContext t;
    t.ctx.project.VbVersion = version;
    // ParseText would parse at once, before IsForm and FormName are set. The text is the same in
    // both runs, so the project's version alone decides: private at 3, public at 4.
    int form = test::AddSourceFile(t, "C:\\P\\F.FRM",
                                   Lines({"VERSION 2.00", "Begin Form Main", "End",
                                          "Sub Helper()", "End Sub"}));
    t.ctx.files[form].IsForm = true;
    t.ctx.files[form].FormName = "Main";
    ParseSourceFile(t.ctx, form);
    int helper = test::ProcNamed(t.ctx, "Helper");
    ASSERT_GT(helper, 0);
    EXPECT_EQ(t.ctx.procs[helper].IsPublic, version >= 4) << version;
    EXPECT_EQ(t.ctx.procs[1].Name, "(declarations of form Main)");
  }
}

// The declarations row of a form-like file names the file's own kind.
TEST(ProcedureHeader, DeclarationsRowNamesTheFormLikeKind) {
  struct Case {
    const char* name;
    bool FileRecord::*flag;  // nullptr = a plain form
    const char* row;
  } cases[] = {
      {"C:\\P\\F.FRM", nullptr, "(declarations of form Gauge)"},
      {"C:\\P\\G.CTL", &FileRecord::IsUserControl, "(declarations of user control Gauge)"},
      {"C:\\P\\G.PAG", &FileRecord::IsPropertyPage, "(declarations of property page Gauge)"},
      {"C:\\P\\G.DOB", &FileRecord::IsUserDocument, "(declarations of user document Gauge)"},
      {"C:\\P\\G.DSR", &FileRecord::IsDesigner, "(declarations of designer Gauge)"},
  };
  for (const auto& c : cases) {
    TestContext t;
    t.ctx.project.VbVersion = 5;
    int file = test::AddSourceFile(t, c.name, Lines({"Dim x", "Sub A()", "End Sub"}));
    // IsForm is set for all five kinds, so the more specific flag has to win over it when the row
    // is named.
    t.ctx.files[file].IsForm = true;
    if (c.flag) t.ctx.files[file].*c.flag = true;
    t.ctx.files[file].FormName = "Gauge";
    ParseSourceFile(t.ctx, file);
    EXPECT_EQ(t.ctx.procs[1].Name, c.row) << c.name;
  }
}

// A parameter gets param=2 when ByVal stands in front of it, also with Optional in between, and
// param=1 otherwise. Default values, New and a trailing comment leave no trace: the comma in
// "called by A, B" must not yield another parameter.
TEST(ProcedureHeader, ParametersBecomeLocals) {
  struct Case { const char* header; Idents params; } cases[] = {
      {"Function F(ByVal a As Integer, b, Optional c As Variant) As Long",
       {"a As Integer param=2", "b param=1", "c As Variant param=1"}},
      {"Sub S(x() As String)", {"x param=1"}},  // no type: the parentheses stand first
      {"Sub Q(ByRef r As Long, ByVal Optional o As Integer = 5)",
       {"r As Long param=1", "o As Integer param=2"}},
      {"Sub A(ParamArray args() As Variant)", {"args param=1"}},
      {"Sub N(f As New Form1)", {"f As Form1 param=1"}},
      {"Sub Main", {}},
      {"Sub E()", {}},
      {"Sub C(x As Integer) ' called by A, B", {"x As Integer param=1"}},
      {"Sub M(shared1, y)", {"y param=1"}},  // a module-level name is not entered again
  };
  for (const auto& c : cases) {
    TestContext t;
    // The leading Dim gives the shared1 case a module-level name to meet. It belongs to the
    // declarations section, so the procedure under test stays at row 2.
    ParseText(t, "C:\\P\\M.BAS", Lines({"Dim shared1", c.header, "End Sub"}));
    ASSERT_EQ(t.ctx.procs.Count(), 2) << c.header;
    EXPECT_EQ(LocalsOf(t.ctx, 2), c.params) << c.header;
  }
}

// The same text is parsed as a module and as a class, and only the module may add entries. Its
// rows are 1 declarations, 2 P, 3 Q and 4 R; private Q is skipped, so the second entry points to
// row 4.
TEST(ProcedureHeader, PublicProceduresOfModulesEnterTheGlobalIndex) {
  TestContext t;
  std::string text = Lines({"Public Sub P()", "End Sub", "Private Sub Q()", "End Sub",
                            "Sub R()", "End Sub"});
  ParseText(t, "C:\\P\\M.BAS", text);
  int cls = test::AddSourceFile(t, "C:\\P\\C.CLS", text);
  t.ctx.files[cls].IsClass = true;
  ParseSourceFile(t.ctx, cls);
  ASSERT_EQ(t.ctx.publicProcs.Count(), 2);
  EXPECT_EQ(t.ctx.publicProcs[1].Name, "P");
  EXPECT_EQ(t.ctx.publicProcs[1].ProcIndex, 2);
  EXPECT_EQ(t.ctx.publicProcs[2].Name, "R");
  EXPECT_EQ(t.ctx.publicProcs[2].ProcIndex, 4);
}

TEST(ProcedureHeader, LocalTableLimitReportedOnce) {
  TestContext t;
  std::string text = "Sub Big()\r\n";
  // The names run from v0 to v32769. Rows count from 1, so the last one, 32767, holds v32766, and
  // three names find no room. The later p and late meet the same full table, yet a single message
  // may appear.
  for (int i = 0; i < 32770; ++i) text += "  Dim v" + std::to_string(i) + "\r\n";
  text += "End Sub\r\nSub After(p)\r\n  Dim late\r\nEnd Sub\r\n";
  ParseText(t, "C:\\P\\M.BAS", text);
  ASSERT_EQ(t.ctx.locals.Count(), 32767);
  EXPECT_EQ(t.ctx.locals[32767].Name, "v32766");
  int messages = 0;
  // Counts by text, so that some other message would not upset the result.
  for (const auto& m : t.dialogs.messages())
    if (m.text.find("Local identifier table exhausted") != std::string::npos) ++messages;
  EXPECT_EQ(messages, 1);
  EXPECT_GT(test::ProcNamed(t.ctx, "After"), 0);  // the analysis goes on
}

}  // namespace
}  // namespace qm
