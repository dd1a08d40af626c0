// One recorded use of an identifier in a procedure body.
#pragma once

namespace qm {

inline constexpr int kMaxIdentRefs = 32767;

struct IdentRef {
  int ProcIndex = 0;
  bool IsLocal = false;  // the identifier is an entry of the local table
  int IdentIndex = 0;    // index in the local or non-local table
  bool IsReference = false;  // true: a reference; false: an assignment
};

}  // namespace qm
