/*
 * Writes procedure call trees as report lines. The report functions clear the InTree flags, open
 * the report and write its heading, then let WalkProcTree feed nodes to TreeLines, which counts
 * lines and bytes and stops the walk at a limit. TreeLines::End closes the report, so it has to
 * run once after BeginReport, whether the tree was cut or not. Headings written straight to the
 * writer are not counted.
 */
#include "reports/call_tree_report.h"

#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "project/file_table.h"
#include "reports/report_sections.h"

namespace qm {

namespace {

// The tree's lines of one report, counted against the limit.
class TreeLines {
 public:
  TreeLines(Context& ctx, ReportWriter& w, const CallTreeReportLimit& limit)
      : ctx_(ctx), w_(w), limit_(limit) {}

  // False once the report takes no more lines: a truncated display or the limit.
  bool Line(std::string_view text) {
    // After a line is refused for the limit, later ones are refused too, so a shorter line cannot
    // slip in behind a gap. Truncation by the writer alone does not set cut_, so End then adds no
    // message.
    if (cut_ || w_.OutputTruncated()) return false;
    const size_t size = text.size() + 2;  // with its line end
    // Both limits are inclusive: with 10 bytes allowed, a text of 8 characters just fits and the
    // next line is refused.
    if (lines_ >= limit_.lines || bytes_ + size > limit_.bytes) {
      cut_ = true;
      return false;
    }
    w_.ReportLine(text);
    ++lines_;
    bytes_ += size;
    return !w_.OutputTruncated();
  }

  bool Tree(int root, int caller) {
    return WalkProcTree(ctx_, root, caller,
                        [&](const CallTreeNode& node) { return Line(CallTreeReportLine(ctx_, node)); });
  }

  // Ends the report; a cut one says so in its last line and in a message.
  void End() {
    const std::string message = CallTreeReportTooLarge(limit_);
    if (cut_) {
      // Written straight to the writer, because Line refuses everything after a cut.
      w_.ReportLine("");
      w_.ReportLine(message);
    }
    w_.EndReport();
    if (cut_ && ctx_.svc.dialogs)
      ctx_.svc.dialogs->MessageBox(message, "", MessageIcon::Information, MessageButtons::Ok);
  }

 private:
  Context& ctx_;
  ReportWriter& w_;
  // Held by reference, so the limit has to outlive this object.
  const CallTreeReportLimit& limit_;
  size_t lines_ = 0;
  size_t bytes_ = 0;
  bool cut_ = false;
};

bool Refused(const Context& ctx, const std::optional<TreeRefusal>& refusal) {
  if (!refusal) return false;
  // Without a dialog service the refusal still holds, just without a message.
  if (ctx.svc.dialogs)
    ctx.svc.dialogs->MessageBox(refusal->text, "", refusal->icon, MessageButtons::Ok);
  return true;
}

}  // namespace

std::string CallTreeReportLine(const Context& ctx, const CallTreeNode& node) {
  const ProcRecord& proc = ctx.procs[node.proc];
  // The dashes start in the column after the caller's dashes end: depth 1 has 1 blank and 2
  // dashes, depth 2 has 3 blanks and 3 dashes.
  std::string line(static_cast<size_t>(node.depth) * static_cast<size_t>(node.depth + 1) / 2, ' ');
  line.append(static_cast<size_t>(node.depth) + 1, '-');
  line += ' ';
  line += TrimBlanks(proc.Name);
  if (node.recursive) line += kRecursiveMark;
  if (node.otherFile) line += " (" + FileNameOnly(ctx, proc.FileIndex) + ")";
  return line;
}

std::string CallTreeReportTooLarge(const CallTreeReportLimit& limit) {
  return "Call tree too large. The report ends after " + std::to_string(limit.lines) +
         " lines or " + std::to_string(limit.bytes / (1024 * 1024)) + " MB.";
}

void ReportProcTreeAll(Context& ctx, ReportWriter& w, const CallTreeReportLimit& limit) {
  ClearProcTreeFlags(ctx);
  w.BeginReport();
  w.ReportTitle("Call tree");
  // Without phase 2 there are no calls to follow.
  if (ctx.status.AnalysisState < kAnalysisComplete) w.ReportLine(kPhase2NotEndedLine);
  TreeLines lines(ctx, w, limit);
  int previousFile = 0;
  for (int p = 1; p <= ctx.ProcCount(); ++p) {
    int f = ctx.procs[p].FileIndex;
    if (f != previousFile) {
      previousFile = f;
      if (!lines.Line("") || !lines.Line(FileNameOnly(ctx, f))) break;
    }
    if (!lines.Tree(p, p)) break;
  }
  lines.End();
}

bool ReportProcTreeFile(Context& ctx, ReportWriter& w, int fileIndex,
                        const CallTreeReportLimit& limit) {
  if (Refused(ctx, CheckFileTree(ctx, fileIndex))) return false;
  // CheckFileTree gives no refusal for an index outside the table, so the range is tested here
  // before the file's record is used.
  if (fileIndex < 1 || fileIndex > ctx.FileCount()) return false;
  ClearProcTreeFlags(ctx);
  w.BeginReport();
  w.ReportTitle("Call tree");
  w.ReportBoldLine("File: " + FileDisplayName(ctx, fileIndex));
  TreeLines lines(ctx, w, limit);
  int p = 1;
  while (p <= ctx.ProcCount() && ctx.procs[p].FileIndex != fileIndex) ++p;
  for (; p <= ctx.ProcCount() && ctx.procs[p].FileIndex == fileIndex; ++p)
    if (!lines.Tree(p, p)) break;
  lines.End();
  return true;
}

bool ReportProcTreeSelected(Context& ctx, ReportWriter& w, int procIndex,
                            const CallTreeReportLimit& limit) {
  if (Refused(ctx, CheckAnalysisForTree(ctx))) return false;
  if (procIndex < 1 || procIndex > ctx.ProcCount()) return false;
  ClearProcTreeFlags(ctx);
  w.BeginReport();
  w.ReportTitle("Call tree");
  w.ReportBoldLine("Procedure: " + std::string(TrimBlanks(ctx.procs[procIndex].Name)));
  TreeLines lines(ctx, w, limit);
  // Caller 0 makes the root line show its file name, as no file heading precedes it.
  lines.Tree(procIndex, 0);
  lines.End();
  return true;
}

}  // namespace qm
