#include "parser/parsed_file.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/gauge.h"
#include "model/table_growth.h"
#include "model/table_limits.h"
#include "parser/declarations.h"
#include "parser/form_header.h"
#include "project/file_names.h"
#include "symbols/identifier_tables.h"

namespace qm {

namespace {

// The file's record as parsed, its ranges moved into the project's tables: each range
// starts where the file's first entry went, unless an earlier parse had started it.
FileRecord EnteredRecord(FileRecord parsed, const FileRecord& before, int procOffset,
                         int identOffset, int controlOffset) {
  parsed.DeclProc = parsed.DeclProc != 0 ? parsed.DeclProc + procOffset : before.DeclProc;
  parsed.LastControl = parsed.LastControl != 0 ? parsed.LastControl + controlOffset : before.LastControl;
  parsed.FirstControl = before.FirstControl != 0   ? before.FirstControl
                        : parsed.FirstControl != 0 ? parsed.FirstControl + controlOffset
                                                   : 0;
  parsed.FirstGlobalIdent = before.GlobalIdentCount != 0 || parsed.GlobalIdentCount == 0
                                ? before.FirstGlobalIdent
                                : parsed.FirstGlobalIdent + identOffset;
  parsed.GlobalIdentCount += before.GlobalIdentCount;
  return parsed;
}

// A large file's entries take a while to enter (a look-up or an index entry each): the
// window handles events in between, as it does between the lines of a parse.
void PumpEveryFewEntries(Context& ctx, int entered) {
  if ((entered & 63) == 0) PumpEvents(ctx);
}

// Appends the file's entries to the project's table in one move.
template <typename T>
void MoveAll(Table<T>& from, Table<T>& to) {
  to.Append(std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

void MakeRoomForFile(Context& ctx, int fileIndex, const ParsedFile& parsed) {
  const int files = ctx.FileCount();
  const int unlimited = std::numeric_limits<int>::max() - 1;
  ReserveByForecast(ctx.procs, parsed.procs.Count(), fileIndex, files, unlimited);
  ReserveByForecast(ctx.idents, parsed.idents.Count(), fileIndex, files, unlimited);
  ReserveByForecast(ctx.locals, parsed.locals.Count(), fileIndex, files, TableLimit(ctx, kMaxLocals));
  ReserveByForecast(ctx.controls, parsed.controls.Count(), fileIndex, files, unlimited);
  ReserveByForecast(ctx.publicProcs, parsed.publicProcs.Count(), fileIndex, files, unlimited);
}

}  // namespace

void EnterParsedFile(Context& ctx, int fileIndex, ParsedFile& parsed) {
  FileRecord& file = ctx.files[fileIndex];
  file.IsBasic = parsed.isBasic;
  if (!parsed.isBasic) return;
  if (!parsed.readOk && ctx.svc.fs && ctx.svc.fs->Stat(file.Name)) {
    // There but unreadable: analysing it as empty would silently drop its code.
    if (file.ReadError.empty() && ctx.svc.view) ctx.svc.view->AppendFileRowText(fileIndex, "\tUnreadable");
    file.ReadError = parsed.readError;
    throw std::runtime_error(GetFileNameExt(file.Name, ctx.run.codePage) + ": " + parsed.readError);
  }

  // Parameters and ReDim names are dropped where a global of an earlier file has their
  // name; looked up before this file's own identifiers are in the index.
  std::vector<bool> hidden(static_cast<size_t>(parsed.locals.Count()) + 1, false);
  int entered = 0;
  for (const DeferredLocal& local : parsed.notes.locals) {
    PumpEveryFewEntries(ctx, ++entered);
    hidden[static_cast<size_t>(local.local)] = FindModuleIdentifier(ctx, local.name, fileIndex) != 0;
  }

  // Read now after a Retry: the row's mark from the failed read no longer holds.
  if (!file.ReadError.empty() && ctx.svc.view) ctx.svc.view->RemoveFileRowEnding(fileIndex, "\tUnreadable");

  MakeRoomForFile(ctx, fileIndex, parsed);
  const int procOffset = ctx.procs.Count();
  const int identOffset = ctx.idents.Count();
  const int controlOffset = ctx.controls.Count();
  file = EnteredRecord(std::move(parsed.file), file, procOffset, identOffset, controlOffset);
  for (ProcRecord& proc : parsed.procs) {
    PumpEveryFewEntries(ctx, ++entered);
    proc.FileIndex = fileIndex;
    proc.FirstLocal = proc.LastLocal = 0;  // set again as its locals are entered
  }
  MoveAll(parsed.procs, ctx.procs);
  for (IdentRecord& ident : parsed.idents) {
    ident.FileIndex = fileIndex;
    ident.SelfIndex += identOffset;
  }
  MoveAll(parsed.idents, ctx.idents);
  for (int l = 1; l <= parsed.locals.Count(); ++l) {
    PumpEveryFewEntries(ctx, ++entered);
    if (hidden[static_cast<size_t>(l)]) continue;
    IdentRecord& local = parsed.locals[l];
    local.ProcIndex += procOffset;
    AppendLocal(ctx, std::move(local));  // where the table is full, with its message
  }
  if (parsed.localTableFull) ReportLocalTableFull(ctx);
  MoveAll(parsed.controls, ctx.controls);
  for (PublicProcEntry& entry : parsed.publicProcs) entry.ProcIndex += procOffset;
  MoveAll(parsed.publicProcs, ctx.publicProcs);
  for (std::string& misread : parsed.misreadFiles) ctx.project.MisreadFiles.push_back(std::move(misread));
  ctx.status.TotalSourceLines += parsed.sourceLines;
  ctx.status.TotalSourceBytes += parsed.sourceBytes;
  // A file that is not there has no format; its row already says "Not found".
  if (parsed.readOk) ShowSourceFormat(ctx, fileIndex);

  // Libraries join the file table as their first Declare names them.
  for (const DeferredDeclare& declare : parsed.notes.declares) {
    if (!EnterDeclare(ctx, declare)) continue;
    DeclareRecord& entered = ctx.declares.Last();
    entered.DeclaringFile = fileIndex;
    entered.Proc.StartLine = declare.startLine;
    entered.Proc.FilePos = declare.filePos;
  }
  if (ctx.status.AnalysisRunning && parsed.text)
    ctx.analysisCache.KeepSource(fileIndex, std::move(*parsed.text));
}

}  // namespace qm
