/*
 * Prints who calls whom, for one procedure or one file, from call lists that the analysis has
 * already filled in. Both entry points check the index and print nothing during an analysis.
 * Procedure lines are padded to a fixed width so that file names can stand beside them, while file
 * lines carry just a lower-case file name.
 */
#include "reports/call_graph_report.h"

#include "xref/call_graph.h"

#include <span>
#include <string>
#include <vector>

#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "symbols/fixed_text.h"

namespace qm {

namespace {

void BoldCaption(ReportWriter& w, std::string_view caption) {
  w.SetReportBold(true);
  w.ReportLine(caption);
  w.SetReportBold(false);
}

// "- " and the name as stored; a procedure of another file gets its file name beside it.
// label is the caller's buffer, reused from line to line.
void ProcedureLine(const Context& ctx, ReportWriter& w, int proc, int ofFile,
                   const ProcedureSectionOptions& options, std::string& label) {
  const ProcRecord& p = ctx.procs[proc];
  // Cutting the name to kNameLength also keeps the padding count below from wrapping under zero.
  const std::string_view name = std::string_view(p.Name).substr(0, kNameLength);
  label.assign("- ");
  label.append(name);
  label.append(kNameLength - name.size(), ' ');
  if (p.FileIndex == ofFile) {
    w.ReportLine(label);
    return;
  }
  const bool inTable = p.FileIndex >= 1 && p.FileIndex <= ctx.FileCount();
  // The shared list is indexed by file index itself, without subtracting 1, so it needs an element
  // 0 ahead of the first file's name.
  if (inTable && options.fileNames) {
    w.ReportPair(label, (*options.fileNames)[static_cast<size_t>(p.FileIndex)]);
    return;
  }
  w.ReportPair(label, inTable ? GetFileNameExt(ctx.files[p.FileIndex].Name, ctx.run.codePage) : "");
}

void FileListSection(const Context& ctx, ReportWriter& w, std::string_view caption,
                     const CalleeList& entries, int count) {
  if (count == 0) return;
  BoldCaption(w, caption);
  // Entries are read from element 1 up to and including count. An index outside the file table
  // still gets a line, a bare "- ".
  for (int i = 1; i <= count; ++i) {
    int g = entries[static_cast<size_t>(i)];
    std::string name = g >= 1 && g <= ctx.FileCount() ? GetFileNameExt(ctx.files[g].Name, ctx.run.codePage) : "";
    w.ReportLine("- " + ctx.run.codePage.Lower(name));
  }
  w.ReportLine("");
}

}  // namespace

bool ReportProcedureCalls(const Context& ctx, ReportWriter& w, int procIndex,
                          const ProcedureSectionOptions& options) {
  if (procIndex < 1 || procIndex > ctx.ProcCount()) return false;
  const ProcRecord& proc = ctx.procs[procIndex];
  if (proc.IsDeclarations || ctx.status.AnalysisRunning) return false;
  bool printed = false;
  std::string label;
  if (options.callers) {
    // Declared outside the branch because callers may view it until the loop below ends; with a
    // shared index it stays empty and nothing is searched.
    std::vector<int> found;
    std::span<const int> callers;
    if (options.callerIndex) {
      callers = options.callerIndex->Of(procIndex);
    } else {
      found = CallersOf(ctx, procIndex);
      callers = found;
    }
    if (!callers.empty()) {
      BoldCaption(w, "Called by:");
      for (int c : callers) ProcedureLine(ctx, w, c, proc.FileIndex, options, label);
      printed = true;
    }
  }
  if (options.callees && proc.CalleeCount != 0) {
    BoldCaption(w, "Calls:");
    for (int i = 1; i <= proc.CalleeCount; ++i) {
      int q = proc.Callees[static_cast<size_t>(i)];
      // Unlike in the file lists, a callee outside the procedure table gets no line.
      if (q >= 1 && q <= ctx.ProcCount()) ProcedureLine(ctx, w, q, proc.FileIndex, options, label);
    }
    printed = true;
  }
  // One empty line closes both sections together, whereas FileListSection ends each of its own
  // with one.
  if (printed) w.ReportLine("");
  return printed;
}

void ReportFileDependencies(const Context& ctx, ReportWriter& w, int fileIndex) {
  if (fileIndex < 1 || fileIndex > ctx.FileCount() || ctx.status.AnalysisRunning) return;
  const FileRecord& f = ctx.files[fileIndex];
  FileListSection(ctx, w, "Called by:", f.CalledBy, f.CalledByCount);
  FileListSection(ctx, w, "Calls:", f.Calls, f.CallsCount);
}

}  // namespace qm
