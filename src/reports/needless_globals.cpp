#include "reports/needless_globals.h"

#include <vector>

#include "model/table_limits.h"
#include "project/file_table.h"
#include "symbols/declaration_text.h"
#include "symbols/procedure_title.h"
#include "xref/liveness.h"

namespace qm {

namespace {

int FileOfProc(const Context& ctx, int procIndex) {
  return procIndex >= 1 && procIndex <= ctx.procs.Count() ? ctx.procs[procIndex].FileIndex : 0;
}

// calledFromOtherFile[p]: some procedure of another file than p's calls p.
std::vector<bool> CalledFromOtherFiles(const Context& ctx) {
  std::vector<bool> out(static_cast<size_t>(ctx.procs.Count()) + 1, false);
  for (int q = 1; q <= ctx.procs.Count(); ++q) {
    const ProcRecord& caller = ctx.procs[q];
    for (int c = 1; c <= caller.CalleeCount && c <= TableLimit(ctx, kMaxCallees); ++c) {
      int p = caller.Callees[static_cast<size_t>(c)];
      if (p >= 1 && p <= ctx.procs.Count() && ctx.procs[p].FileIndex != caller.FileIndex)
        out[static_cast<size_t>(p)] = true;
    }
  }
  return out;
}

// usedFromOtherFile[i]: a use of non-local identifier i lies in a procedure of another
// file than i's own.
std::vector<bool> UsedFromOtherFiles(const Context& ctx) {
  std::vector<bool> out(static_cast<size_t>(ctx.idents.Count()) + 1, false);
  for (int r = 1; r <= ctx.identRefs.Count(); ++r) {
    const IdentRef& ref = ctx.identRefs[r];
    if (ref.IsLocal || ref.IdentIndex < 1 || ref.IdentIndex > ctx.idents.Count()) continue;
    if (FileOfProc(ctx, ref.ProcIndex) != ctx.idents[ref.IdentIndex].FileIndex)
      out[static_cast<size_t>(ref.IdentIndex)] = true;
  }
  return out;
}

bool Phase2Done(const Context& ctx) { return ctx.status.AnalysisState >= kAnalysisComplete; }

void NeedlessProcedures(const Context& ctx, ReportWriter& w) {
  w.ReportBoldLine("Procedures");
  // Before the live flags and calls are known every procedure would look needless.
  if (!Phase2Done(ctx)) {
    w.ReportLine(kPhase2NotEndedLine);
    return;
  }
  const std::vector<int> needless = NeedlessGlobalProcedures(ctx);
  for (int p : needless)
    w.ReportPair(ProcedureTitle(ctx, p), FileDisplayName(ctx, ctx.procs[p].FileIndex));
  if (needless.empty()) w.ReportLine("None");
}

void NeedlessIdentifiers(const Context& ctx, ReportWriter& w) {
  w.ReportBoldLine("Variables and Constants");
  if (!Phase2Done(ctx)) {
    w.ReportLine(kPhase2NotEndedLine);
    return;
  }
  const std::vector<int> needless = NeedlessGlobalIdentifiers(ctx);
  for (int i : needless) {
    const IdentRecord& ident = ctx.idents[i];
    w.ReportPair(IdentDeclText(ctx, ident), FileDisplayName(ctx, ident.FileIndex));
  }
  if (needless.empty()) w.ReportLine("None");
}

}  // namespace

std::vector<int> NeedlessGlobalProcedures(const Context& ctx) {
  const int start = FindStartupProcedure(ctx);
  const std::vector<bool> needed = CalledFromOtherFiles(ctx);
  std::vector<int> out;
  for (int p = 1; p <= ctx.procs.Count(); ++p) {
    const ProcRecord& proc = ctx.procs[p];
    // What a component exposes, or the design environment sets, is public for callers
    // outside the project.
    if (!proc.IsLive || proc.IsDeclarations || proc.IsDeclare || !proc.IsPublic || p == start ||
        IsCalledFromOutside(ctx, p))
      continue;
    if (!needed[static_cast<size_t>(p)]) out.push_back(p);
  }
  return out;
}

std::vector<int> NeedlessGlobalIdentifiers(const Context& ctx) {
  const std::vector<bool> needed = UsedFromOtherFiles(ctx);
  std::vector<int> out;
  for (int i = 1; i <= ctx.idents.Count(); ++i) {
    const IdentRecord& ident = ctx.idents[i];
    if (!ident.IsGlobal || ident.AssignCount + ident.RefCount <= 0) continue;
    // A member of a public Enum is as public as its enum, whose type other files may
    // use; an event is never private.
    if (ident.Kind == kEnumMemberIdent || ident.Kind == kEventIdent) continue;
    if (!needed[static_cast<size_t>(i)]) out.push_back(i);
  }
  return out;
}

void ReportNeedlessGlobals(const Context& ctx, ReportWriter& w) {
  w.BeginReport();
  w.ReportTitle("Needless globals");
  w.SetReportItalic(true);
  w.ReportLine("This report lists procedures, constants and variables");
  w.ReportLine("declared global, but used only module-level (private),");
  w.ReportLine("excluding any dead ones.");
  w.ReportLine("");
  w.SetReportItalic(false);
  NeedlessProcedures(ctx, w);
  NeedlessIdentifiers(ctx, w);
  w.EndReport();
}

}  // namespace qm
