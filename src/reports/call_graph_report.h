// The "Called by:" and "Calls:" sections of the procedure and file reports.
#pragma once

#include <string>
#include <vector>

#include "model/context.h"
#include "output/report_writer.h"
#include "xref/call_graph.h"

namespace qm {

class CommentSource;

// What a procedure section prints besides its heading; all on except in the
// procedure list, whose dialog chooses them for that one report.
struct ProcedureSectionOptions {
  bool comments = true;  // the comment block, else one "Sub Name" / "Function Name" line
  bool callers = true;   // "Called by:"
  bool callees = true;   // "Calls:"
  // Shared by the sections of a report over many procedures; none: each section finds
  // its callers and reads its file itself.
  const CallerIndex* callerIndex = nullptr;
  CommentSource* commentSource = nullptr;
  // The file name of every file (FileNameOnly, by file index), made once for such a
  // report instead of once per listed call.
  const std::vector<std::string>* fileNames = nullptr;
};


// The callers and callees sections of one procedure, then an empty line when either
// was printed; nothing for a declarations section or while an analysis runs.
// Returns whether a section was printed.
bool ReportProcedureCalls(const Context& ctx, ReportWriter& w, int procIndex,
                          const ProcedureSectionOptions& options = {});

// The files that use fileIndex and the files it uses; nothing while an analysis runs.
void ReportFileDependencies(const Context& ctx, ReportWriter& w, int fileIndex);

}  // namespace qm
