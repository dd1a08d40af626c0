// Phase 2 and liveness over the language of Visual Basic 5/6: WithEvents handlers,
// interfaces, events raised, AddressOf, enum members, start-up, components, the absent
// 16-bit limits; and a version-4 project kept as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reports/needless_globals.h"
#include "symbols/procedure_table.h"
#include "xref/ident_dead.h"
#include "xref/listed_dead_locals.h"
#include "xref/liveness.h"
#include "xref_fixture.h"

namespace qm {
namespace {

using test::XrefProject;
using Names = std::vector<std::string>;

// The names of the procedures that are not live (declarations sections left out).
Names DeadProcs(const Context& ctx) {
  Names out;
  for (int p = 1; p <= ctx.ProcCount(); ++p)
    if (IsProcDead(ctx.procs[p]) && !ctx.procs[p].IsDeclare) out.push_back(ctx.procs[p].Name);
  return out;
}

TEST(Version5Xref, WithEventsHandlersAreEventProcedures) {
  XrefProject p;
  p.Key("Type=Exe")
      .Module("Start", "Sub Main()\n  Dim o As New Owner\nEnd Sub")
      .Class("Owner", "Private WithEvents m_w As Widget\nPrivate Sub m_w_Changed()\n  Helper\nEnd Sub\n"
                      "Private Sub Helper()\nEnd Sub\nPrivate Sub other_Changed()\nEnd Sub")
      .Class("Widget", "Public Event Changed()\nSub m_w_Changed()\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  EXPECT_TRUE(IsEventProcedure(p.ctx(), p.Proc("m_w_Changed", "Owner")));
  EXPECT_FALSE(IsEventProcedure(p.ctx(), p.Proc("m_w_Changed", "Widget")));
  EXPECT_EQ(DeadProcs(p.ctx()), (Names{"other_Changed", "m_w_Changed"}));
}

TEST(Version5Xref, InterfaceMembersCallTheirImplementations) {
  XrefProject p;
  p.Key("Type=Exe")
      .Module("Start", "Sub Main()\n  Dim s As IShape\n  Set s = New Square\n  Debug.Print s.Area\nEnd Sub")
      .Class("IShape", "Public Function Area() As Double\nEnd Function\nPublic Sub Scale(f As Double)\nEnd Sub")
      .Class("Square", "Implements IShape\nImplements IOutside\n"
                       "Private Function IShape_Area() As Double\n  Side\nEnd Function\n"
                       "Private Sub IShape_Scale(f As Double)\nEnd Sub\n"
                       "Private Sub IOutside_Run()\nEnd Sub\nPrivate Sub Side()\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  EXPECT_EQ(p.Callees(p.Proc("Area", "IShape")), (Names{"IShape_Area"}));
  EXPECT_EQ(p.Callees(p.Proc("Scale", "IShape")), (Names{"IShape_Scale"}));
  // Nothing calls Scale through the interface; IOutside is a type library's.
  EXPECT_EQ(DeadProcs(p.ctx()), (Names{"Scale", "IShape_Scale"}));
  EXPECT_FALSE(IsEventProcedure(p.ctx(), p.Proc("IOutside_Run")));
}

// Under 932 the interfaces "陰" (89 41) and "餌" (89 61) are two: a class that implements
// 餌 is called by 餌's member only.
TEST(Version5Xref, TwinInterfacesOfADoubleByteCodePageAreTwo) {
  XrefProject p;
  p.ctx().run.codePage = CodePage(932);
  auto interfaceClass = [](const std::string& name) {
    return "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\nEND\r\nAttribute VB_Name = \"" + name +
           "\"\r\nPublic Sub Area()\r\nEnd Sub\r\n";
  };
  p.Key("Type=Exe")
      .Module("Start", "Sub Main()\nEnd Sub")
      .Raw("Class=\x89\x41; YIN.CLS", "YIN.CLS", interfaceClass("\x89\x41"))
      .Raw("Class=\x89\x61; BAIT.CLS", "BAIT.CLS", interfaceClass("\x89\x61"))
      .Class("Square", "Implements \x89\x61\nPrivate Sub \x89\x61_Area()\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  EXPECT_EQ(p.Callees(p.Proc("Area", "\x89\x61")), (Names{"\x89\x61_Area"}));
  EXPECT_EQ(p.Callees(p.Proc("Area", "\x89\x41")), (Names{}));
}

TEST(Version5Xref, StartupKeyDecides) {
  struct Case {
    const char* startup;  // "" = no Startup key
    const char* start;    // the procedure FindStartupProcedure gives, "" = none
  } cases[] = {
      {"\"Sub Main\"", "Main"},
      {"\"frmOther\"", "Form_Load"},
      {"\"(None)\"", ""},
      {"", "Form_Load"},  // the first file is a form: its Form_Load, as in version 4
  };
  for (const auto& c : cases) {
    XrefProject p;
    p.Key("Type=Exe");
    if (*c.startup) p.Key(std::string("Startup=") + c.startup);
    p.Form("frmFirst", "Private Sub Form_Load()\nEnd Sub")
        .Form("frmOther", "Private Sub Form_Load()\nEnd Sub")
        .Module("Start", "Private Sub Main()\nEnd Sub")
        .Module("Boot", "Public Sub Main()\nEnd Sub");
    ASSERT_TRUE(p.Analyse());
    int start = FindStartupProcedure(p.ctx());
    std::string expected = c.startup == std::string("\"frmOther\"") ? "frmOther"
                           : *c.start == 'M'                         ? "Boot"
                           : *c.start                                ? "frmFirst"
                                                                     : "";
    if (expected.empty()) {
      EXPECT_EQ(start, 0) << c.startup;
      continue;
    }
    EXPECT_EQ(start, p.Proc(c.start, expected)) << c.startup;
  }
}

TEST(Version5Xref, ComponentsExposeTheirPublicProcedures) {
  for (const char* type : {"OleDll", "OleExe", "Control", "Exe"}) {
    XrefProject p;
    p.Key(std::string("Type=") + type)
        .ExposedClass("Api", true, "Public Sub Run()\nEnd Sub\nFriend Sub Inner()\nEnd Sub\nPrivate Sub Own()\nEnd Sub")
        .ExposedClass("Hidden", false, "Public Sub Work()\nEnd Sub")
        .UserControl("Gauge", "Public Property Get Value() As Long\nEnd Property\n"
                              "Private Sub UserControl_Paint()\nEnd Sub\nPrivate Sub Knob_Click()\nEnd Sub",
                     {"Knob"});
    ASSERT_TRUE(p.Analyse());
    bool component = std::string(type) != "Exe";
    // The user control's Value is live either way: the design environment reads it.
    Names dead = component ? Names{"Inner", "Own", "Work"} : Names{"Run", "Inner", "Own", "Work"};
    EXPECT_EQ(DeadProcs(p.ctx()), dead) << type;
    EXPECT_TRUE(IsEventProcedure(p.ctx(), p.Proc("UserControl_Paint"))) << type;
  }
}

TEST(Version5Xref, EventsRaisedCallbacksAndEnumMembersAreUses) {
  XrefProject p;
  p.Key("Type=Exe")
      .Key("Startup=\"Sub Main\"")
      .Module("Start", "Public Enum eColor\n  ecRed = 1\n  ecBlue\nEnd Enum\n"
                       "Declare Function SetTimer Lib \"user32\" (ByVal h As Long, ByVal id As Long, _\n"
                       "  ByVal ms As Long, ByVal fn As Long) As Long\n"
                       "Public Sub Main()\n  SetTimer 0, 0, 10, AddressOf Tick\n  Debug.Print eColor.ecRed\nEnd Sub\n"
                       "Public Sub Tick()\nEnd Sub")
      .Class("Widget", "Public Event Changed(ByVal v As Long)\nPublic Event Unused()\n"
                       "Public Sub Poke()\n  RaiseEvent Changed(ecBlue)\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  EXPECT_EQ(p.Callees(p.Proc("Main")), (Names{"SetTimer", "Tick"}));
  EXPECT_EQ(p.Uses("ecRed"), "0/1");
  EXPECT_EQ(p.Uses("ecBlue"), "0/1");  // a public member of a module's enum, used in a class
  EXPECT_EQ(p.Uses("Changed"), "0/1");
  EXPECT_EQ(p.Uses("Unused"), "0/0");
  EXPECT_EQ(p.Ident("eColor").Name, "<none>");  // a type, not a variable
  EXPECT_EQ(p.Ident("v").Name, "<none>");       // an event's parameter is no local
}

// Either branch of an #If may be the one compiled: a call by the name uses each of its
// Declares in that module, and no other module's.
TEST(Version5Xref, ACallUsesTheDeclareOfEveryBranch) {
  XrefProject p;
  p.Key("Type=Exe")
      .Key("Startup=\"Sub Main\"")
      .Module("Start", "#If Win32 Then\nPrivate Declare Function Beep Lib \"kernel32\" (ByVal f As Long) As Long\n"
                       "Private Declare Function Tone Lib \"kernel32\" () As Long\n"
                       "#Else\nPrivate Declare Function Beep Lib \"Sound\" (ByVal f As Integer) As Integer\n"
                       "Private Declare Function Tone Lib \"Sound\" () As Integer\n#End If\n"
                       "Public Sub Main()\n  Beep 440\nEnd Sub")
      .Module("Other", "Private Declare Function Beep Lib \"Sound\" (ByVal f As Integer) As Integer");
  ASSERT_TRUE(p.Analyse());
  EXPECT_EQ(p.Callees(p.Proc("Main")), (Names{"Beep", "Beep"}));
  EXPECT_EQ(p.Calls(p.File("Start")).size(), 2u);  // both libraries
  Names deadDeclares;  // name and declaring module
  for (int d = 1; d <= p.ctx().ProcCount(); ++d)
    if (p.ctx().procs[d].IsDeclare && IsProcDead(p.ctx().procs[d]))
      deadDeclares.push_back(p.ctx().procs[d].Name + " " +
                             p.ctx().files[p.ctx().declares[DeclareOfProcedure(p.ctx(), d)].DeclaringFile].ModuleName);
  std::sort(deadDeclares.begin(), deadDeclares.end());
  EXPECT_EQ(deadDeclares, (Names{"Beep Other", "Tone Start", "Tone Start"}));
}

TEST(Version5Xref, HeaderContinuationsDirectivesAndAttributesAreNotStatements) {
  XrefProject p;
  p.Key("Type=Exe")
      .Key("Startup=\"Sub Main\"")
      .Module("Start", "Public Value As Long\nPublic Sub Main()\n  Value = Area(1, _\n    2)\nEnd Sub\n"
                       "Public Function Area(ByVal w As Long, _\n"
                       "                     ByVal h As Long) As Long\n"
                       "Attribute Area.VB_Description = \"w times h\"\n"
                       "  #If Debugging Then\n  #Const Trace = 1\n  #End If\n"
                       "  Dim a As Long, _\n      b As String\n"
                       "  If w > 0 Then Area = w * h\nEnd Function");
  ASSERT_TRUE(p.Analyse());
  const int area = p.Proc("Area");
  EXPECT_EQ(p.ctx().procs[area].StartLine, 6);
  EXPECT_EQ(p.Uses("w", "Area"), "0/2");
  EXPECT_EQ(p.Uses("h", "Area"), "0/1");  // the header's own lines are no uses
  EXPECT_EQ(p.Uses("a", "Area"), "0/0");  // declared on a continued line, never used
  EXPECT_EQ(p.Uses("b", "Area"), "0/0");
  EXPECT_EQ(p.ctx().procs[area].Complexity, 2);  // the If of the body, not #If
  EXPECT_EQ(p.Uses("Value"), "1/0");
}

// A comment whose line ends in " _" goes on over the next line: both phases read that
// line as comment, whatever it looks like.
TEST(Version5Xref, ACommentContinuedOverLinesIsNoCode) {
  XrefProject p;
  p.Key("Type=Exe")
      .Key("Startup=\"Sub Main\"")
      .Module("Start", "Public Value As Long\nPublic Sub Main()\n"
                       "  ' the old way was _\n  Value = 1\n"
                       "  Rem and then _\n    Value = 2 _\n    Value = 3\n"
                       "  Dim a As Long ' counts _\n  a = 5\n"
                       "  Debug.Print Value ' shown _\n  Value = 4\n"
                       "End Sub\n' Other was a procedure _\nPublic Sub Other()");
  ASSERT_TRUE(p.Analyse());
  EXPECT_EQ(p.Uses("Value"), "0/1");
  EXPECT_EQ(p.Uses("a", "Main"), "0/0");
  EXPECT_EQ(p.Proc("Other"), 0);
}

TEST(Version5Xref, UserControlsOnAFormAreTheirInstances) {
  XrefProject p;
  p.Key("Type=Exe")
      .Form("frmMain", "Private Sub Form_Load()\n  gauTemp.Value = 3\n  Debug.Print gauArray(0).Max\nEnd Sub",
            {"Kiln.Gauge gauTemp", "Gauge gauArray", "VB.Label Value"})
      .UserControl("Gauge", "Public Property Get Value() As Long\nEnd Property\n"
                            "Public Property Let Value(ByVal v As Long)\nEnd Property\n"
                            "Public Property Get Max() As Long\nEnd Property");
  ASSERT_TRUE(p.Analyse());
  const int load = p.Proc("Form_Load");
  EXPECT_EQ(p.Callees(load), (Names{"Value", "Max"}));
  EXPECT_EQ(p.ctx().procs[p.ctx().procs[load].Callees[1]].PropertyKind, kPropertyLet);
  EXPECT_EQ(p.Calls(p.File("frmMain")), (Names{"Gauge"}));
}

// The Properties window of a form lists every public property of a user control drawn
// on it that it can read, and sets it there: those property procedures run whatever the
// code does. A write-only, Friend or Private property, and a method, are the code's.
TEST(Version5Xref, PropertiesOfAUserControlAreReadAndSetByTheDesigner) {
  XrefProject p;
  p.Key("Type=Exe")
      .Key("Startup=\"frmMain\"")
      .Form("frmMain", "Private Sub Form_Load()\nEnd Sub", {"Kiln.Gauge gauTemp"})
      .UserControl("Gauge", "Public Property Get Max() As Long\nEnd Property\n"
                            "Public Property Let Max(ByVal v As Long)\nEnd Property\n"
                            "Public Property Get Font() As Object\nEnd Property\n"
                            "Public Property Set Font(ByVal v As Object)\n  Redraw\nEnd Property\n"
                            "Public Property Let Secret(ByVal v As Long)\nEnd Property\n"
                            "Private Property Get Hidden() As Long\nEnd Property\n"
                            "Friend Property Get Inner() As Long\nEnd Property\n"
                            "Public Sub Reset()\nEnd Sub\nPrivate Sub Redraw()\nEnd Sub")
      .Class("CMeter", "Public Property Get Max() As Long\nEnd Property");
  ASSERT_TRUE(p.Analyse());
  EXPECT_EQ(DeadProcs(p.ctx()), (Names{"Secret", "Hidden", "Inner", "Reset", "Max"}));  // CMeter's Max
}

// An interface sets the parameters of its members and of their implementations, and
// the caller of a callback those of the callback: a parameter one of them does not read
// is no finding; a local it declares is.
TEST(Version5Xref, ParametersAnInterfaceOrACallerSetsAreNotListedDead) {
  XrefProject p;
  p.Key("Type=Exe")
      .Key("Startup=\"Sub Main\"")
      .Module("Start", "Public Sub Main()\n  Dim s As IShape\n  s.Scale 2\n  Hook AddressOf Tick\nEnd Sub\n"
                       "Public Sub Spare(ByVal f As Double)\nEnd Sub\n"
                       "Public Sub Hook(ByVal fn As Long)\nEnd Sub\n"
                       "Public Sub Tick(ByVal hWnd As Long, ByVal id As Long)\n  Dim n As Long\nEnd Sub")
      .Class("IShape", "Public Sub Scale(ByVal f As Double)\nEnd Sub")
      .Class("Square", "Implements IShape\nPrivate Sub IShape_Scale(ByVal f As Double)\n  Dim unused As Long\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  ListedDeadLocals listed(p.ctx());
  Names out;
  for (int l = 1; l <= p.ctx().locals.Count(); ++l) {
    const IdentRecord& local = p.ctx().locals[l];
    if (IsIdentDead(p.ctx(), local) && listed.Lists(local.ProcIndex, local))
      out.push_back(p.ctx().procs[local.ProcIndex].Name + "." + local.Name);
  }
  EXPECT_EQ(out, (Names{"Spare.f", "Hook.fn", "Tick.n", "IShape_Scale.unused"}));
}

// What a component exposes, and a user control's properties, are public for callers
// outside the project: never "could be Private", however little the project calls them.
TEST(Version5Xref, WhatOutsideCallersUseIsNoNeedlessGlobal) {
  for (const char* type : {"OleDll", "Exe"}) {
    XrefProject p;
    p.Key(std::string("Type=") + type)
        .Key("Startup=\"(None)\"")
        .ExposedClass("Api", true, "Public Sub Run()\n  Inside\nEnd Sub\nPublic Sub Inside()\nEnd Sub")
        .UserControl("Gauge", "Public Property Get Max() As Long\nEnd Property\n"
                              "Public Property Let Max(ByVal v As Long)\nEnd Property\n"
                              "Private Sub UserControl_Paint()\n  Draw\nEnd Sub\nPublic Sub Draw()\nEnd Sub");
    ASSERT_TRUE(p.Analyse());
    Names needless;
    for (int proc : NeedlessGlobalProcedures(p.ctx())) needless.push_back(p.ctx().procs[proc].Name);
    // In the program the class is dead, and only the user control's own code calls Draw.
    EXPECT_EQ(needless, std::string(type) == "Exe" ? Names{"Draw"} : Names{}) << type;
  }
}

// A member of a public Enum is as public as the enum, and an event is never private:
// neither could be made Private on its own, however little other files use it.
TEST(Version5Xref, EnumMembersAndEventsAreNoNeedlessGlobals) {
  XrefProject p;
  p.Key("Type=Exe")
      .Key("Startup=\"Sub Main\"")
      .Module("Start", "Public Enum eColor\n  ecRed\n  ecBlue\nEnd Enum\nPublic Const LOCAL_ONLY = 1\n"
                       "Public Event Changed()\n"
                       "Public Sub Main()\n  Debug.Print ecRed; LOCAL_ONLY\n  RaiseEvent Changed\nEnd Sub")
      .Module("Other", "Public Sub Paint(ByVal c As eColor)\n  Debug.Print ecBlue\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  Names needless;
  for (int i : NeedlessGlobalIdentifiers(p.ctx())) needless.push_back(p.ctx().idents[i].Name);
  EXPECT_EQ(needless, (Names{"LOCAL_ONLY"}));
}

// A project of the group, referenced as ..\Other\other.vbp: its public classes are
// types that this project's code names, bare or after the project's name, and a use of
// one is a use of that project's file. Its private classes stay unknown, and so does
// all of a referenced project that is not there.
TEST(Version5Xref, PublicClassesOfAReferencedProjectAreKnownTypes) {
  XrefProject p;
  auto cls = [](const std::string& name, bool exposed) {
    return "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\nEND\r\nAttribute VB_Name = \"" + name +
           "\"\r\nAttribute VB_Exposed = " + (exposed ? "True" : "False") + "\r\nPublic Sub Log()\r\nEnd Sub\r\n";
  };
  p.t.fs.AddFile("C:\\OTHER\\OTHER.VBP",
                 "Type=OleDll\r\nClass=CLogger; CLogger.cls\r\nClass=CHidden; Hidden.cls\r\nName=\"Other\"\r\n");
  p.t.fs.AddFile("C:\\OTHER\\CLOGGER.CLS", cls("CLogger", true));
  p.t.fs.AddFile("C:\\OTHER\\HIDDEN.CLS", cls("CHidden", false));
  p.Key("Type=Exe")
      .Key("Reference=*\\A..\\Other\\other.vbp")
      .Key("Reference=*\\A..\\Gone\\Gone.vbp")
      .Module("Qualified", "Sub A()\n  Dim x As Other.CLogger\n  x.Log\nEnd Sub")
      .Module("Bare", "Sub B()\n  Dim b As CLogger\nEnd Sub")
      .Module("Created", "Sub C()\n  Set y = New CLogger\nEnd Sub")
      .Module("Hidden", "Sub D()\n  Dim h As CHidden\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  int other = 0;
  for (int f = 1; f <= p.ctx().FileCount(); ++f)
    if (p.ctx().files[f].Name == "C:\\OTHER\\OTHER.VBP") other = f;
  ASSERT_NE(other, 0);
  EXPECT_EQ(p.Calls(other, true), (Names{"Qualified", "Bare", "Created"}));
}

// A class of the project itself hides a referenced project's class of its name.
TEST(Version5Xref, AProjectsOwnClassHidesAReferencedOne) {
  XrefProject p;
  p.t.fs.AddFile("C:\\OTHER\\OTHER.VBP", "Type=OleDll\r\nClass=CLogger; CLogger.cls\r\n");
  p.t.fs.AddFile("C:\\OTHER\\CLOGGER.CLS", "Attribute VB_Name = \"CLogger\"\r\nAttribute VB_Exposed = True\r\n");
  p.Key("Type=Exe")
      .Key("Reference=*\\A..\\Other\\Other.vbp")
      .Module("Bare", "Sub B()\n  Dim b As CLogger\nEnd Sub")
      .Class("CLogger", "");
  ASSERT_TRUE(p.Analyse());
  EXPECT_EQ(p.Calls(p.File("Bare")), (Names{"CLogger"}));
}

TEST(Version5Xref, VersionFourKnowsNoHandlersOrInterfaces) {
  XrefProject p;
  p.Module("Start", "Sub Main()\nEnd Sub")
      .Class("Owner", "Private WithEvents m_w As Widget\nImplements IShape\nPrivate Sub m_w_Changed()\nEnd Sub\n"
                      "Private Sub IShape_Area()\nEnd Sub");
  ASSERT_TRUE(p.Analyse());
  EXPECT_EQ(p.ctx().project.VbVersion, 4);
  EXPECT_EQ(DeadProcs(p.ctx()), (Names{"m_w_Changed", "IShape_Area"}));
}

}  // namespace
}  // namespace qm
