// Phase 2 and liveness over the language of Visual Basic 5/6: WithEvents handlers,
// interfaces, events raised, AddressOf, enum members, start-up, components, the absent
// 16-bit limits; and a version-4 project kept as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    Names dead = component ? Names{"Inner", "Own", "Work"} : Names{"Run", "Inner", "Own", "Work", "Value"};
    EXPECT_EQ(DeadProcs(p.ctx()), dead) << type;
    EXPECT_TRUE(IsEventProcedure(p.ctx(), p.Proc("UserControl_Paint"))) << type;
  }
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
