// One line of a procedure's text as a sequence of classified, resolved words. The
// statement words (Set, Let, For, With ... End With), qualifier periods, statement
// starts and the names a declaration declares are handled here once, for the reference
// pass that records uses and calls and for the display pass that lists links: a change
// to the language is made here, and the two passes agree by construction.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/context.h"
#include "parser/lexical.h"
#include "xref/resolve_word.h"
#include "xref/scope_stack.h"

namespace qm {

enum class LineKind : std::uint8_t {
  kBody,          // a statement line of a procedure body
  kHeader,        // a procedure's header line: its names are declared there, not used
  kDeclarations,  // a line of a declarations section: a period stays with the member
};

struct ScannedWord {
  std::string_view text;   // as written, with a leading With period, without a qualifier period
  std::string_view lower;  // lower case, with the qualifier period when a member follows
  std::string_view rest;   // the lower-case line after the word (and its qualifier period)
  size_t offset = 0;       // of text in the line
  bool keyword = false;    // a statement or flow keyword: never looked up
  std::optional<LookupResult> resolved;
  // Only for a resolved word: declared by the line (Dim, Static, Const, a header), not
  // used there; the target of an assignment (ReDim names one too).
  bool declared = false;
  bool assigned = false;

  bool IsCall() const {
    return resolved && (resolved->kind == kSameFileProcedure || resolved->kind == kOtherFileProcedure);
  }
  bool IsIdentifier() const {
    return resolved && (resolved->kind == kNonLocalIdent || resolved->kind == kLocalIdent);
  }
};

class StatementScanner {
 public:
  // Lines are scanned for the body of proc; scopes holds its three scopes (see
  // ScopeStack::Init) and whatever With blocks earlier lines left open.
  StatementScanner(const Context& ctx, ScopeStack& scopes, int proc);

  void SetProcedure(int proc) { resolver_.SetProcedure(proc); }

  // The words of one line, its comment already removed, in order. A With block opened
  // on the line stays open for the next lines; the scopes a qualifier opened are gone
  // at the line's end. The list and its views into the line last until the next call.
  const std::vector<ScannedWord>& ScanLine(std::string_view line, LineKind kind);
  // The same for a line whose lower-case form the caller has made already (the same
  // length, so that offsets agree): each word's text is then taken from line.
  const std::vector<ScannedWord>& ScanLine(std::string_view line, std::string_view lower, LineKind kind);

 private:
  // Handles a statement or flow keyword; false when word is none.
  bool ActOnKeyword(std::string_view word, std::string_view& rest, bool atStatementStart,
                    bool& assignmentFollows);

  const CodePage& codePage_;
  const ByteClasses& classes_;  // of the code page, chosen once for all lines
  const IdentifierScanner nextIdentifier_;
  ScopeStack& scopes_;
  WordResolver resolver_;
  std::string lower_;
  std::vector<ScannedWord> words_;
};

}  // namespace qm
