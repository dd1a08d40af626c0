/*
 * Checks that ProcedureTitle trims the stored name, adds a property kind in brackets, and returns
 * an empty title for an index outside the table.
 */
#include "symbols/procedure_title.h"

#include <gtest/gtest.h>

#include "support/test_context.h"

namespace qm {
namespace {

TEST(ProcedureTitle, NameWithPropertyKind) {
  test::TestContext t;
  struct Case { const char* name; std::uint8_t kind; const char* title; } cases[] = {
      {"Main", kNoProperty, "Main"},
      {"Amount  ", kPropertyGet, "Amount [Property Get]"},
      {"Amount", kPropertyLet, "Amount [Property Let]"},
      {"Owner", kPropertySet, "Owner [Property Set]"},
      {"(declarations)", kNoProperty, "(declarations)"},
  };
  for (const Case& c : cases) {
    // Emptying the table makes each appended record number 1 and, after the loop, leaves 0 and 2
    // just outside it.
    t.ctx.procs.Resize(0);
    ProcRecord p;
    p.Name = c.name;
    p.PropertyKind = c.kind;
    t.ctx.procs.Append(p);
    EXPECT_EQ(ProcedureTitle(t.ctx, 1), c.title) << c.name;
  }
  EXPECT_EQ(ProcedureTitle(t.ctx, 0), "");
  EXPECT_EQ(ProcedureTitle(t.ctx, 2), "");
}

}  // namespace
}  // namespace qm
