// A Visual Basic 5/6 project has none of the 16-bit limits of the design: every table
// grows past them and no message announces a limit.
#include <gtest/gtest.h>

#include <string>

#include "project/file_table.h"
#include "symbols/identifier_table.h"
#include "xref/call_graph.h"
#include "xref/ident_uses.h"
#include "xref/liveness.h"
#include "../symbols/symbol_fixtures.h"
#include "support/test_context.h"

namespace qm {
namespace {

// Fills the cross-reference tables a few entries beyond their limit constants with VbVersion at 5
// and checks that nothing is dropped. The fixture sets the version in its constructor, so it holds
// before a test adds its first record. One test covers calls, file dependencies and liveness, the
// other identifier uses, locals and files.
struct Version5Tables : test::TestContext {
  Version5Tables() { ctx.project.VbVersion = 5; }
};

TEST(Version5Limits, CalleesAndFileDependenciesGrowPastTheirLimits) {
  Version5Tables t;
  const int files = kMaxCalledBy + 10;
  for (int f = 1; f <= files; ++f) test::AddTestFile(t.ctx, "C:\\P\\F" + std::to_string(f) + ".BAS");
  const int caller = test::AddTestProc(t.ctx, 1, "Caller");
  for (int i = 1; i <= kMaxCallees + 10; ++i) test::AddTestProc(t.ctx, 2, "P" + std::to_string(i));
  for (int callee = caller + 1; callee <= t.ctx.ProcCount(); ++callee) AddCall(t.ctx, caller, callee);
  for (int f = 2; f <= files; ++f) {
    AddFileDependency(t.ctx, 1, f);
    AddFileDependency(t.ctx, f, 1);
  }
  EXPECT_EQ(t.ctx.procs[caller].CalleeCount, kMaxCallees + 10);
  EXPECT_EQ(t.ctx.files[1].CallsCount, files - 1);
  EXPECT_EQ(t.ctx.files[1].CalledByCount, files - 1);
  // CalledBy counts from 1 and file 1 is not its own caller, so file f sits in slot f - 1 and the
  // last file in the last slot.
  EXPECT_EQ(t.ctx.files[1].CalledBy[static_cast<size_t>(files - 1)], files);

  // What only the last callee calls is live with it.
  const int last = t.ctx.ProcCount();
  // Deep is reachable only through the final callee, so a callee list cut short anywhere would
  // leave it dead.
  const int onlyFromLast = test::AddTestProc(t.ctx, 2, "Deep");
  AddCall(t.ctx, last, onlyFromLast);
  MarkLive(t.ctx, caller);
  EXPECT_TRUE(t.ctx.procs[onlyFromLast].IsLive);
}

TEST(Version5Limits, IdentifierReferencesLocalsAndFilesHaveNoCap) {
  Version5Tables t;
  const int file = test::AddTestFile(t.ctx, "C:\\P\\BIG.BAS");
  const int proc = test::AddTestProc(t.ctx, file, "Big");
  t.ctx.idents.Append(IdentRecord{});
  // Repeated uses of one identifier by one procedure are not merged: each adds a reference.
  for (int i = 1; i <= kMaxIdentRefs + 5; ++i) AddIdentUse(t.ctx, proc, false, 1, true);
  EXPECT_EQ(t.ctx.identRefs.Count(), kMaxIdentRefs + 5);
  for (int i = 1; i <= kMaxLocals + 5; ++i)
    ASSERT_EQ(AddLocalIdentifier(t.ctx, proc, "Dim", "v" + std::to_string(i), "", "", 0), i);
  EXPECT_EQ(t.ctx.procs[proc].LastLocal, kMaxLocals + 5);
  // Resizing puts the table exactly at its limit, so the next AddFile is the first to pass it.
  t.ctx.files.Resize(kMaxFiles);
  EXPECT_EQ(AddFile(t.ctx, "C:\\P\\ONE.BAS"), kMaxFiles + 1);
  EXPECT_TRUE(t.dialogs.messages().empty());
}

}  // namespace
}  // namespace qm
