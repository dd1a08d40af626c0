#include "xref/name_indexes.h"

#include <string>
#include <utility>

#include "model/gauge.h"
#include "parser/lexical.h"
#include "platform/ansi_text.h"
#include "symbols/frequent_keywords.h"
#include "symbols/global_index.h"

namespace qm {

namespace {

bool ValidFile(const Context& ctx, int file) { return file >= 1 && file <= ctx.FileCount(); }

const std::string& PathOfProc(const Context& ctx, int proc) {
  static const std::string kNone;
  int file = ctx.procs[proc].FileIndex;
  return ValidFile(ctx, file) ? ctx.files[file].Name : kNone;
}

int ByIdOf(const std::vector<int>& values, int id) {
  return id > 0 && static_cast<size_t>(id) < values.size() ? values[static_cast<size_t>(id)] : 0;
}

// Interns a name of the project (folded, trimmed) and marks it known.
int AddKnownName(NameIds& names, std::vector<std::uint8_t>& flags, std::string_view folded) {
  int id = names.Add(folded);
  if (static_cast<size_t>(id) >= flags.size()) flags.resize(static_cast<size_t>(id) + 1, 0);
  flags[static_cast<size_t>(id)] |= kKnownNameFlag;
  return id;
}
int AddKnownName(XrefIndexes& ix, std::string_view folded) { return AddKnownName(ix.names, ix.nameFlags, folded); }

// In an analysis the index build is a large project's longest stretch without a file or
// a line: pending events run in it (every few names: each is one look-up), and a Stop
// leaves the indexes unbuilt (whoever needs them later builds them again). Outside an
// analysis no event may run in the middle.
bool StoppedWhileBuilding(Context& ctx, int item) {
  if ((item & 63) != 0 || !ctx.status.AnalysisRunning) return false;
  PumpEvents(ctx);
  return ctx.status.StopRequested;
}

// FoldedName(ctx, name) in buffer: a string for each of a million names costs more
// than their interning.
std::string_view FoldInto(const Context& ctx, std::string& buffer, std::string_view name) {
  if (!name.empty() && name.back() == ' ') name = RightTrim(name);  // stored names have none
  if (ctx.run.codePage.IsDoubleByte()) {
    buffer.assign(name);
    ctx.run.codePage.LowerInPlace(buffer.data(), buffer.size());
    return buffer;
  }
  // Folded as it is copied, in one pass over the name.
  buffer.resize(name.size());
  for (size_t i = 0; i < name.size(); ++i) buffer[i] = AnsiToLower(name[i]);
  return buffer;
}

// By id: whether an entry of a global index may be named so. The index's search
// compares texts folded as AnsiLower folds them, which is how the ids' texts are folded
// under a single-byte code page: there it finds nothing for any other id.
template <typename Index>
std::vector<bool> IdsNamedIn(const Context& ctx, const XrefIndexes& ix, const Index& index) {
  const bool sameFolding = !ctx.run.codePage.IsDoubleByte();
  std::vector<bool> named(static_cast<size_t>(ix.names.Count()) + 1, !sameFolding);
  if (!sameFolding) return named;
  std::string folded;
  for (const auto& entry : index)
    if (int id = ix.names.Find(FoldInto(ctx, folded, entry.Name))) named[static_cast<size_t>(id)] = true;
  return named;
}

// Whether LocalIdentifierOfId looks through the locals of proc itself rather than in
// the map, which then needs no entries for them. Most procedures have a handful of
// locals, next to each other in the table: looking through them stays in the cache,
// where the map's slots are spread over megabytes (and filling them took longer than
// the rest of the index).
bool ScansLocalsOf(const XrefIndexes& ix, int proc) {
  constexpr int kScanned = 16;
  if (proc < 1 || static_cast<size_t>(proc) >= ix.firstLocalOf.size()) return false;
  const int first = ix.firstLocalOf[static_cast<size_t>(proc)];
  const int last = ix.lastLocalOf[static_cast<size_t>(proc)];
  return first < 1 || (last - first < kScanned && static_cast<size_t>(last) < ix.localNameId.size());
}

// Interns the names of the records added to the tables since n was last brought up to
// date. False when a Stop came first (pumping events, in an analysis): what was
// interned stays counted.
bool InternNewRecords(Context& ctx, TableNames& n, bool pump) {
  auto stopped = [&](int item) { return pump && StoppedWhileBuilding(ctx, item); };
  std::string folded;
  auto intern = [&](std::vector<int>& ids, std::string_view name) {
    ids.push_back(AddKnownName(n.names, n.nameFlags, FoldInto(ctx, folded, name)));
  };
  for (int p = n.procs + 1; p <= ctx.ProcCount(); ++p) {
    if (stopped(p)) return false;
    intern(n.procNameId, ctx.procs[p].Name);
    n.procs = p;
  }
  for (int i = n.idents + 1; i <= ctx.idents.Count(); ++i) {
    if (stopped(i)) return false;
    intern(n.identNameId, ctx.idents[i].Name);
    n.idents = i;
  }
  for (int i = n.locals + 1; i <= ctx.locals.Count(); ++i) {
    if (stopped(i)) return false;
    const IdentRecord& r = ctx.locals[i];
    intern(n.localNameId, r.Name);
    // Read with the name: a pass over the large records of the locals costs more than
    // the index's use of them.
    n.localProc.push_back(r.ProcIndex);
    n.locals = i;
  }
  return true;
}

bool SameSizes(const Context& ctx, const XrefIndexes& ix) {
  return ix.fileCount == ctx.FileCount() && ix.procCount == ctx.ProcCount() &&
         ix.identCount == ctx.idents.Count() && ix.localCount == ctx.locals.Count() &&
         ix.globalIdentCount == ctx.globalIdents.Count() &&
         ix.publicProcCount == ctx.publicProcs.Count() && ix.frequentKeywords == ctx.frequentKeywords;
}

// Visual Basic 5/6: a control whose type is a user control of the project (written
// "Project.Name" or "Name") stands for that user control in its form's code, as a
// variable typed by a class does.
void IndexUserControlInstances(const Context& ctx, XrefIndexes& ix) {
  std::vector<std::pair<std::string, int>> userControls;  // folded module name, file
  for (int f = 1; f <= ctx.FileCount(); ++f)
    if (ctx.files[f].IsUserControl && !TrimBlanks(ctx.files[f].ModuleName).empty())
      userControls.emplace_back(FoldedName(ctx, TrimBlanks(ctx.files[f].ModuleName)), f);
  if (userControls.empty()) return;
  for (int f = 1; f <= ctx.FileCount(); ++f) {
    const FileRecord& file = ctx.files[f];
    if (file.FirstControl < 1) continue;
    for (int c = file.FirstControl; c <= file.LastControl && c <= ctx.controls.Count(); ++c) {
      std::string_view type = TrimBlanks(ctx.controls[c].TypeName);
      if (size_t dot = type.rfind('.'); dot != std::string_view::npos) type.remove_prefix(dot + 1);
      const std::string folded = FoldedName(ctx, type);
      for (const auto& [module, ucFile] : userControls) {
        if (module != folded) continue;
        ix.userControlOfControl.PutFirst(f, AddKnownName(ix, FoldedName(ctx, TrimBlanks(ctx.controls[c].Name))), ucFile);
        break;
      }
    }
  }
}

}  // namespace

std::string FoldedName(const Context& ctx, std::string_view name) {
  return ctx.run.codePage.Lower(RightTrim(name));
}

void BuildXrefIndexes(Context& ctx) {
  XrefIndexes& ix = ctx.xref.indexes;
  ix = XrefIndexes{};
  const int files = ctx.FileCount();
  const int procs = ctx.ProcCount();
  ix.fileCount = files;
  ix.procCount = procs;
  ix.identCount = ctx.idents.Count();
  ix.localCount = ctx.locals.Count();
  ix.globalIdentCount = ctx.globalIdents.Count();
  ix.publicProcCount = ctx.publicProcs.Count();
  ix.frequentKeywords = ctx.frequentKeywords;
  ix.firstProcOfFile.assign(static_cast<size_t>(files) + 1, 1);
  ix.lastProcOfFile.assign(static_cast<size_t>(files) + 1, 0);

  // The names of the records entered in this analysis's phase 1 are interned already,
  // unless the tables were emptied since.
  TableNames names = std::move(ctx.analysisCache.tableNames);
  ctx.analysisCache.tableNames = TableNames{};
  if (names.procs > procs || names.idents > ctx.idents.Count() || names.locals > ctx.locals.Count())
    names = TableNames{};
  if (!InternNewRecords(ctx, names, true)) return;
  const std::vector<int> procNameId = std::move(names.procNameId);
  ix.names = std::move(names.names);
  ix.nameFlags = std::move(names.nameFlags);
  // Sized once for their most: growing rehashed them a dozen times each.
  ix.firstIdentInFile.Reserve(static_cast<size_t>(ctx.idents.Count()));
  ix.procListOf.Reserve(static_cast<size_t>(procs));
  for (int i = 1; i <= ctx.idents.Count(); ++i)
    ix.firstIdentInFile.PutFirst(ctx.idents[i].FileIndex, names.identNameId[static_cast<size_t>(i)], i);
  ix.localNameId = std::move(names.localNameId);
  ix.localProc = std::move(names.localProc);
  ix.firstLocalOf.assign(static_cast<size_t>(procs) + 1, 0);
  ix.lastLocalOf.assign(static_cast<size_t>(procs) + 1, 0);
  for (int p = 1; p <= procs; ++p) {
    ix.firstLocalOf[static_cast<size_t>(p)] = ctx.procs[p].FirstLocal;
    ix.lastLocalOf[static_cast<size_t>(p)] = ctx.procs[p].LastLocal;
  }
  for (int i = 1; i <= ctx.locals.Count(); ++i) {
    const int proc = ix.localProc[static_cast<size_t>(i)];
    if (!ScansLocalsOf(ix, proc)) ix.firstLocalInProc.PutFirst(proc, ix.localNameId[static_cast<size_t>(i)], i);
  }
  std::vector<int> moduleFiles;
  // The first file that a name names wins.
  auto nameFile = [&](std::string_view name, int f) {
    int id = AddKnownName(ix, FoldedName(ctx, name));
    if (static_cast<size_t>(id) >= moduleFiles.size()) moduleFiles.resize(static_cast<size_t>(id) + 1, 0);
    if (moduleFiles[static_cast<size_t>(id)] == 0) moduleFiles[static_cast<size_t>(id)] = f;
  };
  std::vector<int> listSizes;                 // by list number - 1
  std::vector<std::pair<int, int>> listed;    // (list number, procedure), in list order
  for (int f = 1; f <= files; ++f) {
    if (StoppedWhileBuilding(ctx, f)) return;
    const FileRecord& file = ctx.files[f];
    std::string_view module = TrimBlanks(file.ModuleName);
    if (!module.empty()) nameFile(module, f);

    if (file.DeclProc < 1 || file.DeclProc > procs) continue;
    int first = file.DeclProc + 1;
    int last = first - 1;
    while (last + 1 <= procs && (ctx.procs[last + 1].FileIndex == f || PathOfProc(ctx, last + 1) == file.Name)) ++last;
    ix.firstProcOfFile[static_cast<size_t>(f)] = first;
    ix.lastProcOfFile[static_cast<size_t>(f)] = last;
    for (int p = first; p <= last; ++p) {
      int id = procNameId[static_cast<size_t>(p)];
      int list = ix.procListOf.Get(f, id);
      if (list == 0) {
        listSizes.push_back(0);
        list = static_cast<int>(listSizes.size());
        ix.procListOf.PutFirst(f, id, list);
      }
      ++listSizes[static_cast<size_t>(list) - 1];
      listed.emplace_back(list, p);
    }
  }
  // A referenced project's name and public classes name its file, after the project's
  // own modules: a class of this project hides one of the same name elsewhere.
  for (int f = 1; f <= files; ++f) {
    const FileRecord& file = ctx.files[f];
    if (!TrimBlanks(file.ReferencedProjectName).empty()) nameFile(TrimBlanks(file.ReferencedProjectName), f);
    for (const std::string& name : file.ReferencedClasses) nameFile(TrimBlanks(name), f);
  }
  // The lists end to end in one array: a vector for each of a million names would
  // double the index.
  ix.procListStart.assign(listSizes.size() + 1, 0);
  for (size_t l = 0; l < listSizes.size(); ++l) ix.procListStart[l + 1] = ix.procListStart[l] + listSizes[l];
  ix.procListItems.assign(static_cast<size_t>(ix.procListStart.back()), 0);
  std::vector<int> next(ix.procListStart.begin(), ix.procListStart.end() - 1);
  for (const auto& [list, p] : listed) ix.procListItems[static_cast<size_t>(next[static_cast<size_t>(list) - 1]++)] = p;

  if (ctx.project.VbVersion >= 5) IndexUserControlInstances(ctx, ix);

  // A keyword written with capitals can only match a word written so, which the
  // resolver tests with IsFrequentKeyword itself.
  for (const std::string& keyword : ctx.frequentKeywords) {
    if (AnsiLower(keyword) != keyword || !IsFrequentKeyword(ctx, keyword)) continue;
    int id = ix.names.Add(keyword);
    if (static_cast<size_t>(id) >= ix.nameFlags.size()) ix.nameFlags.resize(static_cast<size_t>(id) + 1, 0);
    ix.nameFlags[static_cast<size_t>(id)] |= kFrequentKeywordFlag;
  }

  const size_t ids = static_cast<size_t>(ix.names.Count()) + 1;
  ix.nameFlags.resize(ids, 0);
  moduleFiles.resize(ids, 0);
  ix.moduleFileOf = std::move(moduleFiles);
  ix.globalProcOf.assign(ids, 0);
  ix.globalIdentOf.assign(ids, 0);
  const std::vector<bool> globalProcNames = IdsNamedIn(ctx, ix, ctx.publicProcs);
  const std::vector<bool> globalIdentNames = IdsNamedIn(ctx, ix, ctx.globalIdents);
  // The searches compare folded texts, so a name's answer is that of its id's text.
  const GlobalIndexSearches search(ctx);
  for (int id = 1; id < static_cast<int>(ids); ++id) {
    if (StoppedWhileBuilding(ctx, id)) return;
    const size_t i = static_cast<size_t>(id);
    if (!(ix.nameFlags[i] & kKnownNameFlag)) continue;
    if (globalProcNames[i]) ix.globalProcOf[i] = search.Procedure(ix.names.Text(id));
    if (globalIdentNames[i]) ix.globalIdentOf[i] = search.Identifier(ix.names.Text(id));
  }
  ix.built = true;
}

void InternEnteredNames(Context& ctx) { InternNewRecords(ctx, ctx.analysisCache.tableNames, false); }

void EnsureXrefIndexes(Context& ctx) {
  const XrefIndexes& ix = ctx.xref.indexes;
  if (!ix.built || !SameSizes(ctx, ix)) BuildXrefIndexes(ctx);
}

int NameIdOf(const Context& ctx, std::string_view name) {
  const XrefIndexes& ix = ctx.xref.indexes;
  name = RightTrim(name);
  // Words are short: folded on the stack, or not at all when already folded.
  char buffer[64];
  if (ctx.run.codePage.IsDoubleByte()) return ix.names.Find(FoldedName(ctx, name));
  if (name.size() <= sizeof buffer) {
    bool changed = false;
    for (size_t i = 0; i < name.size(); ++i) {
      buffer[i] = static_cast<char>(AnsiFold(name[i]));
      changed |= buffer[i] != name[i];
    }
    return ix.names.Find(changed ? std::string_view(buffer, name.size()) : name);
  }
  return ix.names.Find(AnsiLower(name));
}

int FoldedNameIdOf(const Context& ctx, std::string_view folded) {
  return ctx.xref.indexes.names.Find(folded);
}

bool IsKnownNameId(const Context& ctx, int id) {
  const auto& flags = ctx.xref.indexes.nameFlags;
  return id > 0 && static_cast<size_t>(id) < flags.size() && (flags[static_cast<size_t>(id)] & kKnownNameFlag);
}

bool IsFrequentKeywordId(const Context& ctx, int id) {
  const auto& flags = ctx.xref.indexes.nameFlags;
  return id > 0 && static_cast<size_t>(id) < flags.size() &&
         (flags[static_cast<size_t>(id)] & kFrequentKeywordFlag);
}

bool IsKnownName(const Context& ctx, std::string_view name) {
  return IsKnownNameId(ctx, NameIdOf(ctx, name));
}

int FileByModuleNameId(const Context& ctx, int id) { return ByIdOf(ctx.xref.indexes.moduleFileOf, id); }
int GlobalProcedureOfId(const Context& ctx, int id) { return ByIdOf(ctx.xref.indexes.globalProcOf, id); }
int GlobalIdentifierOfId(const Context& ctx, int id) {
  return ByIdOf(ctx.xref.indexes.globalIdentOf, id);
}

int FileIdentifierOfId(const Context& ctx, int file, int id) {
  return ctx.xref.indexes.firstIdentInFile.Get(file, id);
}

int UserControlOfControlId(const Context& ctx, int file, int id) {
  return ctx.xref.indexes.userControlOfControl.Get(file, id);
}

int LocalIdentifierOfId(const Context& ctx, int proc, int id) {
  const XrefIndexes& ix = ctx.xref.indexes;
  if (id <= 0) return 0;
  if (!ScansLocalsOf(ix, proc)) return ix.firstLocalInProc.Get(proc, id);
  const int first = ix.firstLocalOf[static_cast<size_t>(proc)];
  const int last = ix.lastLocalOf[static_cast<size_t>(proc)];
  for (int l = first; l >= 1 && l <= last; ++l)
    if (ix.localNameId[static_cast<size_t>(l)] == id && ix.localProc[static_cast<size_t>(l)] == proc) return l;
  return 0;
}

std::span<const int> FileProceduresOfId(const Context& ctx, int file, int id) {
  const XrefIndexes& ix = ctx.xref.indexes;
  int list = ix.procListOf.Get(file, id);
  if (list == 0) return {};
  const int start = ix.procListStart[static_cast<size_t>(list) - 1];
  const int end = ix.procListStart[static_cast<size_t>(list)];
  return std::span<const int>(ix.procListItems).subspan(static_cast<size_t>(start),
                                                         static_cast<size_t>(end - start));
}

int FindFileByModuleName(const Context& ctx, std::string_view name) {
  return FileByModuleNameId(ctx, NameIdOf(ctx, TrimBlanks(name)));
}

std::span<const int> FileProceduresNamed(const Context& ctx, int file, std::string_view name) {
  return FileProceduresOfId(ctx, file, NameIdOf(ctx, name));
}

int FirstProcOfFile(const Context& ctx, int file) {
  const XrefIndexes& ix = ctx.xref.indexes;
  if (file < 1 || static_cast<size_t>(file) >= ix.firstProcOfFile.size()) return 1;
  return ix.firstProcOfFile[static_cast<size_t>(file)];
}

int LastProcOfFile(const Context& ctx, int file) {
  const XrefIndexes& ix = ctx.xref.indexes;
  if (file < 1 || static_cast<size_t>(file) >= ix.lastProcOfFile.size()) return 0;
  return ix.lastProcOfFile[static_cast<size_t>(file)];
}

}  // namespace qm
