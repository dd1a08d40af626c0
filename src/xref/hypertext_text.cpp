/*
 * Cuts one procedure's lines out of its source file by stored file positions, reading the file
 * again on each request. Copying asks for all lines from the first and joins them.
 */
#include "xref/hypertext_text.h"

#include "project/source_reader.h"

namespace qm {

std::string ExpandTabs(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (char c : line) {
    // A tab adds eight blanks wherever it stands, with no rounding to a tab stop: a tab after one
    // character puts the next character in column 10.
    if (c == '\t') out.append(8, ' ');
    else out += c;
  }
  return out;
}

ProcedureLines ReadProcedureLines(Context& ctx, int file, int proc, int firstLine, int maxLines,
                                  bool countAll) {
  ProcedureLines result;
  if (file < 1 || file > ctx.FileCount() || proc < 1 || proc > ctx.ProcCount() || !ctx.svc.fs) {
    result.ok = false;
    result.error = "No such procedure";
    return result;
  }
  ReadResult read = ctx.svc.fs->ReadFile(ctx.files[file].Name);
  if (!read.ok) {
    result.ok = false;
    result.error = read.error;
    return result;
  }
  SourceReader reader(std::move(read.bytes));
  const ProcRecord& p = ctx.procs[proc];
  if (p.FilePos != 0) reader.Seek(p.FilePos);
  std::int64_t stop = reader.Length() + 1;
  // A next procedure in another file, or one without a position, sets no limit, so reading runs to
  // the end of the file.
  if (proc < ctx.ProcCount() && ctx.procs[proc + 1].FileIndex == p.FileIndex &&
      ctx.procs[proc + 1].FilePos > 0)
    stop = ctx.procs[proc + 1].FilePos;
  std::string line;
  int number = 0;
  while (reader.Position() < stop && reader.ReadLine(line)) {
    ++number;
    if (number < firstLine) continue;
    if (maxLines >= 0 && static_cast<int>(result.lines.size()) >= maxLines) {
      // The line that did not fit is already counted: with firstLine 1 and maxLines 10, a longer
      // procedure stops here with totalLines 11.
      if (!countAll) break;
      continue;
    }
    result.lines.push_back(line);
  }
  result.totalLines = number;
  return result;
}

std::string ProcedureTextForCopy(Context& ctx, int file, int proc, std::string* error) {
  ProcedureLines text = ReadProcedureLines(ctx, file, proc, 1, -1);
  if (!text.ok) {
    if (error) *error = text.error;
    return "";
  }
  std::string joined;
  for (size_t i = 0; i < text.lines.size(); ++i) {
    if (i) joined += "\r\n";
    joined += text.lines[i];
  }
  return joined;
}

}  // namespace qm
