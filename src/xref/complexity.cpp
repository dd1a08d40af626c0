/*
 * Turns the keywords of a procedure body into a decision count and a deepest loop nesting, one
 * word per call. The counter carries state between words, because a loop keyword opens a loop or
 * not depending on the word before it or its place in the line. FinishComplexity then converts the
 * stored counts in place.
 */
#include "xref/complexity.h"

#include "parser/lexical.h"

namespace qm {

namespace {

constexpr int kMaxLoopDepth = 255;

void EnterLoop(ComplexityCounts& proc, ComplexityCounter& c) {
  if (c.loopDepth >= kMaxLoopDepth) return;
  ++c.loopDepth;
  if (c.loopDepth > proc.maxLoopDepth) proc.maxLoopDepth = static_cast<std::uint8_t>(c.loopDepth);
}

void LeaveLoop(ComplexityCounter& c) {
  if (c.loopDepth > 0) --c.loopDepth;
}

}  // namespace

bool IsComplexityWord(std::string_view w) {
  return w == "then" || w == "case" || w == "do" || w == "for" || w == "while" || w == "loop" ||
         w == "next" || w == "wend" || w == "exit" || w == "select";
}

void CountComplexityWord(ComplexityCounts& proc, std::string_view w, std::string_view rest,
                         ComplexityCounter& c) {
  if (w == "select") {
    // The header's own Case is counted too when it comes as a word, so a Select Case with three
    // Case lines adds -2 + 1 + 3 = 2.
    std::string_view ahead = rest;
    // Only the ASCII word "case" counts, which no byte of a two-byte character can
    // begin: the single-byte classes answer the same under every code page.
    if (IsWord(NextIdentifier(ahead, kIdentifierClasses), "case")) proc.decisions -= 2;
  } else if (w == "then" || w == "case") {
    proc.decisions += 1;
  } else if (w == "do") {
    if (!c.previousWordWasExit) {
      proc.decisions += 1;
      EnterLoop(proc, c);
    }
  } else if (w == "for") {
    // For inside a line, as in Open ... For Input, opens no loop.
    if (!c.previousWordWasExit && c.firstWordOfLine) {
      proc.decisions += 1;
      EnterLoop(proc, c);
    }
  } else if (w == "while") {
    if (c.firstWordOfLine) {
      proc.decisions += 1;
      EnterLoop(proc, c);
    }
  } else if (w == "loop" || w == "next" || w == "wend") {
    if (c.firstWordOfLine) LeaveLoop(c);
  } else if (w == "exit") {
    c.wordIsExit = true;
  }
}

void FinishComplexity(Context& ctx) {
  for (int i = 1; i <= ctx.ProcCount(); ++i) {
    ProcRecord& p = ctx.procs[i];
    // Not repeatable: a second run would add one again.
    p.Complexity = (p.IsDeclarations || p.IsDeclare) ? 0 : p.Complexity + 1;
  }
}

}  // namespace qm
