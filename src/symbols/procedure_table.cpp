#include "symbols/procedure_table.h"

#include <vector>

#include "platform/ansi_text.h"
#include "symbols/fixed_text.h"
#include "symbols/identifier_table.h"

namespace qm {

void ResetSymbolTables(Context& ctx) {
  ctx.procs.Clear();
  ctx.idents.Clear();
  ctx.locals.Clear();
  // The local table has a fixed limit: room for all of it is only address space until
  // used, and saves copying the table each time the vector would grow.
  ctx.locals.Reserve(kMaxLocals);
  ctx.globalIdents.Clear();
  ctx.publicProcs.Clear();
  ctx.declares.Clear();
  ctx.identRefs.Clear();
  ctx.frequentKeywords.clear();
  ctx.symbolIndex.Clear();
}

int AppendProcedure(Context& ctx, const ProcRecord& proc) {
  ctx.procs.Append(proc);
  ctx.procs.Last().Name = FixedText(proc.Name, kNameLength, ctx.run.codePage);
  return ctx.procs.Count();
}

int AddDeclare(Context& ctx, std::string_view alias, std::string_view declText,
               const ProcRecord& proc) {
  DeclareRecord entry;
  entry.Proc = proc;
  entry.Proc.Name = FixedText(proc.Name, kNameLength, ctx.run.codePage);
  // A blank alias names nothing; the procedure's own name is the entry then.
  std::string storedAlias = FixedText(alias, kNameLength, ctx.run.codePage);
  entry.EntryName = storedAlias.empty() ? entry.Proc.Name : storedAlias;
  entry.DeclText = FixedText(declText, kDeclTextLength, ctx.run.codePage);
  ctx.declares.Append(std::move(entry));
  return ctx.declares.Count();
}

void AddPublicProc(Context& ctx, int procIndex) {
  if (procIndex < 1 || procIndex > ctx.procs.Count()) return;
  auto& index = ctx.publicProcs;
  PublicProcEntry entry;
  entry.Name = std::string(RightTrim(ctx.procs[procIndex].Name));
  entry.ProcIndex = procIndex;
  index.Append(std::move(entry));
}

void ProcessDLLProcs(Context& ctx) {
  ctx.procs.Reserve(ctx.procs.Count() + ctx.declares.Count());
  // Declares by library file, each list in declare-table order.
  std::vector<std::vector<int>> byFile(static_cast<size_t>(ctx.FileCount()) + 1);
  for (int d = 1; d <= ctx.declares.Count(); ++d) {
    int file = ctx.declares[d].Proc.FileIndex;
    if (file >= 1 && file <= ctx.FileCount()) byFile[static_cast<size_t>(file)].push_back(d);
  }
  for (int f = 1; f <= ctx.FileCount(); ++f) {
    if (!ctx.files[f].IsLibrary) continue;
    for (int d : byFile[static_cast<size_t>(f)]) {
      ProcRecord copy = ctx.declares[d].Proc;
      AddPublicProc(ctx, AppendProcedure(ctx, copy));
    }
  }
}

int DeclareOfProcedure(const Context& ctx, int procIndex) {
  if (procIndex < 1 || procIndex > ctx.ProcCount() || !ctx.procs[procIndex].IsDeclare) return 0;
  int first = procIndex;
  while (first > 1 && ctx.procs[first - 1].IsDeclare) --first;
  // The declared procedures were appended library by library in file order, each
  // library's declares in table order: walk that order to the same position.
  int position = first;
  for (int f = 1; f <= ctx.FileCount(); ++f) {
    if (!ctx.files[f].IsLibrary) continue;
    for (int d = 1; d <= ctx.declares.Count(); ++d) {
      if (ctx.declares[d].Proc.FileIndex != f) continue;
      if (position == procIndex) return d;
      ++position;
    }
  }
  return 0;
}

std::vector<int> DeclaresOfProcedures(const Context& ctx) {
  std::vector<int> out(static_cast<size_t>(ctx.ProcCount()) + 1, 0);
  // The declared procedures are the run at the end of the table, in the order
  // ProcessDLLProcs appended them.
  int position = ctx.ProcCount() + 1;
  while (position > 1 && ctx.procs[position - 1].IsDeclare) --position;
  for (int f = 1; f <= ctx.FileCount(); ++f) {
    if (!ctx.files[f].IsLibrary) continue;
    for (int d = 1; d <= ctx.declares.Count() && position <= ctx.ProcCount(); ++d)
      if (ctx.declares[d].Proc.FileIndex == f) out[static_cast<size_t>(position++)] = d;
  }
  return out;
}

}  // namespace qm
