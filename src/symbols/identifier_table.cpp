/*
 * Appends module-level and local identifier records to their tables and answers name lookups from
 * maps kept in the context's symbol index. Adding a record leaves those maps alone; each lookup
 * first indexes the records appended since the previous one, then turns the folded name into an id
 * and the id into a record index. Indexes are 1-based and 0 means none. The last part ties
 * declared types to form and class files, after giving each distinct type name an id in the same
 * incremental way.
 */
#include "symbols/identifier_table.h"

#include <algorithm>

#include "model/table_limits.h"
#include "platform/ansi_text.h"
#include "symbols/fixed_text.h"

namespace qm {

namespace {

// The folded name in key, reused from call to call.
std::string_view FoldInto(const CodePage& codePage, std::string& key, std::string_view name) {
  // The returned view points into key, so it holds only until the next fold into the same buffer.
  key.assign(name);
  codePage.LowerInPlace(key.data(), key.size());
  return key;
}

int InternName(SymbolIndex& ix, const CodePage& codePage, std::string_view name) {
  return ix.names.Add(FoldInto(codePage, ix.scratch, name));
}

// Changes the symbol index through a const context, so lookups can stay const. Records already
// indexed are not read again: a name, file or scope changed later does not reach the maps.
void CatchUpIdents(const Context& ctx) {
  SymbolIndex& ix = ctx.symbolIndex;
  if (ctx.idents.Count() < ix.identsIndexed) {  // the table was emptied behind our back
    // Only the maps to records restart; names keep the ids they have.
    ix.firstGlobalOf.clear();
    ix.firstInFile = ScopedIdMap{};
    ix.identsIndexed = 0;
  }
  for (int i = ix.identsIndexed + 1; i <= ctx.idents.Count(); ++i) {
    const IdentRecord& r = ctx.idents[i];
    const int id = InternName(ix, ctx.run.codePage, RightTrim(r.Name));
    ix.firstInFile.PutFirst(r.FileIndex, id, i);
    if (!r.IsGlobal) continue;
    // The id is the position in the vector, so an id of 7 grows a vector of 3 to 8 entries, the
    // new ones 0 for no global.
    if (static_cast<size_t>(id) >= ix.firstGlobalOf.size()) ix.firstGlobalOf.resize(static_cast<size_t>(id) + 1, 0);
    int& first = ix.firstGlobalOf[static_cast<size_t>(id)];
    if (first == 0) first = i;
  }
  ix.identsIndexed = ctx.idents.Count();
}

// Shares the name ids with the module-level records, so one name has one id in both tables; the
// scope here is the procedure.
void CatchUpLocals(const Context& ctx) {
  SymbolIndex& ix = ctx.symbolIndex;
  if (ctx.locals.Count() < ix.localsIndexed) {
    ix.firstInProc = ScopedIdMap{};
    ix.localsIndexed = 0;
  }
  for (int i = ix.localsIndexed + 1; i <= ctx.locals.Count(); ++i) {
    const IdentRecord& r = ctx.locals[i];
    ix.firstInProc.PutFirst(r.ProcIndex, InternName(ix, ctx.run.codePage, RightTrim(r.Name)), i);
  }
  ix.localsIndexed = ctx.locals.Count();
}

// The id of a name looked up; 0 when no entry has it.
int KnownNameId(const Context& ctx, std::string_view name) {
  SymbolIndex& ix = ctx.symbolIndex;
  return ix.names.Find(FoldInto(ctx.run.codePage, ix.scratch, name));
}

// An id can lie past the end of the vector, because names of locals and of non-global records get
// ids without making it grow.
int FirstGlobal(const SymbolIndex& ix, int id) {
  return id > 0 && static_cast<size_t>(id) < ix.firstGlobalOf.size() ? ix.firstGlobalOf[static_cast<size_t>(id)] : 0;
}

}  // namespace

int AddModuleIdentifier(Context& ctx, int fileIndex, std::string_view keyword,
                        std::string_view name, std::string_view bounds, std::string_view type) {
  auto& table = ctx.idents;
  IdentRecord r;
  r.Name = FixedText(name, kNameLength, ctx.run.codePage);
  r.TypeName = FixedText(type, kNameLength, ctx.run.codePage);
  r.Bounds = FixedText(bounds, kBoundsLength, ctx.run.codePage);
  r.FileIndex = fileIndex;
  // Taken before the append, so it equals the position the record is about to get.
  r.SelfIndex = table.Count() + 1;
  // A keyword that matches none of the cases below, such as "Dim" or "Private", leaves the record
  // a non-global variable.
  std::string kw = AnsiLower(TrimBlanks(keyword));
  if (kw == "global" || kw == "public") {
    r.IsGlobal = true;
  } else if (kw == "global const" || kw == "public const") {
    r.IsGlobal = true;
    r.IsConst = true;
  } else if (kw == "const" || kw == "private const") {
    r.IsConst = true;
  }
  table.Append(std::move(r));
  int index = table.Count();
  if (fileIndex >= 1 && fileIndex <= ctx.FileCount()) {
    FileRecord& file = ctx.files[fileIndex];
    // Counts every module-level record of the file, not just global ones. First index and count
    // describe one unbroken run only while a file's records are added in a row.
    if (file.GlobalIdentCount == 0) file.FirstGlobalIdent = index;
    ++file.GlobalIdentCount;
  }
  return index;
}

int AddLocalIdentifier(Context& ctx, int procIndex, std::string_view keyword,
                       std::string_view name, std::string_view bounds, std::string_view type,
                       int paramKind) {
  IdentRecord r;
  r.Name = FixedText(name, kNameLength, ctx.run.codePage);
  r.ProcIndex = procIndex;
  r.TypeName = FixedText(type, kNameLength, ctx.run.codePage);
  r.Bounds = FixedText(bounds, kBoundsLength, ctx.run.codePage);
  r.ParamKind = static_cast<std::uint8_t>(paramKind);
  r.IsConst = AnsiLower(TrimBlanks(keyword)) == "const";
  return AppendLocal(ctx, std::move(r));
}

// Returns 0 when the table is full, leaving table and procedure unchanged. A procedure index out
// of range still appends the record, but no procedure's range takes it in.
int AppendLocal(Context& ctx, IdentRecord&& local) {
  auto& table = ctx.locals;
  const int limit = TableLimit(ctx, kMaxLocals);
  if (table.Count() >= limit) {
    ReportLocalTableFull(ctx);
    return 0;
  }
  int index = table.Count() + 1;
  const int procIndex = local.ProcIndex;
  if (procIndex >= 1 && procIndex <= ctx.ProcCount()) {
    ProcRecord& proc = ctx.procs[procIndex];
    local.FileIndex = proc.FileIndex;
    // Locals appended at 5, 6 and 7 for one procedure give a first of 5 and a last of 7.
    if (proc.FirstLocal == 0) proc.FirstLocal = index;
    proc.LastLocal = index;
  }
  table.Append(std::move(local));
  return index;
}

void ReportLocalTableFull(Context& ctx) {
  if (ctx.run.localTableMessageShown) return;
  // Set before the test for dialogs, so a run without them is marked too.
  ctx.run.localTableMessageShown = true;
  // A file parsed on its own has no dialogs: the project's table is full as well then,
  // and says so when the file is entered.
  if (ctx.svc.dialogs)
    ctx.svc.dialogs->MessageBox(kLocalTableFullMessage, "Out of memory", MessageIcon::Exclamation,
                                MessageButtons::Ok);
}

int FindModuleIdentifier(const Context& ctx, std::string_view name, int fileIndex) {
  // Must come before the name is looked up, since this step gives new names their ids.
  CatchUpIdents(ctx);
  const SymbolIndex& ix = ctx.symbolIndex;
  const int id = KnownNameId(ctx, name);
  int inFile = ix.firstInFile.Get(fileIndex, id);
  int global = FirstGlobal(ix, id);
  if (inFile == 0) return global;
  if (global == 0) return inFile;
  // The earlier record wins, as in a scan from the top that accepts the file's own records and any
  // global: own record 40 and another file's global 12 give 12.
  return std::min(inFile, global);
}

int FindFileIdentifier(const Context& ctx, std::string_view name, int fileIndex) {
  CatchUpIdents(ctx);
  return ctx.symbolIndex.firstInFile.Get(fileIndex, KnownNameId(ctx, name));
}

int FindLocalIdentifier(const Context& ctx, std::string_view name, int procIndex) {
  CatchUpLocals(ctx);
  return ctx.symbolIndex.firstInProc.Get(procIndex, KnownNameId(ctx, name));
}

namespace {

// A stored type as SetIdentTypes compares it; empty when none is written.
std::string_view StoredType(const std::string& stored) {
  // Also guards front() and back() below, which need a non-empty string.
  if (stored.empty()) return {};
  // Stored types are mostly without blanks around them: trimmed only when they have some.
  return stored.front() != ' ' && stored.back() != ' ' ? std::string_view(stored) : TrimBlanks(stored);
}

// Interns the folded types of records from+1..Count() of table into ids.
void InternTypes(const Context& ctx, const Table<IdentRecord>& table, int& from, NameIds& names,
                 std::vector<int>& ids) {
  // Declarations in a row mostly share their type: the last one's id is kept.
  std::string lastType;
  std::string folded;
  int lastId = 0;
  for (int i = from + 1; i <= table.Count(); ++i) {
    const std::string_view type = StoredType(table[i].TypeName);
    if (type.empty()) {
      // An untyped record still takes a slot, so that ids stay in step with record indexes.
      ids.push_back(0);
      continue;
    }
    // Compared unfolded, which costs at most a repeated fold: "Integer" followed by "integer" gets
    // the same id again.
    if (type != lastType) {
      folded.assign(type);
      ctx.run.codePage.LowerInPlace(folded.data(), folded.size());
      lastType.assign(type);
      lastId = names.Add(folded);
    }
    ids.push_back(lastId);
  }
  from = table.Count();
}

// The types of the records entered in this analysis's phase 1, and of those after them.
TypeNames TypesOfTables(Context& ctx) {
  // Takes the cached ids out and leaves an empty cache behind, so they serve one call.
  TypeNames types = std::move(ctx.analysisCache.typeNames);
  ctx.analysisCache.typeNames = TypeNames{};
  // Counts above the table sizes mean the tables were emptied since, so the ids no longer match
  // and all types are interned afresh.
  if (types.idents > ctx.idents.Count() || types.locals > ctx.locals.Count()) types = TypeNames{};
  InternTypes(ctx, ctx.idents, types.idents, types.names, types.identTypeId);
  InternTypes(ctx, ctx.locals, types.locals, types.names, types.localTypeId);
  return types;
}

}  // namespace

// Does part of the work of SetIdentTypes ahead of time; records added afterwards are picked up
// there. Expects tables that have only grown since the last call.
void InternEnteredTypes(Context& ctx) {
  TypeNames& types = ctx.analysisCache.typeNames;
  InternTypes(ctx, ctx.idents, types.idents, types.names, types.identTypeId);
  InternTypes(ctx, ctx.locals, types.locals, types.names, types.localTypeId);
}

void SetIdentTypes(Context& ctx) {
  const TypeNames types = TypesOfTables(ctx);
  // By type id: the last form or class file of that module name.
  std::vector<int> moduleFileOf(static_cast<size_t>(types.names.Count()) + 1, 0);
  bool anyModule = false;
  for (int f = 1; f <= ctx.FileCount(); ++f) {
    const FileRecord& file = ctx.files[f];
    if (!file.IsForm && !file.IsClass) continue;
    std::string_view module = TrimBlanks(file.ModuleName);
    // A module without a name cannot be named by a type.
    if (module.empty()) continue;
    // No id means that no record declares this type, so the file can be passed over.
    if (int id = types.names.Find(ctx.run.codePage.Lower(module))) {
      moduleFileOf[static_cast<size_t>(id)] = f;
      anyModule = true;
    }
  }
  if (!anyModule) return;
  auto tie = [&](Table<IdentRecord>& table, const std::vector<int>& typeIds) {
    for (int i = 1; i <= table.Count(); ++i) {
      // Untyped records have id 0, whose slot is never filled, so they are skipped here. If files
      // 3 and 8 both have the module name "Customer", a record typed "customer" gets 8.
      const int file = moduleFileOf[static_cast<size_t>(typeIds[static_cast<size_t>(i)])];
      if (file == 0) continue;
      table[i].TypeFile = file;
      table[i].TypeIsModule = 1;
    }
  };
  tie(ctx.idents, types.identTypeId);
  tie(ctx.locals, types.localTypeId);
}

}  // namespace qm
