/*
 * Builds a procedure's title from its 1-based table index, adding the property kind because the
 * Get, Let and Set procedures of one property share a name.
 */
#include "symbols/procedure_title.h"

#include "platform/ansi_text.h"

namespace qm {

std::string ProcedureTitle(const Context& ctx, int procIndex) {
  if (procIndex < 1 || procIndex > ctx.ProcCount()) return {};
  const ProcRecord& proc = ctx.procs[procIndex];
  std::string title(TrimBlanks(proc.Name));
  switch (proc.PropertyKind) {
    case kPropertyGet: title += " [Property Get]"; break;
    case kPropertyLet: title += " [Property Let]"; break;
    case kPropertySet: title += " [Property Set]"; break;
    default: break;
  }
  return title;
}

}  // namespace qm
