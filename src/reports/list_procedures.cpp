#include "reports/list_procedures.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "output/chunked_text.h"
#include "project/file_table.h"
#include "reports/report_comment_block.h"
#include "reports/report_sections.h"
#include "xref/call_graph.h"

namespace qm {

namespace {

// A chunk of the list made on a helper: a few files, some hundred kilobytes of text.
constexpr size_t kGroupsPerChunk = 16;

// The procedures under one heading: a file's, begun by its declarations section, or a
// library's, whose declared procedures have none.
struct HeadingGroup {
  int first = 0;  // the procedure that brings the heading
  int end = 0;    // one past the last procedure of the group
};

std::vector<HeadingGroup> HeadingGroups(const Context& ctx) {
  std::vector<HeadingGroup> groups;
  int headingFile = 0;
  for (int p = 1; p <= ctx.ProcCount(); ++p) {
    const ProcRecord& proc = ctx.procs[p];
    if (proc.FileIndex < 1 || proc.FileIndex > ctx.FileCount()) continue;
    if (proc.IsDeclarations || proc.FileIndex != headingFile) {
      headingFile = proc.FileIndex;
      groups.push_back({p, p + 1});
    } else {
      groups.back().end = p + 1;
    }
  }
  return groups;
}

struct ProcedureChoice {
  bool alive = true;
  bool dead = true;
  bool Printed(const Context& ctx, const ProcRecord& proc) const {
    return proc.FileIndex >= 1 && proc.FileIndex <= ctx.FileCount() && !proc.IsDeclarations &&
           ((alive && proc.IsLive) || (dead && !proc.IsLive));
  }
};

void WriteGroup(const Context& ctx, ReportWriter& w, const HeadingGroup& group, bool firstGroup,
                const ProcedureChoice& choice, const ProcedureSectionOptions& sections) {
  w.ReportLine("");
  if (!firstGroup) w.ReportPageBreak();
  w.ReportHeading(FileDisplayName(ctx, ctx.procs[group.first].FileIndex), "");
  for (int p = group.first; p < group.end; ++p) {
    const ProcRecord& proc = ctx.procs[p];
    if (proc.FileIndex < 1 || proc.FileIndex > ctx.FileCount()) continue;
    if (choice.Printed(ctx, proc)) ReportProcedureSection(ctx, w, p, sections);
  }
}

// Whether a group prints a comment block read from its file.
bool ReadsItsFile(const Context& ctx, const HeadingGroup& group, const ProcedureChoice& choice) {
  for (int p = group.first; p < group.end; ++p)
    if (choice.Printed(ctx, ctx.procs[p]) && !ctx.procs[p].IsDeclare) return true;
  return false;
}

// The readers of the groups' files, by group: none for a group that prints no comment
// block. The file system is this thread's own: the files are found here, read on the
// helpers. After an analysis on several threads phase 1 has found them already.
std::vector<std::function<ReadResult()>> GroupReaders(const Context& ctx, const std::vector<HeadingGroup>& groups,
                                                      const ProcedureChoice& choice) {
  std::vector<std::function<ReadResult()>> readers(groups.size());
  for (size_t g = 0; g < groups.size(); ++g) {
    if (!ReadsItsFile(ctx, groups[g], choice)) continue;
    const int fileIndex = ctx.procs[groups[g].first].FileIndex;
    const std::string& name = ctx.files[fileIndex].Name;
    const SourceReaders::Reader* kept = ctx.sourceReaders.Find(fileIndex, name);
    readers[g] = kept ? *kept : ctx.svc.fs->DetachedReader(name);
    // A file system that cannot read on another thread, or a file not found: read here
    // and now, as the list on one thread would read it.
    if (!readers[g]) readers[g] = [read = ctx.svc.fs->ReadFile(name)] { return read; };
  }
  return readers;
}

// A plain text list is made a few files at a time on helper threads and written in
// order: each file is read, and its comment blocks and call sections written, apart
// from the others.
void WriteGroupsApart(const Context& ctx, ReportWriter& w, const std::vector<HeadingGroup>& groups,
                      const ProcedureChoice& choice, const ProcedureSectionOptions& sections,
                      int helpers) {
  const std::vector<std::function<ReadResult()>> readers =
      sections.comments && ctx.svc.fs ? GroupReaders(ctx, groups, choice)
                                      : std::vector<std::function<ReadResult()>>(groups.size());
  const std::vector<int> declares = DeclaresOfProcedures(ctx);
  const RangeFormatter format = [&](size_t begin, size_t end, std::string& chunk) {
    std::ostringstream out;
    std::unique_ptr<ReportWriter> piece = w.PlainTextPiece(out);
    for (size_t g = begin; g < end; ++g) {
      CommentSource held;
      held.ShareDeclares(&declares);
      held.Hold(ctx.procs[groups[g].first].FileIndex, readers[g] ? readers[g]() : ReadResult{});
      ProcedureSectionOptions own = sections;
      own.commentSource = &held;
      WriteGroup(ctx, *piece, groups[g], g == 0, choice, own);
    }
    piece->EndPlainTextPiece();
    chunk.append(out.view());
  };
  WriteInChunks(groups.size(), kGroupsPerChunk, format,
                [&](std::string_view text) {
                  w.ReportPlainText(text);
                  return true;
                },
                helpers);
}

}  // namespace

void ReportProcedureList(const Context& ctx, ReportWriter& w, const ListProceduresOptions& options) {
  const CallerIndex callers(ctx);
  CommentSource source;
  std::vector<std::string> fileNames(static_cast<size_t>(ctx.FileCount()) + 1);
  for (int f = 1; f <= ctx.FileCount(); ++f) fileNames[static_cast<size_t>(f)] = FileNameOnly(ctx, f);
  ProcedureSectionOptions sections;
  sections.callerIndex = &callers;
  sections.fileNames = &fileNames;
  sections.commentSource = &source;
  sections.comments = options.comments;
  sections.callers = options.callingProcs;
  sections.callees = options.calledProcs;

  w.BeginReport();
  w.ReportTitle("Procedure list");
  w.ReportLine("");
  // Live flags exist only once phase 2 has finished; a choice between used and unused
  // procedures cannot be made before.
  const bool filtered = !(options.alive && options.dead);
  if (filtered && ctx.status.AnalysisState < kAnalysisComplete) {
    w.ReportLine(kPhase2NotEndedLine);
    w.EndReport();
    return;
  }
  const ProcedureChoice choice{options.alive, options.dead};
  const std::vector<HeadingGroup> groups = HeadingGroups(ctx);
  const int helpers = std::min(HelperThreadCount(), ctx.run.threads - 1);
  if (helpers > 0 && w.WritesPlainText()) {
    WriteGroupsApart(ctx, w, groups, choice, sections, helpers);
    w.EndReport();
    return;
  }
  // Only the comments are read from the sources: the files whose procedures print
  // them, in the order the list comes to them.
  if (sections.comments && ctx.svc.fs) {
    std::vector<CommentSource::File> files;
    for (int p = 1; p <= ctx.ProcCount(); ++p) {
      const ProcRecord& proc = ctx.procs[p];
      if (!choice.Printed(ctx, proc) || proc.IsDeclare) continue;
      if (files.empty() || files.back().index != proc.FileIndex)
        files.push_back({proc.FileIndex, ctx.files[proc.FileIndex].Name, {}});
      files.back().blocks.push_back({p, proc.FilePos, proc.IsDeclarations});
    }
    source.ReadAhead(ctx, std::move(files), ctx.run.threads);
  }
  for (size_t g = 0; g < groups.size(); ++g) WriteGroup(ctx, w, groups[g], g == 0, choice, sections);
  w.EndReport();
}

}  // namespace qm
