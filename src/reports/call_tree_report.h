// The call tree reports: the trees of all procedures, of one file's procedures and of
// one procedure, one line per node indented by depth.
#pragma once

#include <string>

#include "model/context.h"
#include "output/report_writer.h"
#include "reports/call_tree.h"

namespace qm {

// The line of one node: depth * (depth + 1) / 2 blanks, depth + 1 dashes, a blank,
// the trimmed name, the recursion mark and the file name of a callee in another file.
std::string CallTreeReportLine(const Context& ctx, const CallTreeNode& node);

void ReportProcTreeAll(Context& ctx, ReportWriter& w);
// After the refusal message of CheckFileTree, or for 0, nothing is written; returns
// whether the report was written.
bool ReportProcTreeFile(Context& ctx, ReportWriter& w, int fileIndex);
bool ReportProcTreeSelected(Context& ctx, ReportWriter& w, int procIndex);

}  // namespace qm
