#include "findings/source_pass.h"

#include <string_view>

#include "findings/suppressions.h"
#include "project/source_reader.h"

namespace qm {

namespace {

// The line of the first procedure header, in the file's own lines; 0 when none.
int FirstProcedureLine(const Context& ctx, int fileIndex, int headerLines) {
  int next = ctx.files[fileIndex].DeclProc + 1;
  if (next < 2 || next > ctx.procs.Count()) return 0;
  const ProcRecord& proc = ctx.procs[next];
  if (proc.FileIndex != fileIndex || proc.IsDeclarations || proc.IsDeclare) return 0;
  return headerLines + proc.StartLine;
}

// Reads the file's suppression comments where they matter: in the declarations section
// (ignore-file), and on the findings' lines and the lines above them. findings[begin,
// end) are the file's, in line order.
void ApplySuppressions(const Context& ctx, SourceReader& reader, int headerLines,
                       FindingList& findings, size_t begin, size_t end) {
  const int fileIndex = findings[begin].file;
  const int declarationsEnd = FirstProcedureLine(ctx, fileIndex, headerLines);
  std::vector<Suppression> fileWide;
  std::optional<Suppression> above, own;
  std::string_view line;
  reader.Seek(1);
  size_t next = begin;
  // The declarations section is read whole (to its end, or the file's when it has no
  // procedure), the rest up to the last finding.
  auto wanted = [&](int n) { return next < end || declarationsEnd == 0 || n < declarationsEnd; };
  for (int n = 1; wanted(n) && reader.ReadLine(line); ++n) {
    while (next < end && findings[next].line < n) ++next;
    own = SuppressionOf(line);
    if (own && own->wholeFile && n > headerLines && (declarationsEnd == 0 || n < declarationsEnd))
      fileWide.push_back(*own);
    for (; next < end && findings[next].line == n; ++next) {
      Finding& f = findings[next];
      f.suppressed = (own && !own->wholeFile && own->Covers(f.rule)) ||
                     (above && !above->wholeFile && above->commentOnly && above->Covers(f.rule));
    }
    above = std::move(own);
  }
  for (size_t i = begin; i < end; ++i)
    for (const Suppression& s : fileWide) findings[i].suppressed = findings[i].suppressed || s.Covers(findings[i].rule);
}

// The findings of one file: [begin, end) of findings, all with the same file.
void PlaceFile(Context& ctx, FindingList& findings, size_t begin, size_t end) {
  const int fileIndex = findings[begin].file;
  if (fileIndex < 1) return;
  const FileRecord& record = ctx.files[fileIndex];
  if (!record.IsBasic || record.IsBinary) return;
  for (size_t i = begin; i < end; ++i) {
    Finding& f = findings[i];
    if (f.lineInCode) f.line += record.HeaderLines;
    f.lineInCode = false;
  }
  if (!record.MentionsQuillmap || !ctx.svc.fs) return;
  ReadResult read = ctx.svc.fs->ReadFile(record.Name);
  if (!read.ok) return;
  SourceReader reader(std::move(read.bytes));
  ApplySuppressions(ctx, reader, record.HeaderLines, findings, begin, end);
}

}  // namespace

void PlaceInSource(Context& ctx, FindingList& findings, size_t begin, size_t end) {
  while (begin < end) {
    size_t fileEnd = begin + 1;
    while (fileEnd < end && findings[fileEnd].file == findings[begin].file) ++fileEnd;
    PlaceFile(ctx, findings, begin, fileEnd);
    begin = fileEnd;
  }
}

}  // namespace qm
