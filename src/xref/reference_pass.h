// Phase 2 for one file: every word of every procedure body resolved through the scope
// stack; calls, file dependencies, identifier uses, decisions and loops recorded.
#pragma once

#include "model/context.h"

namespace qm {

// Prepares phase 2: builds the resolver's name indexes over the finished phase-1
// tables and empties the scope stack. ScanFileReferences does it itself when the
// tables have changed size since.
void StartReferencePass(Context& ctx);

// Scans one Basic file saved as text (other files are passed over): the lines after
// each procedure header up to the next header. The declarations section, the header
// lines, empty lines, comment lines and comments are not scanned.
void ScanFileReferences(Context& ctx, int fileIndex);

}  // namespace qm
