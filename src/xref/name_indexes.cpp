#include "xref/name_indexes.h"

#include "platform/ansi_text.h"

namespace qm {

namespace {

const std::vector<int> kNoProcedures;

bool ValidFile(const Context& ctx, int file) { return file >= 1 && file <= ctx.FileCount(); }

const std::string& PathOfProc(const Context& ctx, int proc) {
  static const std::string kNone;
  int file = ctx.procs[proc].FileIndex;
  return ValidFile(ctx, file) ? ctx.files[file].Name : kNone;
}

}  // namespace

std::string FoldedName(std::string_view name) { return AnsiLower(RightTrim(name)); }

void BuildXrefIndexes(Context& ctx) {
  XrefIndexes& ix = ctx.xref.indexes;
  ix = XrefIndexes{};
  const int files = ctx.FileCount();
  const int procs = ctx.ProcCount();
  ix.fileCount = files;
  ix.procCount = procs;
  ix.procsByName.resize(static_cast<size_t>(files) + 1);
  ix.firstProcOfFile.assign(static_cast<size_t>(files) + 1, 1);
  ix.lastProcOfFile.assign(static_cast<size_t>(files) + 1, 0);
  for (int p = 1; p <= procs; ++p) ix.knownNames.insert(FoldedName(ctx.procs[p].Name));
  for (int i = 1; i <= ctx.idents.Count(); ++i) ix.knownNames.insert(FoldedName(ctx.idents[i].Name));
  for (int i = 1; i <= ctx.locals.Count(); ++i) ix.knownNames.insert(FoldedName(ctx.locals[i].Name));
  for (int f = 1; f <= files; ++f) {
    const FileRecord& file = ctx.files[f];
    std::string_view module = TrimBlanks(file.ModuleName);
    if (!module.empty()) {
      ix.firstFileByModuleName.try_emplace(AnsiLower(module), f);
      ix.knownNames.insert(AnsiLower(module));
    }

    if (file.DeclProc < 1 || file.DeclProc > procs) continue;
    int first = file.DeclProc + 1;
    int last = first - 1;
    while (last + 1 <= procs && PathOfProc(ctx, last + 1) == file.Name) ++last;
    ix.firstProcOfFile[static_cast<size_t>(f)] = first;
    ix.lastProcOfFile[static_cast<size_t>(f)] = last;
    auto& byName = ix.procsByName[static_cast<size_t>(f)];
    for (int p = first; p <= last; ++p) byName[FoldedName(ctx.procs[p].Name)].push_back(p);
  }
  ix.built = true;
}

void EnsureXrefIndexes(Context& ctx) {
  const XrefIndexes& ix = ctx.xref.indexes;
  if (!ix.built || ix.fileCount != ctx.FileCount() || ix.procCount != ctx.ProcCount())
    BuildXrefIndexes(ctx);
}

bool IsKnownName(const Context& ctx, std::string_view name) {
  const XrefIndexes& ix = ctx.xref.indexes;
  std::string& key = ix.scratch;
  key.assign(RightTrim(name));
  for (char& c : key) c = AnsiToLower(c);
  return ix.knownNames.count(key) != 0;
}

int FindFileByModuleName(const Context& ctx, std::string_view name) {
  const auto& map = ctx.xref.indexes.firstFileByModuleName;
  auto it = map.find(AnsiLower(TrimBlanks(name)));
  return it == map.end() ? 0 : it->second;
}

const std::vector<int>& FileProceduresNamed(const Context& ctx, int file, std::string_view name) {
  const XrefIndexes& ix = ctx.xref.indexes;
  if (file < 1 || static_cast<size_t>(file) >= ix.procsByName.size()) return kNoProcedures;
  const auto& map = ix.procsByName[static_cast<size_t>(file)];
  auto it = map.find(FoldedName(name));
  return it == map.end() ? kNoProcedures : it->second;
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
