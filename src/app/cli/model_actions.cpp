#include "app/cli/model_actions.h"

#include <algorithm>
#include <sstream>

#include "analysis/statistics.h"
#include "output/helper_threads.h"
#include "reports/json_export.h"

namespace qm::cli {

void PrintStatistics(const Context& ctx, std::ostream& out) {
  for (const auto& [label, value] : StatisticsValues(ctx)) out << label << ": " << value << '\n';
}

void PrintModelJson(const Context& ctx, std::ostream& out) {
  // --threads 1 writes it on the one thread, as the analysis ran.
  const int helpers = std::min(HelperThreadCount(), ctx.run.threads - 1);
  WriteModelJson(ctx, out, helpers);
  out << '\n';
}

bool PrintDisplayReferences(Context& ctx, const std::string& which, std::ostream& out,
                            std::ostream& err) {
  int file = 0, proc = 0;
  char colon = 0;
  std::istringstream in(which);
  if (!(in >> file >> colon >> proc) || colon != ':' || !(in >> std::ws).eof() || file < 1 ||
      file > ctx.FileCount() || proc < 1 || proc > ctx.ProcCount()) {
    err << "quillmap-cli: --display-refs takes FILE_INDEX:PROC_INDEX of the tables\n";
    return false;
  }
  // A procedure is read from its own file; a library or binary file has no text to show.
  const FileRecord& record = ctx.files[file];
  if (ctx.procs[proc].FileIndex != file || !record.IsBasic || record.IsBinary) {
    err << "quillmap-cli: --display-refs " << which
        << ": the procedure is not one of a Basic text file with that index\n";
    return false;
  }
  out << DisplayReferencesJsonLines(ctx, file, proc);
  return true;
}

}  // namespace qm::cli
