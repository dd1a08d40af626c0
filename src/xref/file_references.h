// What phase 2 finds in one file, apart from recording it: the scan of a file only
// reads the finished phase-1 tables and the file's text, so files can be scanned on
// several threads at once; the finds are then recorded file by file in table order,
// which gives every list, count and limit the order and effect of a pass that scans
// and records one file after the other.
#pragma once

#include <cstdint>
#include <vector>

#include "xref/complexity.h"

namespace qm {

// One resolved word of a procedure body that is recorded: a call, a file named, or a
// use of an identifier (assigned or read).
struct ReferenceUse {
  int caller = 0;
  int target = 0;         // a procedure, file, identifier or local, by kind
  std::uint8_t kind = 0;  // LookupKind
  bool assigned = false;
  bool addressOf = false;  // a procedure named after AddressOf: a callback
};

// The decisions and loop nesting counted in one procedure's body.
struct ProcedureCounts {
  int proc = 0;
  ComplexityCounts counts;
};

struct FileReferences {
  std::vector<ReferenceUse> uses;          // in the order of the text
  std::vector<ProcedureCounts> procedures;  // the procedures scanned, in table order
  std::int64_t bytes = 0;                   // of the text, for the gauge
  bool counted = false;                     // a Basic text file: its bytes count in the gauge
  // The phase-1 text was not kept: the file is read and scanned when it is recorded.
  bool textNeeded = false;
};

}  // namespace qm
