/*
 * Filters dead locals using a signature table built once in the constructor and the event test
 * remembered for the last procedure asked about, so grouped queries are cheapest.
 */
#include "xref/listed_dead_locals.h"

#include "xref/interface_calls.h"
#include "xref/liveness.h"

namespace qm {

ListedDeadLocals::ListedDeadLocals(const Context& ctx)
    : ctx_(ctx), interfaceSignature_(InterfaceSignatureProcedures(ctx)) {}

bool ListedDeadLocals::Lists(int proc, const IdentRecord& local) {
  if (proc != lastProc_) {
    lastProc_ = proc;
    lastIsEvent_ = IsEventProcedure(ctx_, proc);
  }
  if (lastIsEvent_) return false;
  // Guards the two table lookups below against a number outside the procedure table.
  if (proc < 1 || proc > ctx_.ProcCount()) return true;
  const bool fixedParameters = ctx_.procs[proc].IsCallback || interfaceSignature_[static_cast<size_t>(proc)];
  return !(fixedParameters && local.ParamKind != kNotParameter);
}

}  // namespace qm
