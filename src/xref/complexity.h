// Cyclomatic complexity and loop nesting of every procedure: the decision and loop
// keywords counted word by word in phase 2, and the finished values.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/context.h"

namespace qm {

// Loop nesting and the word context of the phase-2 word loop.
struct ComplexityCounter {
  int loopDepth = 0;  // 0..255; reset at each file and each procedure header
  bool previousWordWasExit = false;
  bool wordIsExit = false;
  bool firstWordOfLine = false;
};

// What the words of one procedure's body add to its record: decisions counted, and the
// deepest loop nesting reached.
struct ComplexityCounts {
  int decisions = 0;
  std::uint8_t maxLoopDepth = 0;
};

// Whether the (lower-case) word is a decision or loop keyword, counted in place of a
// lookup: then, case, do, for, while, loop, next, wend, exit, select.
bool IsComplexityWord(std::string_view word);

// Counts one keyword of a procedure's body. rest is the text after the word on its line
// (Select counts only when Case follows). Exit marks the next word as following it.
void CountComplexityWord(ComplexityCounts& proc, std::string_view word, std::string_view rest,
                         ComplexityCounter& counter);

// Every procedure's complexity becomes 0 for a declarations section or a DLL
// procedure, otherwise its decision count plus one.
void FinishComplexity(Context& ctx);

}  // namespace qm
