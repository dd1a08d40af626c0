// Resolving one word of a procedure body through the scope stack: which procedure,
// file, variable, constant or parameter it names, leaving the answer in
// ctx.xref.lookup. Shared by the phase-2 pass and the display pass.
#pragma once

#include <string_view>

#include "model/context.h"

namespace qm {

class WordResolver {
 public:
  // Words are resolved for the body of proc; lookups go down to lowestLevel.
  WordResolver(Context& ctx, int proc, int lowestLevel);

  void SetProcedure(int proc);
  int procedure() const { return proc_; }

  // What follows the word being handled on its line, and whether that word may be the
  // target of an assignment. Set before each lookup.
  void SetStatement(std::string_view rest, bool atStatementStart) {
    rest_ = rest;
    atStatementStart_ = atStatementStart;
  }

  // Tries the scope at level; true when the word names something there. A qualifier
  // ("x." or "x(...).") may leave a scope pushed for the member that follows. Words
  // hold no blanks.
  bool ResolveWord(std::string_view word, int level);
  // The lookup of a (lower-case) word from the top scope down, without recording a
  // use: frequent keywords are never looked up, a temporary scope ends the search, and
  // a With placeholder on top is replaced by the scope of the object just resolved.
  bool LookupWord(std::string_view word);
  // Whether the word just handled (memberMode: the member after it) is assigned.
  bool IsAssignment(bool memberMode) const;

 private:
  // Name ids of a word without its qualifier period (whole) and also without a leading
  // With period (bare).
  struct WordIds {
    int whole = 0;
    int bare = 0;
  };
  WordIds IdsOf(std::string_view word) const;
  bool ResolveWord(std::string_view word, int level, const WordIds& ids);
  // Among the property procedures of nameId in found's file, the Let or Set one when the
  // word is assigned, else the Get one; 0 when there is none.
  int ChoosePropertyProcedure(int found, int nameId) const;
  // A typed identifier followed by a qualifier opens its form's or class's scope.
  void OpenTypeScope(const IdentRecord& ident, bool qualifier, const std::string& member);
  void ReplaceWithPlaceholder();

  Context& ctx_;
  int proc_ = 0;
  int file_ = 0;
  int lowestLevel_ = 1;
  std::string_view rest_;
  bool atStatementStart_ = false;
};

// Closes a With block: removes the top scope when it is a With placeholder or was
// opened by With.
void CloseWithBlock(Context& ctx);
// Removes the scopes a qualifier left on top (temporary and member scopes) down to,
// not below, level.
void DropQualifierScopes(Context& ctx, int level);

// Whether the (lower-case) word names proc itself: a function's or Property Get's own
// name inside its body stands for its return value.
bool IsOwnName(const Context& ctx, int proc, std::string_view word);

}  // namespace qm
