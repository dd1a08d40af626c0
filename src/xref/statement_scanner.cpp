#include "xref/statement_scanner.h"

#include "parser/lexical.h"
#include "xref/complexity.h"
#include "xref/declared_names.h"

namespace qm {

namespace {

// The three scopes of a procedure body; the scopes qualifiers open lie above them.
constexpr int kProcedureLevel = 3;

}  // namespace

StatementScanner::StatementScanner(const Context& ctx, ScopeStack& scopes, int proc)
    : codePage_(ctx.run.codePage), classes_(ByteClassesOf(ctx.run.codePage)),
      nextIdentifier_(IdentifierScannerFor(classes_)), scopes_(scopes),
      resolver_(ctx, scopes, proc) {}

bool StatementScanner::ActOnKeyword(std::string_view word, std::string_view& rest, bool atStatementStart,
                                    bool& assignmentFollows) {
  if (word == "set" || word == "let" || word == "for") {
    assignmentFollows = atStatementStart;
  } else if (word == "with") {
    scopes_.Push(0, kWithPlaceholder);
  } else if (word == "end") {
    if (SkipBlanks(rest).substr(0, 4) == "with") {
      NextIdentifier(rest, classes_);
      scopes_.CloseWithBlock();
    }
  } else {
    // The flow keywords the complexity counts are never names either.
    return IsComplexityWord(word);
  }
  return true;
}

const std::vector<ScannedWord>& StatementScanner::ScanLine(std::string_view line, LineKind kind) {
  LowerWordInto(lower_, line, codePage_);
  return ScanLine(line, lower_, kind);
}

const std::vector<ScannedWord>& StatementScanner::ScanLine(std::string_view line, std::string_view lower,
                                                           LineKind kind) {
  words_.clear();
  const DeclaredNames declared = kind == LineKind::kBody ? FindDeclaredNames(lower, classes_) : DeclaredNames{};
  std::string_view rest = lower;
  bool atStatementStart = true;
  for (std::string_view word = nextIdentifier_(rest, classes_); !word.empty(); word = nextIdentifier_(rest, classes_)) {
    ScannedWord w;
    w.offset = static_cast<size_t>(word.data() - lower.data());
    w.text = line.substr(w.offset, word.size());
    w.lower = word;
    // A qualifier's period goes with it: "x." names an object whose member follows.
    if (kind != LineKind::kDeclarations && !rest.empty() && rest.front() == '.') {
      w.lower = lower.substr(w.offset, word.size() + 1);
      rest.remove_prefix(1);
    }
    bool assignmentFollows = false;
    bool memberAssigned = false;
    w.keyword = ActOnKeyword(w.lower, rest, atStatementStart, assignmentFollows);
    w.rest = rest;
    if (!w.keyword) {
      resolver_.SetStatement(rest, atStatementStart);
      w.resolved = resolver_.LookupWord(w.lower);
      if (w.resolved) {
        // A header declares what it names; a ReDim assigns the arrays it names.
        const bool declaredName = kind == LineKind::kHeader || declared.Names(w.offset);
        w.declared = declaredName && (kind == LineKind::kHeader || declared.kind == DeclarationLine::kDeclares);
        // Only a word that starts a statement can be assigned: most words need no test.
        w.assigned = (declaredName && !w.declared) || (atStatementStart && resolver_.IsAssignment(false));
        if (atStatementStart && w.lower.back() == '.') memberAssigned = resolver_.IsAssignment(true);
      }
    }
    words_.push_back(w);
    atStatementStart = assignmentFollows || memberAssigned;
  }
  // A qualifier whose member never came (or was a keyword) names nothing on the next line.
  scopes_.DropQualifierScopes(kProcedureLevel);
  return words_;
}

}  // namespace qm
