// Declaration lines inside a procedure body: which of their words name what the line
// declares (Dim, Static, Const) or re-dimensions (ReDim), so that those are not counted
// as ordinary uses.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "parser/lexical.h"

namespace qm {

enum class DeclarationLine {
  kNone,      // not a declaration line
  kDeclares,  // Dim, Static, Const: the named words are declarations, not uses
  kAssigns,   // ReDim [Preserve]: the named arrays are assigned
};

struct DeclaredNames {
  DeclarationLine kind = DeclarationLine::kNone;
  std::vector<size_t> offsets;  // byte offsets in the line of the named words, ascending

  bool Names(size_t offset) const;
};

// The first identifier of each comma-separated item outside parentheses (and outside
// string literals), after the line's first word (and a Preserve after ReDim).
DeclaredNames FindDeclaredNames(std::string_view line, const ByteClasses& classes);

}  // namespace qm
