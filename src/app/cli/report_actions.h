// quillmap-cli's --report: the named reports written through the report writer, to
// stdout as a new text file would hold them, or to a file in the chosen format.
#pragma once

#include <ostream>

#include "app/cli/cli_options.h"
#include "model/context.h"
#include "platform/file_system.h"

namespace qm::cli {

// Writes every report asked for, in order. Returns kExitOk, or kExitUsage when a name
// could not be resolved (the choices on err), or kExitProjectUnreadable when the
// output file could not be written.
int RunReports(Context& ctx, FileSystem& fs, const CliOptions& options, std::ostream& out,
               std::ostream& err);

}  // namespace qm::cli
