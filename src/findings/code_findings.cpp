#include "findings/code_findings.h"

#include <optional>

#include "platform/ansi_text.h"
#include "reports/needless_globals.h"
#include "reports/problem_report.h"
#include "symbols/procedure_title.h"
#include "xref/ident_dead.h"
#include "xref/listed_dead_locals.h"
#include "xref/liveness.h"

namespace qm {

namespace {

std::string_view KindWord(const IdentRecord& ident) {
  if (ident.ParamKind != kNotParameter) return "Parameter";
  return ident.IsConst ? "Constant" : "Variable";
}

void DeadIdentifier(const Context& ctx, FindingBuilder& out, const IdentRecord& ident) {
  if (!IsIdentDead(ctx, ident)) return;
  const std::string_view name = TrimBlanks(ident.Name);
  if (ident.Kind == kEventIdent) {
    out.AtIdentifier(RuleId::kEventNeverRaised, ident, Joined({"Event '", name, "' is never raised"}));
    return;
  }
  RuleId rule = ident.ParamKind != kNotParameter ? RuleId::kDeadParameter
                : ident.IsConst                  ? RuleId::kDeadConstant
                                                 : RuleId::kDeadVariable;
  std::string_view what =
      IsUsedOnlyInAssignment(ident) ? "' is only assigned, never read" : "' is never used";
  out.AtIdentifier(rule, ident, Joined({KindWord(ident), " '", name, what}));
}

void UntypedIdentifier(FindingBuilder& out, const IdentRecord& ident) {
  if (ident.Kind == kEventIdent || !IsUntypedVariable(ident)) return;
  out.AtIdentifier(RuleId::kVariantByDefault, ident,
                   Joined({KindWord(ident), " '", TrimBlanks(ident.Name), "' has no type, so it is a Variant"}));
}

void Procedures(const Context& ctx, FindingBuilder& out) {
  for (int p = 1; p <= ctx.procs.Count(); ++p) {
    const ProcRecord& proc = ctx.procs[p];
    const bool dead = IsProcDead(proc), complex = proc.Complexity >= 10;
    if (!dead && !complex) continue;
    const std::string title = proc.IsDeclare && !complex ? std::string() : ProcedureTitle(ctx, p);
    const std::string_view shown = TrimBlanks(title);
    if (dead && proc.IsDeclare)
      out.AtProcedure(RuleId::kUnusedDeclare, p,
                      Joined({"DLL procedure '", TrimBlanks(proc.Name), "' of '",
                              TrimBlanks(ctx.files[proc.FileIndex].Name), "' is declared but never called"}));
    else if (dead)
      out.AtProcedure(RuleId::kDeadProcedure, p, Joined({"Procedure '", shown, "' is dead: no live code calls it"}));
    if (complex)
      out.AtProcedure(RuleId::kHighComplexity, p,
                      Joined({"Procedure '", shown, "' has a cyclomatic complexity of ",
                              std::to_string(proc.Complexity), " (10 or more)"}));
  }
}

void NeedlessGlobals(const Context& ctx, FindingBuilder& out) {
  const std::string_view could = " is used only in its own module and could be Private";
  for (int p : NeedlessGlobalProcedures(ctx))
    out.AtProcedure(RuleId::kNeedlessGlobal, p,
                    Joined({"Public procedure '", TrimBlanks(ProcedureTitle(ctx, p)), "'", could}));
  for (int i : NeedlessGlobalIdentifiers(ctx)) {
    const IdentRecord& ident = ctx.idents[i];
    out.AtIdentifier(RuleId::kNeedlessGlobal, ident,
                     Joined({"Public ", ident.IsConst ? "constant '" : "variable '", TrimBlanks(ident.Name), "'", could}));
  }
}

}  // namespace

void CollectCodeFindings(const Context& ctx, FindingBuilder& out) {
  const bool phase2 = ctx.status.AnalysisState >= kAnalysisComplete;
  if (ctx.status.AnalysisState < kPhase1Finished) return;
  for (int i = 1; i <= ctx.idents.Count(); ++i) {
    if (phase2) DeadIdentifier(ctx, out, ctx.idents[i]);
    UntypedIdentifier(out, ctx.idents[i]);
  }
  std::optional<ListedDeadLocals> listed;
  if (phase2) listed.emplace(ctx);
  for (int l = 1; l <= ctx.locals.Count(); ++l) {
    const IdentRecord& local = ctx.locals[l];
    if (listed && listed->Lists(local.ProcIndex, local)) DeadIdentifier(ctx, out, local);
    UntypedIdentifier(out, local);
  }
  if (!phase2) return;
  Procedures(ctx, out);
  NeedlessGlobals(ctx, out);
}

}  // namespace qm
