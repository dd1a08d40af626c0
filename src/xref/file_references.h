// What phase 2 finds in one file, apart from recording it: the scan of a file only
// reads the finished phase-1 tables and the file's text, so files can be scanned on
// several threads at once; the finds are then recorded file by file in table order,
// which gives every list, count and limit the order and effect of a pass that scans
// and records one file after the other.
//
// Each list the finds go into (a procedure's callees, a file's uses and used-by lists,
// the identifier reference table) depends only on the order of its own entries, so the
// scan sorts its finds by list and drops repeats that the record would pass over: a
// call or file dependency is kept once, where it first occurs.
#pragma once

#include <cstdint>
#include <vector>

#include "model/ident_ref.h"
#include "xref/complexity.h"

namespace qm {

struct ProcedureCall {
  int caller = 0;
  int callee = 0;
};

struct FileDependency {
  int from = 0;
  int to = 0;
};

// The decisions and loop nesting counted in one procedure's body.
struct ProcedureCounts {
  int proc = 0;
  ComplexityCounts counts;
};

struct FileReferences {
  std::vector<IdentRef> identUses;                // in the order of the text
  std::vector<ProcedureCall> calls;               // the first of each pair, in text order
  std::vector<FileDependency> fileDependencies;   // the first of each pair, in text order
  std::vector<int> callbacks;                     // procedures named after AddressOf
  std::vector<ProcedureCounts> procedures;        // the procedures scanned, in table order
  std::int64_t bytes = 0;                         // of the text, for the gauge
  bool counted = false;                           // a Basic text file: its bytes count in the gauge
  // The phase-1 text was not kept: the file is read and scanned when it is recorded.
  bool textNeeded = false;
};

}  // namespace qm
