// The dead test for identifiers and the "used only in assignment" note.
#include "xref/ident_dead.h"

#include <gtest/gtest.h>

#include "support/test_context.h"
#include "xref/liveness.h"

namespace qm {
namespace {

TEST(IsIdentDead, ByCountersAndParameterKind) {
  struct Case {
    const char* name;
    std::uint8_t paramKind;
    int refs;
    int assigns;
    bool dead;
    bool onlyAssigned;
  };
  const Case cases[] = {
      {"never used", kNotParameter, 0, 0, true, false},
      {"read once", kNotParameter, 1, 0, false, false},
      {"assigned, never read", kNotParameter, 0, 3, true, true},
      {"assigned and read", kNotParameter, 2, 1, false, false},
      {"ByRef assigned passes a value back", kByRefParameter, 0, 1, false, true},
      {"ByRef never used", kByRefParameter, 0, 0, true, false},
      {"ByVal assigned, never read", kByValParameter, 0, 1, true, true},
      {"ByVal read", kByValParameter, 1, 0, false, false},
  };
  test::TestContext t;
  for (const Case& c : cases) {
    IdentRecord ident;
    ident.Name = "x";
    ident.ParamKind = c.paramKind;
    ident.RefCount = c.refs;
    ident.AssignCount = c.assigns;
    EXPECT_EQ(IsIdentDead(t.ctx, ident), c.dead) << c.name;
    EXPECT_EQ(IsUsedOnlyInAssignment(ident), c.onlyAssigned) << c.name;
  }
}

// Uses count wherever they stand: reading a variable only inside a procedure that is
// itself dead still keeps the variable alive.
TEST(IsIdentDead, UsesInsideDeadProceduresCount) {
  test::TestContext t;
  ProcRecord deadProc;
  deadProc.Name = "NeverCalled";
  t.ctx.procs.Append(deadProc);
  IdentRecord ident;
  ident.Name = "gTotal";
  ident.RefCount = 1;
  t.ctx.idents.Append(ident);
  t.ctx.identRefs.Append(IdentRef{1, false, 1, true});
  ComputeLiveness(t.ctx);
  ASSERT_FALSE(t.ctx.procs[1].IsLive);
  EXPECT_FALSE(IsIdentDead(t.ctx, t.ctx.idents[1]));
}

}  // namespace
}  // namespace qm
