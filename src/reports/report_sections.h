// The sections that several list and detail reports share: a file's module
// declarations, the file section, the procedure section, and the lines printed where
// the analysis has not produced the data yet.
#pragma once

#include <string>
#include <vector>

#include "model/context.h"
#include "output/report_writer.h"
#include "reports/call_graph_report.h"

namespace qm {

inline constexpr char kPhase1NotEndedLine[] = "Analysis phase 1 not ended yet";
inline constexpr char kPhase2NotEndedLine[] = "Analysis phase 2 not ended yet";

// The file's full path without its directory, as stored (upper case).
std::string FileNameOnly(const Context& ctx, int fileIndex);

// The module-level and global identifiers of a file in name order, variables first,
// then constants; the identifier table keeps its order.
std::vector<int> ModuleDeclarationsInNameOrder(const Context& ctx, int fileIndex);
// One IdentDeclText line for each of them.
void ReportModuleDeclarations(const Context& ctx, ReportWriter& w, int fileIndex);

// Heading, path, and for Basic files and libraries the leading comments, module
// declarations, file dependencies and controls.
void ReportFileSection(const Context& ctx, ReportWriter& w, int fileIndex);

// The comment block (or a one-line "Sub Name"), the call sections, and an empty line
// after them when anything was printed.
void ReportProcedureSection(const Context& ctx, ReportWriter& w, int procIndex,
                            const ProcedureSectionOptions& options = {});

}  // namespace qm
