// Phase 2 for one file: every word of every procedure body resolved through the scope
// stack; calls, file dependencies, identifier uses, decisions and loops recorded.
#pragma once

#include "model/context.h"
#include "model/file_work_control.h"
#include "xref/file_references.h"

namespace qm {

// Prepares phase 2: builds the resolver's name indexes over the finished phase-1
// tables and empties the scope stack. ScanFileReferences does it itself when the
// tables have changed size since.
void StartReferencePass(Context& ctx);

// Scans one Basic file saved as text (other files are passed over): the lines after
// each procedure header up to the next header. The declarations section, the header
// lines, empty lines, comment lines and comments are not scanned.
void ScanFileReferences(Context& ctx, int fileIndex);

// ScanFileReferences in its two halves. The first only reads ctx (the tables, the
// indexes StartReferencePass built, the text phase 1 kept) and may run on any thread
// while nothing else writes the tables it reads; with control it offers to pump events
// after every line and ends after the current line when stopped (its finds are then
// those of the lines before). The second, on the analysis's thread, writes the finds
// into the tables, draws the gauge and lets the text go.
FileReferences FindFileReferences(const Context& ctx, int fileIndex, const FileWorkControl& control = {});
void RecordFileReferences(Context& ctx, int fileIndex, const FileReferences& found);

}  // namespace qm
