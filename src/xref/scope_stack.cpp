/*
 * Keeps the scopes in a vector whose slot 0 stays unused, with top_ alone marking the height, so
 * popped slots are reused. Push can grow the vector, which invalidates references obtained from
 * At.
 */
#include "xref/scope_stack.h"

#include "xref/name_indexes.h"

namespace qm {

void ScopeStack::Push(int index, std::uint8_t kind) {
  ++top_;
  if (static_cast<size_t>(top_) >= entries_.size()) entries_.resize(static_cast<size_t>(top_) + 1);
  ScopeEntry& e = entries_[static_cast<size_t>(top_)];
  // Clears what a popped entry left in the reused slot, such as isWith or memberName.
  e = ScopeEntry{};
  e.index = index;
  e.kind = kind;
  if (kind == kModuleScope) {
    e.firstProc = FirstProcOfFile(ctx_, index);
    e.lastProc = LastProcOfFile(ctx_, index);
  }
}

void ScopeStack::PushTemporary(int index, std::uint8_t kind) {
  Push(index, kind);
  At(top_).temporary = true;
}

void ScopeStack::Pop() {
  if (top_ > 0) --top_;
}

void ScopeStack::RemoveAt(int level) {
  if (level < 1 || level > top_) return;
  for (int i = level; i < top_; ++i)
    entries_[static_cast<size_t>(i)] = std::move(entries_[static_cast<size_t>(i) + 1]);
  --top_;
}

void ScopeStack::Truncate(int level) {
  if (level < 0) level = 0;
  if (level < top_) top_ = level;
}

void ScopeStack::Init(int file, int proc) {
  Push(0, kGlobalScope);
  Push(file, kModuleScope);
  Push(proc, kProcedureScope);
}

void ScopeStack::CloseWithBlock() {
  if (top_ < 1) return;
  const ScopeEntry& s = At(top_);
  if (s.kind == kWithPlaceholder || s.isWith) Pop();
}

void ScopeStack::DropQualifierScopes(int level) {
  // Stops at the first With or base scope, so a With block opened on the line just scanned stays
  // open.
  while (top_ > level) {
    const ScopeEntry& s = At(top_);
    if (!s.temporary && s.kind != kMemberScope) break;
    Pop();
  }
}

}  // namespace qm
