// The hypertext view and the analysis read a procedure through the same statement
// scanner: what the view links as a use of an identifier is what phase 2 counted.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "analysis/open_project.h"
#include "platform/host_file_system.h"
#include "support/test_context.h"
#include "xref/display_references.h"

namespace qm {
namespace {

// (local, identifier, a reference rather than an assignment)
using Use = std::tuple<bool, int, bool>;

std::vector<Use> AnalysedUses(const Context& ctx, int proc) {
  std::vector<Use> uses;
  for (int i = 1; i <= ctx.identRefs.Count(); ++i) {
    const IdentRef& r = ctx.identRefs[i];
    if (r.ProcIndex == proc) uses.emplace_back(r.IsLocal, r.IdentIndex, r.IsReference);
  }
  return uses;
}

std::vector<Use> DisplayedUses(Context& ctx, int proc) {
  std::vector<Use> uses;
  const DisplayList list = ListProcedureReferences(ctx, ctx.procs[proc].FileIndex, proc);
  for (int i = 1; i <= list.Count(); ++i) {
    const DisplayRef& ref = list[i];
    const bool local = ref.kind == kDisplayLocalIdent;
    if (!local && ref.kind != kDisplayGlobalIdent && ref.kind != kDisplayModuleIdent) continue;
    if (!ref.declared) uses.emplace_back(local, ref.target, !ref.assigned);
  }
  return uses;
}

TEST(DisplayAgreesWithAnalysis, UsesOfEveryProcedureOfTheSamples) {
  for (const char* project : {"examples/vb4/INVENTRY.VBP", "examples/vb3/ORDERS.MAK", "examples/vb6/Kiln.vbp"}) {
    SCOPED_TRACE(project);
    test::TestContext t;
    HostFileSystem fs;
    Context& ctx = t.ctx;
    ctx.svc.fs = &fs;
    ctx.svc.programDir = fs.ToDosPath(QUILLMAP_SOURCE_DIR "/data").value_or("");
    ASSERT_TRUE(OpenProject(ctx, fs.ToDosPath(std::string(QUILLMAP_SOURCE_DIR "/") + project).value_or("")));
    ASSERT_EQ(ctx.status.AnalysisState, kAnalysisComplete);

    size_t compared = 0;
    for (int proc = 1; proc <= ctx.ProcCount(); ++proc) {
      const ProcRecord& p = ctx.procs[proc];
      if (p.IsDeclarations || p.IsDeclare) continue;
      const std::vector<Use> analysed = AnalysedUses(ctx, proc);
      EXPECT_EQ(DisplayedUses(ctx, proc), analysed) << p.Name;
      compared += analysed.size();
    }
    EXPECT_GT(compared, 30u);  // the samples use their variables
    EXPECT_TRUE(t.dialogs.messages().empty());
  }
}

}  // namespace
}  // namespace qm
