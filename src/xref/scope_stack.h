// The resolver's scope stack: the scopes a word of a procedure body is looked up in,
// from the top down, with the scopes that With blocks and qualifiers open on top of the
// three a body starts with. Each pass over a text keeps its own stack.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/context.h"

namespace qm {

enum ScopeKind : std::uint8_t {
  kGlobalScope = 0,
  kModuleScope = 1,      // index: a file
  kProcedureScope = 2,   // index: a procedure
  kWithPlaceholder = 4,  // a With block whose object is not resolved yet
  kMemberScope = 5,      // index: the owner file; only memberName resolves in it
};

struct ScopeEntry {
  int index = 0;
  std::uint8_t kind = kGlobalScope;
  int firstProc = 0;  // module scopes: the file's procedures after its declarations
  int lastProc = 0;
  bool temporary = false;  // stands for one qualifier; removed after the next lookup
  bool isWith = false;     // opened by With: only words beginning with "." resolve here
  std::string memberName;  // member scopes only
  std::uint8_t memberOwnerKind = kModuleScope;
};

// Level 1 is the bottom; Top() is the level of the top entry (0 = empty).
class ScopeStack {
 public:
  explicit ScopeStack(const Context& ctx) : ctx_(ctx) {}

  // Pushes a scope; a module scope gets its file's procedure range.
  void Push(int index, std::uint8_t kind);
  // The same, for a scope that stands for one qualifier only.
  void PushTemporary(int index, std::uint8_t kind);
  // Removes the top scope (nothing on an empty stack).
  void Pop();
  // Removes the scope at level, keeping the scopes above it in order.
  void RemoveAt(int level);
  // Drops every scope above level (Top() becomes level).
  void Truncate(int level);
  // Pushes the global scope, the module scope of file and the procedure scope of proc.
  void Init(int file, int proc);
  // Closes a With block: removes the top scope when it is a With placeholder or was
  // opened by With.
  void CloseWithBlock();
  // Removes the scopes a qualifier left on top (temporary and member scopes) down to,
  // not below, level.
  void DropQualifierScopes(int level);

  ScopeEntry& At(int level) { return entries_[static_cast<size_t>(level)]; }
  int Top() const { return top_; }

 private:
  const Context& ctx_;
  std::vector<ScopeEntry> entries_ = std::vector<ScopeEntry>(1);
  int top_ = 0;
};

}  // namespace qm
