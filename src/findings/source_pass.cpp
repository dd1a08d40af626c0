#include "findings/source_pass.h"

#include <string_view>

#include "findings/suppressions.h"
#include "parser/form_header.h"
#include "project/source_reader.h"

namespace qm {

namespace {

struct FileLines {
  std::vector<std::string_view> lines;  // element 0 unused: lines[n] is line n
  int headerLines = 0;                  // lines before the code
  int firstProcedureLine = 0;           // the first header's file line; 0 = none
};

FileLines SplitLines(Context& ctx, SourceReader& reader, int fileIndex) {
  FileLines out;
  SkipFileHeader(ctx, reader, fileIndex);
  const std::int64_t codeStart = reader.Position();
  reader.Seek(1);
  out.lines.emplace_back();
  std::string_view line;
  while (reader.Position() < codeStart && reader.ReadLine(line)) out.lines.push_back(line);
  out.headerLines = static_cast<int>(out.lines.size()) - 1;
  while (reader.ReadLine(line)) out.lines.push_back(line);

  int section = ctx.files[fileIndex].DeclProc;
  int next = section + 1;
  if (section >= 1 && next <= ctx.procs.Count() && ctx.procs[next].FileIndex == fileIndex &&
      !ctx.procs[next].IsDeclarations && !ctx.procs[next].IsDeclare)
    out.firstProcedureLine = out.headerLines + ctx.procs[next].StartLine;
  return out;
}

std::vector<Suppression> FileWideSuppressions(const FileLines& file) {
  std::vector<Suppression> out;
  int last = static_cast<int>(file.lines.size()) - 1;
  if (file.firstProcedureLine > 0 && file.firstProcedureLine - 1 < last) last = file.firstProcedureLine - 1;
  for (int n = file.headerLines + 1; n <= last; ++n)
    if (auto s = SuppressionOf(file.lines[static_cast<size_t>(n)]); s && s->wholeFile)
      out.push_back(std::move(*s));
  return out;
}

bool SuppressedAt(const FileLines& file, const Finding& f) {
  const int count = static_cast<int>(file.lines.size()) - 1;
  if (f.line >= 1 && f.line <= count) {
    auto own = SuppressionOf(file.lines[static_cast<size_t>(f.line)]);
    if (own && !own->wholeFile && own->Covers(f.rule)) return true;
  }
  if (f.line >= 2 && f.line - 1 <= count) {
    auto above = SuppressionOf(file.lines[static_cast<size_t>(f.line - 1)]);
    if (above && !above->wholeFile && above->commentOnly && above->Covers(f.rule)) return true;
  }
  return false;
}

// The findings of one file: [begin, end) of findings, all with the same file.
void PlaceFile(Context& ctx, std::vector<Finding>& findings, size_t begin, size_t end) {
  const int fileIndex = findings[begin].file;
  if (fileIndex < 1 || !ctx.svc.fs) return;
  const FileRecord& record = ctx.files[fileIndex];
  if (!record.IsBasic || record.IsBinary) return;
  ReadResult read = ctx.svc.fs->ReadFile(record.Name);
  if (!read.ok) return;
  SourceReader reader(std::move(read.bytes));
  const FileLines file = SplitLines(ctx, reader, fileIndex);
  const std::vector<Suppression> fileWide = FileWideSuppressions(file);
  for (size_t i = begin; i < end; ++i) {
    Finding& f = findings[i];
    if (f.lineInCode) {
      f.line += file.headerLines;
      f.lineInCode = false;
    }
    for (const Suppression& s : fileWide) f.suppressed = f.suppressed || s.Covers(f.rule);
    f.suppressed = f.suppressed || SuppressedAt(file, f);
  }
}

}  // namespace

void PlaceInSource(Context& ctx, std::vector<Finding>& findings) {
  for (size_t begin = 0; begin < findings.size();) {
    size_t end = begin + 1;
    while (end < findings.size() && findings[end].file == findings[begin].file) ++end;
    PlaceFile(ctx, findings, begin, end);
    begin = end;
  }
}

}  // namespace qm
