/*
 * Builds the texts and list rows of the details windows from the context's tables. Rows pair a
 * tab-separated text with a table index, so that a row leads back to its record. The list builders
 * return an empty list for an index outside its table. Caller and callee rows share one formatter,
 * and the file names in rows come from the path shown for that file. Only the declaration line is
 * read from the source file itself.
 */
#include "reports/detail_window_texts.h"

#include <algorithm>

#include "model/table_limits.h"
#include "parser/form_header.h"
#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "project/file_table.h"
#include "project/source_reader.h"
#include "reports/report_sections.h"
#include "symbols/procedure_title.h"
#include "xref/call_graph.h"
#include "xref/liveness.h"

namespace qm {

namespace {

// Indexes are 1-based, so 0 fails here just as an index past the count does.
bool ValidFile(const Context& ctx, int f) { return f >= 1 && f <= ctx.FileCount(); }
bool ValidProc(const Context& ctx, int p) { return p >= 1 && p <= ctx.ProcCount(); }

}  // namespace

std::string ProcDetailsCaption(const Context& ctx, int procIndex, const ProcRecord& proc) {
  std::string name(TrimBlanks(proc.Name));
  if (proc.IsDeclarations) return name;
  // The event test looks the procedure up by index, so the index is checked first; a Declare skips
  // the test and gets its DLL prefix below.
  if (!proc.IsDeclare && ValidProc(ctx, procIndex) && IsEventProcedure(ctx, procIndex))
    return "Event: " + name;
  std::string prefix = proc.IsDeclare ? "DLL " : "";
  return prefix + (proc.IsFunction ? "Function: " : "Sub: ") + name;
}

ProcStatusTexts ProcDetailsStatus(const Context& ctx, int procIndex) {
  // An index outside the table also gives the waiting texts, which keeps the lookup below in
  // range.
  if (ctx.status.AnalysisState < kAnalysisComplete || !ValidProc(ctx, procIndex))
    return {"Wait...", "Wait..."};
  const ProcRecord& p = ctx.procs[procIndex];
  if (p.IsDeclarations) return {"N/A (declarations)", "0"};
  return {p.IsLive ? "No" : "Yes", p.IsDeclare ? "N/A" : std::to_string(p.Complexity)};
}

std::string ProcCodeLinesText(const ProcRecord& proc) {
  return proc.IsDeclare ? "N/A" : std::to_string(proc.LineCount);
}

// Indexes the table with q unchecked, so q must be a valid procedure; cur may be invalid.
ListRow ProcRelationItem(const Context& ctx, int cur, int q) {
  const ProcRecord& proc = ctx.procs[q];
  std::string type;
  if (!proc.IsDeclarations) {
    type = proc.IsFunction ? "Function" : "Sub";
    // Procedures of forms and libraries are listed without the Private prefix, even when not
    // marked public.
    bool fileHasNoPrivates = ValidFile(ctx, proc.FileIndex) &&
                             (ctx.files[proc.FileIndex].IsForm || ctx.files[proc.FileIndex].IsLibrary);
    if (!proc.IsPublic && !fileHasNoPrivates) type = "Private " + type;
  }
  // With no valid cur the file counts as 0, so a q from any real file shows its file name.
  int curFile = ValidProc(ctx, cur) ? ctx.procs[cur].FileIndex : 0;
  std::string file = proc.FileIndex != curFile ? FileNameForPerson(ctx, proc.FileIndex) : "";
  return {ProcedureTitle(ctx, q) + "\t" + type + "\t" + file, q};
}

std::vector<ListRow> CalleeItems(const Context& ctx, int cur) {
  std::vector<ListRow> items;
  if (!ValidProc(ctx, cur)) return items;
  const ProcRecord& p = ctx.procs[cur];
  // Entry 0 of the list is not used. The loop ends at the smaller of the stored count and the
  // table limit.
  for (int i = 1; i <= p.CalleeCount && i <= TableLimit(ctx, kMaxCallees); ++i)
    if (ValidProc(ctx, p.Callees[static_cast<size_t>(i)]))
      items.push_back(ProcRelationItem(ctx, cur, p.Callees[static_cast<size_t>(i)]));
  return items;
}

std::vector<ListRow> CallerItems(const Context& ctx, int cur) {
  std::vector<ListRow> items;
  if (!ValidProc(ctx, cur)) return items;
  for (int q : CallersOf(ctx, cur)) items.push_back(ProcRelationItem(ctx, cur, q));
  return items;
}

std::string ProcHistoryText(const Context& ctx, int procIndex) {
  if (!ValidProc(ctx, procIndex)) return {};
  return ProcedureTitle(ctx, procIndex) + "\t" + FileNameForPerson(ctx, ctx.procs[procIndex].FileIndex);
}

std::string ProcDeclarationLine(Context& ctx, const ProcRecord& proc, std::string* error) {
  // Without a valid file or a file system the result is empty and error stays as it was.
  if (!ValidFile(ctx, proc.FileIndex) || !ctx.svc.fs) return {};
  ReadResult read = ctx.svc.fs->ReadFile(ctx.files[proc.FileIndex].Name);
  if (!read.ok) {
    if (error) *error = read.error.empty() ? "File not found" : read.error;
    return {};
  }
  SourceReader reader(std::move(read.bytes));
  SkipFileHeader(ctx, reader, proc.FileIndex);
  std::string line;
  // StartLine counts from the end of the file header: for 5, four lines are read and dropped and
  // the fifth is returned. A file that ends sooner gives an empty text without an error.
  for (int i = 1; i < proc.StartLine; ++i)
    if (!reader.ReadLine(line)) return {};
  reader.ReadLine(line);
  return line;
}

std::string FilePathForPerson(const Context& ctx, int fileIndex) {
  if (!ValidFile(ctx, fileIndex)) return {};
  const std::string& dosPath = ctx.files[fileIndex].Name;
  return ctx.svc.fs ? PathForPerson(*ctx.svc.fs, ctx.run.codePage, dosPath) : dosPath;
}

std::string FileNameForPerson(const Context& ctx, int fileIndex) {
  return NameOfPathForPerson(FilePathForPerson(ctx, fileIndex), ctx.run.codePage);
}

// The context is kept by reference and must outlive this object.
FileNamesForPerson::FileNamesForPerson(const Context& ctx) : ctx_(ctx) {
  if (ctx.svc.fs) listings_.emplace(*ctx.svc.fs);
}

// Looks a name up once and caches it, empty names included. Adding entries to an unordered_map
// does not move existing ones, so a returned reference stays good for this object's lifetime.
const std::string& FileNamesForPerson::Of(int fileIndex) {
  auto named = names_.find(fileIndex);
  if (named == names_.end()) named = names_.emplace(fileIndex, FileNameForPerson(ctx_, fileIndex)).first;
  return named->second;
}

std::vector<ListRow> ControlItems(const Context& ctx, int fileIndex) {
  std::vector<ListRow> items;
  if (!ValidFile(ctx, fileIndex)) return items;
  const FileRecord& f = ctx.files[fileIndex];
  if (f.FirstControl == 0) return items;
  int last = std::min(f.LastControl, ctx.controls.Count());
  // The first record of the range is the form itself, so the rows start one after it.
  for (int i = f.FirstControl + 1; i <= last; ++i) {
    const ControlRecord& c = ctx.controls[i];
    std::string_view name = TrimBlanks(c.Name);
    std::string suffix;
    // A control array is listed at its first member only. With members at 12, 13 and 15, record 12
    // finds no earlier namesake, counts three and gets the suffix (3); 13 and 15 are then skipped.
    if (c.IsArrayMember) {
      bool listedBefore = false;
      for (int j = f.FirstControl + 1; j < i && !listedBefore; ++j)
        listedBefore = ctx.run.codePage.NamesEqual(TrimBlanks(ctx.controls[j].Name), name);
      if (listedBefore) continue;
      int members = 0;
      for (int j = i; j <= last; ++j)
        if (ctx.run.codePage.NamesEqual(TrimBlanks(ctx.controls[j].Name), name)) ++members;
      suffix = '(';
      suffix += std::to_string(members);
      suffix += ')';
    }
    // The underscore keeps a control named cmd from also counting cmdOK_Click.
    std::string eventPrefix = std::string(name) + "_";
    int events = 0;
    // Relies on a file's procedures standing together in the table from DeclProc on; the count
    // stops at the first one of another file.
    for (int p = f.DeclProc; ValidProc(ctx, p) && ctx.procs[p].FileIndex == fileIndex; ++p)
      if (ctx.run.codePage.StartsWithName(TrimBlanks(ctx.procs[p].Name), eventPrefix)) ++events;
    // Level 1 is not indented, level 2 gets four spaces and level 3 six.
    std::string indent = c.Level > 1 ? std::string(static_cast<size_t>(2 * c.Level), ' ') : "";
    items.push_back({indent + std::string(name) + suffix + "\t" + std::string(TrimBlanks(c.TypeName)) +
                         "\t" + std::to_string(events),
                     i});
  }
  return items;
}

std::vector<ListRow> DependencyItems(const Context& ctx, int fileIndex, bool calls) {
  std::vector<ListRow> items;
  if (!ValidFile(ctx, fileIndex)) return items;
  const FileRecord& f = ctx.files[fileIndex];
  // Both lists are 1-based and capped by their own table limit.
  int count = calls ? std::min(f.CallsCount, TableLimit(ctx, kMaxCalls))
                    : std::min(f.CalledByCount, TableLimit(ctx, kMaxCalledBy));
  for (int i = 1; i <= count; ++i) {
    int other = calls ? f.Calls[static_cast<size_t>(i)] : f.CalledBy[static_cast<size_t>(i)];
    if (ValidFile(ctx, other)) items.push_back({FileNameForPerson(ctx, other), other});
  }
  return items;
}

}  // namespace qm
