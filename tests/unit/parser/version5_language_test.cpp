// Phase 1 over the language of Visual Basic 5/6: header words in any order, continued
// lines, Enum blocks, Event, WithEvents and Implements; and the same text in a
// version-4 project read as it always was.
#include <gtest/gtest.h>

#include "parse_fixture.h"

namespace qm {
namespace {

using test::Describe;
using test::DescribeAll;
using test::Lines;
using test::LocalsOf;
using test::ParseText;
using test::ProcNamed;
using test::TestContext;
using Idents = std::vector<std::string>;

// What the parser recognises depends on VbVersion, so it has to be set before ParseText. Tests of
// the older language use a plain TestContext and set 4.
struct Version5Context : TestContext {
  explicit Version5Context(float version = 5) { ctx.project.VbVersion = version; }
};

// Rows with an empty name must open no procedure: Friend Property Value lacks Get, Let or Set,
// Static Count declares a variable, Public and Friend exclude each other, and Friends merely
// begins like a header word.
TEST(Version5Language, HeaderWordsInAnyOrder) {
  struct Case {
    const char* line;
    const char* name;  // "" = no procedure
    // A Friend procedure has both of the first two flags set, and a Property Get is not marked as
    // a function although it returns a value.
    bool isPublic, isFriend, isFunction;
    // 0 for a Sub or Function, 1 for Property Get, 2 for Let and 3 for Set.
    int propertyKind;
  } cases[] = {
      {"Friend Sub Start()", "Start", true, true, false, 0},
      {"Friend Function Count() As Long", "Count", true, true, true, 0},
      {"Friend Property Get Item(i As Long) As Variant", "Item", true, true, false, 1},
      {"Friend Property Let Item(i As Long, v As Variant)", "Item", true, true, false, 2},
      {"Friend Property Set Owner(o As Object)", "Owner", true, true, false, 3},
      {"Friend Static Sub Once()", "Once", true, true, false, 0},
      {"Static Friend Function Twice()", "Twice", true, true, true, 0},
      {"Static Public Sub W()", "W", true, false, false, 0},
      {"Static Private Property Get P()", "P", false, false, false, 1},
      {"Public Static Property Let Q(v)", "Q", true, false, false, 2},
      {"Private Sub Form_Load()", "Form_Load", false, false, false, 0},
      {"Sub Main", "Main", true, false, false, 0},
      {"Friend Property Value", "", false, false, false, 0},
      {"Static Count As Long", "", false, false, false, 0},
      {"Public Friend Sub Both()", "", false, false, false, 0},
      {"Friends = 1", "", false, false, false, 0},
  };
  for (const auto& c : cases) {
    Version5Context t;
    ParseText(t, "C:\\P\\C.CLS", Lines({c.line}));
    if (*c.name == '\0') {
      EXPECT_EQ(t.ctx.procs.Count(), 1) << c.line;
      continue;
    }
    ASSERT_EQ(t.ctx.procs.Count(), 2) << c.line;
    const ProcRecord& p = t.ctx.procs[2];
    EXPECT_EQ(p.Name, c.name) << c.line;
    EXPECT_EQ(p.IsPublic, c.isPublic) << c.line;
    EXPECT_EQ(p.IsFriend, c.isFriend) << c.line;
    EXPECT_EQ(p.IsFunction, c.isFunction) << c.line;
    EXPECT_EQ(p.PropertyKind, c.propertyKind) << c.line;
  }
}

// Version 4 accepts neither Friend nor Static in front of Public as the start of a header, so both
// Subs go unrecognised and the declarations are the only record.
TEST(Version5Language, VersionFourKeepsItsHeaderTable) {
  TestContext t;
  t.ctx.project.VbVersion = 4;
  ParseText(t, "C:\\P\\M.BAS", Lines({"Friend Sub Start()", "End Sub", "Static Public Sub W()", "End Sub"}));
  EXPECT_EQ(t.ctx.procs.Count(), 1);
}

TEST(Version5Language, FriendProceduresStayOutOfTheGlobalIndex) {
  Version5Context t;
  ParseText(t, "C:\\P\\M.BAS", Lines({"Friend Sub Hidden()", "End Sub", "Public Sub Shown()", "End Sub"}));
  // Friend procedures have IsPublic set too, so that flag alone cannot decide what enters
  // publicProcs; Hidden would be listed beside Shown.
  ASSERT_EQ(t.ctx.publicProcs.Count(), 1);
  EXPECT_EQ(t.ctx.procs[t.ctx.publicProcs[1].ProcIndex].Name, "Shown");
}

TEST(Version5Language, ContinuedHeaderIsOneHeaderWithPhysicalLines) {
  Version5Context t;
  int file = ParseText(t, "C:\\P\\M.BAS",
                       Lines({"Option Explicit",
                              "Public Function Area(ByVal w As Long, _",
                              "                     ByVal h As Long _",
                              "                     ) As Long",
                              "  Area = w * h",
                              "End Function",
                              "Private Declare Function GetTickCount _",
                              "  Lib \"kernel32\" () As Long",
                              "Sub Other()",
                              "  Dim a As Long, _",
                              "      b As String",
                              "End Sub"}));
  int area = ProcNamed(t.ctx, "Area");
  ASSERT_GT(area, 0);
  EXPECT_EQ(t.ctx.procs[area].StartLine, 2);
  EXPECT_EQ(t.ctx.procs[area].LineCount, 4);
  EXPECT_EQ(LocalsOf(t.ctx, area), (Idents{"w As Long param=2", "h As Long param=2"}));
  ASSERT_EQ(t.ctx.declares.Count(), 1);
  EXPECT_EQ(t.ctx.declares[1].Proc.Name, "GetTickCount");
  EXPECT_EQ(t.ctx.declares[1].Proc.StartLine, 7);
  int other = ProcNamed(t.ctx, "Other");
  EXPECT_EQ(t.ctx.procs[other].StartLine, 9);
  EXPECT_EQ(LocalsOf(t.ctx, other), (Idents{"a As Long", "b As String"}));
  // The twelve physical lines join into eight logical ones, but the totals count the physical
  // ones.
  EXPECT_EQ(t.ctx.files[file].CodeLines, 12);
  EXPECT_EQ(t.ctx.status.TotalSourceLines, 12);
}

// The underscore makes Sub B() the rest of the MsgBox statement, so it must not open a procedure.
// In a version 4 project the same line is still read by itself and opens B.
TEST(Version5Language, ContinuationLinesAreNotClassifiedAgain) {
  Version5Context t;
  ParseText(t, "C:\\P\\M.BAS", Lines({"Sub A()", "  MsgBox \"x\" & _", "Sub B()", "End Sub"}));
  EXPECT_EQ(ProcNamed(t.ctx, "B"), 0);
  TestContext v4;
  v4.ctx.project.VbVersion = 4;
  ParseText(v4, "C:\\P\\M.BAS", Lines({"Sub A()", "  MsgBox \"x\" & _", "Sub B()", "End Sub"}));
  EXPECT_GT(ProcNamed(v4.ctx, "B"), 0);
}

TEST(Version5Language, EnumMembersAreTypedConstants) {
  Version5Context t;
  ParseText(t, "C:\\P\\C.CLS",
            Lines({"Public Enum eColor",
                   "  ecRed = &HFF ' red",
                   "  ecGreen",
                   "  Dim = 3",
                   "End Enum",
                   "Private Enum eSecret",
                   "  esOne = 1",
                   "End Enum",
                   "Dim after As Integer"}));
  // The value after the equals sign is kept as text in bounds, without the trailing comment, and
  // ecGreen has none because none is written. Inside the block even Dim is a member name. The
  // member of the Private Enum lacks global.
  EXPECT_EQ(DescribeAll(t.ctx.idents),
            (Idents{"ecRed As eColor bounds=&HFF const global", "ecGreen As eColor const global",
                    "Dim As eColor bounds=3 const global", "esOne As eSecret bounds=1 const",
                    "after As Integer"}));
  EXPECT_EQ(t.ctx.idents[1].Kind, kEnumMemberIdent);
  // End Enum ends the special reading, so the Dim after it is a plain variable again.
  EXPECT_EQ(t.ctx.idents[5].Kind, kPlainIdent);
}

TEST(Version5Language, EventsWithEventsAndImplements) {
  Version5Context t;
  // The continued event is stored as one line, with the underscore gone and the indent reduced to
  // one space.
  int file = ParseText(t, "C:\\P\\C.CLS",
                       Lines({"Implements IShape",
                              "Public Event Changed(ByVal Value As Long, _",
                              "                     Cancel As Boolean)",
                              "Event Closed()",
                              "Event Done ' when it is over",
                              "Event Moved(ByVal FromLeft As Single, ByVal FromTop As Single, Shift As Integer)",
                              "Private WithEvents m_w As CWidget",
                              "Dim WithEvents m_timer As CTimer, plain As Long",
                              "Public WithEvents Owner As Form1"}));
  // An event keeps its parameter list as written, longer than array bounds may be.
  EXPECT_EQ(DescribeAll(t.ctx.idents),
            (Idents{"Changed bounds=(ByVal Value As Long, Cancel As Boolean)", "Closed bounds=()", "Done",
                    "Moved bounds=(ByVal FromLeft As Single, ByVal FromTop As Single, Shift As Integer)",
                    "m_w As CWidget", "m_timer As CTimer", "plain As Long", "Owner As Form1 global"}));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(t.ctx.idents[i].Kind, kEventIdent);
  EXPECT_EQ(t.ctx.locals.Count(), 0);
  const FileRecord& f = t.ctx.files[file];
  // WithEvents applies to a single variable, so plain, declared in the same Dim, is not listed.
  EXPECT_EQ(f.WithEventsNames, (std::vector<std::string>{"m_w", "m_timer", "Owner"}));
  EXPECT_EQ(f.ImplementsNames, (std::vector<std::string>{"IShape"}));
}

TEST(Version5Language, VersionFourReadsTheNewWordsAsBefore) {
  TestContext t;
  t.ctx.project.VbVersion = 4;
  int file = ParseText(t, "C:\\P\\C.CLS", Lines({"Private WithEvents m_w As CWidget", "Public Enum eColor",
                                                 "  ecRed = 1", "End Enum"}));
  // The unknown words are taken for variable names: the first line declares WithEvents, and Public
  // Enum declares Enum as a global. The member line and End Enum declare nothing.
  EXPECT_EQ(DescribeAll(t.ctx.idents), (Idents{"WithEvents", "Enum global"}));
  EXPECT_TRUE(t.ctx.files[file].WithEventsNames.empty());
}

}  // namespace
}  // namespace qm
