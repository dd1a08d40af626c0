/*
 * Turns the records of a finished analysis into findings: dead or untyped identifiers, dead or
 * complex procedures, and public ones that only their own module uses. The constructor notes how
 * far the analysis got, and most methods return early when their phase was not reached. Prepare
 * fills the members that need a pass of their own; the Of methods are const and write each finding
 * to the builder they are given.
 */
#include "findings/code_findings.h"

#include <optional>

#include "platform/ansi_text.h"
#include "reports/needless_globals.h"
#include "reports/problem_report.h"
#include "xref/ident_dead.h"
#include "xref/listed_dead_locals.h"
#include "xref/liveness.h"

namespace qm {

namespace {

constexpr std::string_view kCouldBePrivate = " is used only in its own module and could be Private";

// A parameter is tested for before a constant, the same order in which DeadIdentifier picks its
// rule, so that word and rule agree.
std::string_view KindWord(const IdentRecord& ident) {
  if (ident.ParamKind != kNotParameter) return "Parameter";
  return ident.IsConst ? "Constant" : "Variable";
}

// Events return early with their own rule and message, so the choice below only sees parameters,
// constants and variables.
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

}  // namespace

// The state is read once, here: an object made before the analysis is complete keeps leaving out
// the later findings.
CodeFindings::CodeFindings(const Context& ctx)
    : ctx_(ctx),
      ready_(ctx.status.AnalysisState >= kPhase1Finished),
      phase2_(ctx.status.AnalysisState >= kAnalysisComplete) {}

void CodeFindings::Prepare(Piece piece) {
  if (!phase2_) return;
  switch (piece) {
    case kNeedlessProcedures: needlessProcedures_ = NeedlessGlobalProcedures(ctx_); break;
    case kNeedlessIdentifiers: needlessIdentifiers_ = NeedlessGlobalIdentifiers(ctx_); break;
    case kListedLocals: listed_.emplace(ctx_); break;
  }
}

void CodeFindings::OfIdentifier(int identIndex, FindingBuilder& out) const {
  if (!ready_) return;
  const IdentRecord& ident = ctx_.idents[identIndex];
  if (phase2_) DeadIdentifier(ctx_, out, ident);
  UntypedIdentifier(out, ident);
}

// An empty listed stands in for the phase test: the local is then not checked for being dead, but
// still for having no type.
void CodeFindings::OfLocal(int localIndex, std::optional<ListedDeadLocals>& listed, FindingBuilder& out) const {
  if (!ready_) return;
  const IdentRecord& local = ctx_.locals[localIndex];
  if (listed && listed->Lists(local.ProcIndex, local)) DeadIdentifier(ctx_, out, local);
  UntypedIdentifier(out, local);
}

// One procedure can give two findings: dead with a complexity of 12, it gets kDeadProcedure and
// then kHighComplexity.
void CodeFindings::OfProcedure(int p, FindingBuilder& out) const {
  if (!phase2_) return;
  const ProcRecord& proc = ctx_.procs[p];
  const bool dead = IsProcDead(proc), complex = proc.Complexity >= 10;
  if (!dead && !complex) return;
  // The title is left out for a Declare below 10, whose only message uses proc.Name instead.
  const std::string_view shown = proc.IsDeclare && !complex ? std::string_view() : TrimBlanks(out.TitleOf(p));
  if (dead && proc.IsDeclare)
    out.AtProcedure(RuleId::kUnusedDeclare, p,
                    Joined({"DLL procedure '", TrimBlanks(proc.Name), "' of '",
                            TrimBlanks(ctx_.files[proc.FileIndex].Name), "' is declared but never called"}));
  else if (dead)
    out.AtProcedure(RuleId::kDeadProcedure, p, Joined({"Procedure '", shown, "' is dead: no live code calls it"}));
  if (complex)
    out.AtProcedure(RuleId::kHighComplexity, p,
                    Joined({"Procedure '", shown, "' has a cyclomatic complexity of ",
                            std::to_string(proc.Complexity), " (10 or more)"}));
}

// Reports whatever p it is given, with no test of phase or use, so the caller must pass only
// procedures found needless.
void CodeFindings::OfNeedlessProcedure(int p, FindingBuilder& out) const {
  out.AtProcedure(RuleId::kNeedlessGlobal, p,
                  Joined({"Public procedure '", TrimBlanks(out.TitleOf(p)), "'", kCouldBePrivate}));
}

void CodeFindings::OfNeedlessIdentifier(int i, FindingBuilder& out) const {
  const IdentRecord& ident = ctx_.idents[i];
  out.AtIdentifier(RuleId::kNeedlessGlobal, ident,
                   Joined({"Public ", ident.IsConst ? "constant '" : "variable '", TrimBlanks(ident.Name), "'",
                           kCouldBePrivate}));
}

}  // namespace qm
