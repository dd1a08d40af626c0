// The call and file-dependency lists: each entry once, their limits, and the callers
// of a procedure; the identifier reference table and its limit.
#include "xref/call_graph.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_context.h"
#include "xref/ident_uses.h"

namespace qm {
namespace {

void AddFiles(Context& ctx, int n) {
  for (int i = 0; i < n; ++i) ctx.files.Append(FileRecord{});
}

void AddProcs(Context& ctx, int n, int file = 1) {
  for (int i = 0; i < n; ++i) {
    ProcRecord p;
    p.FileIndex = file;
    ctx.procs.Append(p);
  }
}

TEST(CallGraph, CallsAreKeptOnceUpToFiftyWithoutRecursion) {
  test::TestContext t;
  AddFiles(t.ctx, 1);
  AddProcs(t.ctx, 60);
  for (int i = 0; i < 10; ++i) AddCall(t.ctx, 1, 2);
  AddCall(t.ctx, 1, 1);
  EXPECT_EQ(t.ctx.procs[1].CalleeCount, 1);
  for (int callee = 3; callee <= 60; ++callee) AddCall(t.ctx, 1, callee);
  const ProcRecord& p = t.ctx.procs[1];
  ASSERT_EQ(p.CalleeCount, 50);
  EXPECT_EQ(p.Callees[1], 2);
  EXPECT_EQ(p.Callees[50], 51);  // the 51st distinct callee is dropped
}

TEST(CallGraph, UsesAndUsedByListsHaveTheirOwnLimits) {
  test::TestContext t;
  AddFiles(t.ctx, 251);
  // Files 2..251 all use file 1; file 2 also uses 60 others.
  for (int from = 2; from <= 251; ++from) AddFileDependency(t.ctx, from, 1);
  for (int to = 3; to <= 70; ++to) AddFileDependency(t.ctx, 2, to);
  AddFileDependency(t.ctx, 2, 1);
  AddFileDependency(t.ctx, 1, 1);
  EXPECT_EQ(t.ctx.files[1].CalledByCount, 200);
  EXPECT_EQ(t.ctx.files[1].CalledBy[200], 201);
  EXPECT_EQ(t.ctx.files[251].CallsCount, 1);  // its use is kept though file 1's list is full
  EXPECT_EQ(t.ctx.files[1].CallsCount, 0);
  EXPECT_EQ(t.ctx.files[2].CallsCount, 50);
  EXPECT_EQ(t.ctx.files[2].Calls[1], 1);
  // File 60 is beyond file 2's uses list but still lists file 2 among its users.
  EXPECT_EQ(t.ctx.files[60].CalledByCount, 1);
}

TEST(CallGraph, CallersComeInProcedureTableOrder) {
  test::TestContext t;
  AddFiles(t.ctx, 1);
  AddProcs(t.ctx, 5);
  AddCall(t.ctx, 4, 1);
  AddCall(t.ctx, 2, 1);
  AddCall(t.ctx, 5, 1);
  AddCall(t.ctx, 3, 2);
  EXPECT_EQ(CallersOf(t.ctx, 1), (std::vector<int>{2, 4, 5}));
  EXPECT_EQ(CallersOf(t.ctx, 3), std::vector<int>{});
}

// The index of all callers answers as CallersOf does for every procedure, also for a
// callee list that names a procedure twice (a saved analysis may) or one out of range.
TEST(CallGraph, CallerIndexAgreesWithCallersOf) {
  test::TestContext t;
  AddFiles(t.ctx, 1);
  AddProcs(t.ctx, 6);
  AddCall(t.ctx, 4, 1);
  AddCall(t.ctx, 2, 1);
  AddCall(t.ctx, 6, 3);
  AddCall(t.ctx, 2, 6);
  ProcRecord& odd = t.ctx.procs[5];
  odd.Callees[1] = 3;
  odd.Callees[2] = 3;
  odd.Callees[3] = 99;
  odd.Callees[4] = 0;
  odd.CalleeCount = 4;
  CallerIndex index(t.ctx);
  for (int p = 1; p <= t.ctx.ProcCount(); ++p) {
    std::span<const int> callers = index.Of(p);
    EXPECT_EQ(std::vector<int>(callers.begin(), callers.end()), CallersOf(t.ctx, p)) << p;
  }
  EXPECT_EQ(CallersOf(t.ctx, 3), (std::vector<int>{5, 5, 6}));
  EXPECT_TRUE(index.Of(0).empty());
  EXPECT_TRUE(index.Of(7).empty());
  EXPECT_TRUE(CallerIndex(test::TestContext().ctx).Of(1).empty());
}

TEST(IdentUses, FullTableWarnsOnceAndKeepsCounting) {
  test::TestContext t;
  t.ctx.idents.Append(IdentRecord{});
  t.ctx.locals.Append(IdentRecord{});
  for (int i = 1; i < kMaxIdentRefs; ++i) AddIdentUse(t.ctx, 1, false, 1, true);
  AddIdentUse(t.ctx, 1, true, 1, false);  // the 32767th entry still fits
  EXPECT_EQ(t.ctx.identRefs.Count(), kMaxIdentRefs);
  EXPECT_TRUE(t.dialogs.messages().empty());

  AddIdentUse(t.ctx, 2, false, 1, true);
  AddIdentUse(t.ctx, 2, false, 1, false);
  EXPECT_EQ(t.ctx.identRefs.Count(), kMaxIdentRefs);
  EXPECT_EQ(t.ctx.idents[1].RefCount, kMaxIdentRefs);
  EXPECT_EQ(t.ctx.idents[1].AssignCount, 1);
  EXPECT_EQ(t.ctx.locals[1].AssignCount, 1);
  ASSERT_EQ(t.dialogs.messages().size(), 1u);
  EXPECT_EQ(t.dialogs.messages()[0].text,
            "Identifier reference table exhausted (>32767 identifiers). Analysis will be incomplete.");
  EXPECT_EQ(t.dialogs.messages()[0].title, "Out of memory");

  const IdentRef& last = t.ctx.identRefs[kMaxIdentRefs];
  EXPECT_EQ(last.ProcIndex, 1);
  EXPECT_TRUE(last.IsLocal);
  EXPECT_FALSE(last.IsReference);
}

// A file's uses are added at once: the part beyond the limit is counted but not kept.
TEST(IdentUses, ABatchAcrossTheLimitKeepsItsFirstPart) {
  test::TestContext t;
  t.ctx.idents.Append(IdentRecord{});
  for (int i = 1; i < kMaxIdentRefs - 1; ++i) AddIdentUse(t.ctx, 1, false, 1, true);
  const std::vector<IdentRef> batch = {{2, false, 1, true}, {3, false, 1, false}, {4, false, 1, true}};
  AddIdentUses(t.ctx, batch);
  EXPECT_EQ(t.ctx.identRefs.Count(), kMaxIdentRefs);
  EXPECT_EQ(t.ctx.identRefs[kMaxIdentRefs - 1].ProcIndex, 2);
  EXPECT_EQ(t.ctx.identRefs[kMaxIdentRefs].ProcIndex, 3);
  EXPECT_EQ(t.ctx.idents[1].RefCount, kMaxIdentRefs);  // the third use too
  EXPECT_EQ(t.ctx.idents[1].AssignCount, 1);
  EXPECT_EQ(t.dialogs.messages().size(), 1u);
  AddIdentUses(t.ctx, batch);
  EXPECT_EQ(t.dialogs.messages().size(), 1u);
}

}  // namespace
}  // namespace qm
