// Stand-in bodies until the symbol tables are built.
#include "symbols/identifier_tables.h"

#include "symbols/fixed_text.h"

namespace qm {

// The tables are emptied together because their records refer to one another by index: an entry of
// publicProcs, for instance, holds a position in procs, which would point at the wrong record if
// only procs were emptied.
void ResetSymbolTables(Context& ctx) {
  ctx.procs.Reset(100);
  ctx.idents.Reset(100);
  ctx.locals.Reset(100);
  ctx.globalIdents.Reset(0);
  ctx.publicProcs.Reset(100);
  ctx.declares.Reset(0);
  ctx.identRefs.Reset(0);
  ctx.frequentKeywords.clear();
}
// proc must not be an element of ctx.procs itself: push_back may move the table's storage, and
// proc.Name is read again after it. The count taken after the append is the new record's index.
int AppendProcedure(Context& ctx, const ProcRecord& proc) {
  ctx.procs.items.push_back(proc);
  // The name is fitted on the table's copy, so the caller's record keeps its text.
  ctx.procs.Last().Name = FixedText(proc.Name, kNameLength);
  return ctx.procs.Count();
}
void GrowProcTableIfNeeded(Context&) {}
void AddModuleIdentifier(Context&, int, std::string_view, std::string_view, std::string_view,
                         std::string_view) {}
int AddLocalIdentifier(Context&, int, std::string_view, std::string_view, std::string_view,
                       std::string_view, int) { return 0; }
int FindModuleIdentifier(const Context&, std::string_view, int) { return 0; }
int AddDeclare(Context&, std::string_view, std::string_view, const ProcRecord&) { return 0; }
void AddPublicProc(Context&, int) {}
void ProcessDLLProcs(Context&) {}
void SetIdentTypes(Context&) {}
void SortGlobalIdents(Context&) {}
void SortGlobalProcs(Context&) {}
void LoadFrequentKeywords(Context&) {}
int FindGlobalIdentifier(const Context&, std::string_view) { return 0; }
int FindGlobalProcedure(const Context&, std::string_view) { return 0; }
bool IsFrequentKeyword(const Context&, std::string_view) { return false; }
std::string IdentDeclText(const Context&, const IdentRecord&) { return {}; }
std::string ProcKindText(const Context&, int) { return {}; }

}  // namespace qm
