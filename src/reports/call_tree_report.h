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

// The most a call tree report writes. A tree has a line for every path through the
// calls, so it can outgrow any file or window by far; the report then ends with what
// was written, and the message below says so.
struct CallTreeReportLimit {
  size_t lines = kCallTreeItemLimit;
  size_t bytes = 50u * 1024 * 1024;
};
// The information shown, and written as the report's last line, when a limit ended it.
std::string CallTreeReportTooLarge(const CallTreeReportLimit& limit);

void ReportProcTreeAll(Context& ctx, ReportWriter& w, const CallTreeReportLimit& limit = {});
// After the refusal message of CheckFileTree, or for 0, nothing is written; returns
// whether the report was written.
bool ReportProcTreeFile(Context& ctx, ReportWriter& w, int fileIndex,
                        const CallTreeReportLimit& limit = {});
bool ReportProcTreeSelected(Context& ctx, ReportWriter& w, int procIndex,
                            const CallTreeReportLimit& limit = {});

}  // namespace qm
