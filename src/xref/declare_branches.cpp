#include "xref/declare_branches.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ansi_text.h"
#include "symbols/procedure_table.h"
#include "xref/call_graph.h"

namespace qm {

void EnterCallsOfDeclareBranches(Context& ctx) {
  if (ctx.project.VbVersion < 5) return;
  const std::vector<int> declareOf = DeclaresOfProcedures(ctx);
  // The DLL procedures by declaring module and folded name; only names declared more
  // than once in one module matter.
  std::map<std::pair<int, std::string>, std::vector<int>> byName;
  for (int p = 1; p <= ctx.ProcCount(); ++p) {
    const int d = declareOf[static_cast<size_t>(p)];
    if (d != 0) byName[{ctx.declares[d].DeclaringFile, ctx.run.codePage.Lower(RightTrim(ctx.procs[p].Name))}].push_back(p);
  }
  std::vector<const std::vector<int>*> branchesOf(declareOf.size(), nullptr);
  bool any = false;
  for (const auto& [key, procs] : byName) {
    if (procs.size() < 2) continue;
    any = true;
    for (int p : procs) branchesOf[static_cast<size_t>(p)] = &procs;
  }
  if (!any) return;
  for (int caller = 1; caller <= ctx.ProcCount(); ++caller) {
    // The list grows while it is read: only the calls phase 2 recorded are followed.
    const int recorded = ctx.procs[caller].CalleeCount;
    for (int i = 1; i <= recorded; ++i) {
      const int callee = ctx.procs[caller].Callees[static_cast<size_t>(i)];
      if (callee < 1 || callee > ctx.ProcCount() || !branchesOf[static_cast<size_t>(callee)]) continue;
      for (int other : *branchesOf[static_cast<size_t>(callee)]) {
        AddCall(ctx, caller, other);
        // The library of each branch is one the caller's file may load.
        AddFileDependency(ctx, ctx.procs[caller].FileIndex, ctx.procs[other].FileIndex);
      }
    }
  }
}

}  // namespace qm
