// The resolver's scope stack: pushing and popping scopes, and the three scopes a
// procedure body is resolved in.
#pragma once

#include "model/context.h"

namespace qm {

// Pushes a scope; a module scope gets its file's procedure range.
void PushScope(Context& ctx, int index, std::uint8_t kind);
// The same, for a scope that stands for one qualifier only.
void PushTemporaryScope(Context& ctx, int index, std::uint8_t kind);
// Removes the top scope (nothing on an empty stack).
void PopScope(Context& ctx);
// Removes the scope at level, keeping the scopes above it in order.
void RemoveScopeAt(Context& ctx, int level);
// Pushes the global scope, the module scope of file and the procedure scope of proc
// on top of whatever the stack holds.
void InitScopes(Context& ctx, int file, int proc);

inline ScopeEntry& ScopeAt(Context& ctx, int level) {
  return ctx.xref.scopes.entries[static_cast<size_t>(level)];
}
inline int ScopeTop(const Context& ctx) { return ctx.xref.scopes.top; }
// Drops every scope above level (top becomes level).
void TruncateScopes(Context& ctx, int level);

}  // namespace qm
