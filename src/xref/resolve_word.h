// Resolving one word of a procedure body through a scope stack: which procedure, file,
// variable, constant or parameter it names. Shared by the phase-2 pass and the display
// pass, through the statement scanner.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/context.h"
#include "xref/scope_stack.h"

namespace qm {

enum LookupKind : std::uint8_t {
  kNotFound = 0,
  kOtherFileProcedure = 1,  // outside the current file, or found in the global index
  kFileName = 2,
  kNonLocalIdent = 3,
  kSameFileProcedure = 4,
  kLocalIdent = 5,
};

struct LookupResult {
  std::uint8_t kind = kNotFound;
  int procIndex = 0;
  int identIndex = 0;
  int fileIndex = 0;
};

class WordResolver {
 public:
  // Words are resolved for the body of proc through scopes, down to its bottom.
  WordResolver(const Context& ctx, ScopeStack& scopes, int proc);

  void SetProcedure(int proc);
  int procedure() const { return proc_; }

  // What follows the word being handled on its line, and whether that word may be the
  // target of an assignment. Set before each lookup.
  void SetStatement(std::string_view rest, bool atStatementStart) {
    rest_ = rest;
    atStatementStart_ = atStatementStart;
  }

  // The lookup of a (lower-case) word from the top scope down, without recording a
  // use: frequent keywords are never looked up, a temporary scope ends the search, and
  // a With placeholder on top is replaced by the scope of the object just resolved. A
  // qualifier ("x." or "x(...).") may leave a scope pushed for the member that follows.
  // Words hold no blanks and are folded to lower case (as the scanner's words are).
  std::optional<LookupResult> LookupWord(std::string_view word);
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
  // Tries the scope at level: what the word names there.
  std::optional<LookupResult> ResolveWord(std::string_view word, int level, const WordIds& ids);
  // Among the property procedures of nameId in found's file, the Let or Set one when the
  // word is assigned, else the Get one; 0 when there is none.
  int ChoosePropertyProcedure(int found, int nameId) const;
  // A typed identifier followed by a qualifier opens its form's or class's scope.
  void OpenTypeScope(const IdentRecord& ident, bool qualifier, const std::string& member);
  // A With placeholder on top becomes the scope of found, the With block's object.
  void ReplaceWithPlaceholder(const std::optional<LookupResult>& found);

  const Context& ctx_;
  ScopeStack& scopes_;
  int proc_ = 0;
  int file_ = 0;
  std::string_view rest_;
  bool atStatementStart_ = false;
};

// Whether the (lower-case) word names proc itself: a function's or Property Get's own
// name inside its body stands for its return value.
bool IsOwnName(const Context& ctx, int proc, std::string_view word);

}  // namespace qm
