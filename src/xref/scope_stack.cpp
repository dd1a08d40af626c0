#include "xref/scope_stack.h"

#include "xref/name_indexes.h"

namespace qm {

void PushScope(Context& ctx, int index, std::uint8_t kind) {
  ScopeStack& s = ctx.xref.scopes;
  ++s.top;
  if (static_cast<size_t>(s.top) >= s.entries.size()) s.entries.resize(static_cast<size_t>(s.top) + 1);
  ScopeEntry& e = s.entries[static_cast<size_t>(s.top)];
  e = ScopeEntry{};
  e.index = index;
  e.kind = kind;
  if (kind == kModuleScope) {
    e.firstProc = FirstProcOfFile(ctx, index);
    e.lastProc = LastProcOfFile(ctx, index);
  }
}

void PushTemporaryScope(Context& ctx, int index, std::uint8_t kind) {
  PushScope(ctx, index, kind);
  ScopeAt(ctx, ScopeTop(ctx)).temporary = true;
}

void PopScope(Context& ctx) {
  if (ctx.xref.scopes.top > 0) --ctx.xref.scopes.top;
}

void RemoveScopeAt(Context& ctx, int level) {
  ScopeStack& s = ctx.xref.scopes;
  if (level < 1 || level > s.top) return;
  for (int i = level; i < s.top; ++i)
    s.entries[static_cast<size_t>(i)] = std::move(s.entries[static_cast<size_t>(i) + 1]);
  --s.top;
}

void InitScopes(Context& ctx, int file, int proc) {
  PushScope(ctx, 0, kGlobalScope);
  PushScope(ctx, file, kModuleScope);
  PushScope(ctx, proc, kProcedureScope);
}

void TruncateScopes(Context& ctx, int level) {
  if (level < 0) level = 0;
  if (level < ctx.xref.scopes.top) ctx.xref.scopes.top = level;
}

}  // namespace qm
