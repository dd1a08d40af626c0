/*
 * Finds the procedures that implement interface members by their names, and uses them to extend
 * the call graph or to mark procedures whose shape an interface fixes. The three public functions
 * share one walk, ForEachImplementation, which hands each match to a visitor together with the
 * interface's file, or 0 when no Basic file of the project has that module name. Nothing is kept
 * between calls, so each works on the tables as they stand.
 */
#include "xref/interface_calls.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ansi_text.h"
#include "xref/call_graph.h"

namespace qm {

namespace {

// The procedures of each file (not its declarations section, not Declares), in table
// order: element f for file f. Built once per question, only for a project that
// implements something.
std::vector<std::vector<int>> ProceduresByFile(const Context& ctx) {
  // One element more than there are files, because file numbers start at 1; element 0 stays empty.
  std::vector<std::vector<int>> out(static_cast<size_t>(ctx.FileCount()) + 1);
  for (int p = 1; p <= ctx.ProcCount(); ++p) {
    const ProcRecord& proc = ctx.procs[p];
    if (proc.IsDeclarations || proc.IsDeclare || proc.FileIndex < 1 || proc.FileIndex > ctx.FileCount()) continue;
    out[static_cast<size_t>(proc.FileIndex)].push_back(p);
  }
  return out;
}

int FileOfModule(const Context& ctx, std::string_view module) {
  for (int f = 1; f <= ctx.FileCount(); ++f)
    if (ctx.files[f].IsBasic && ctx.run.codePage.NamesEqual(TrimBlanks(ctx.files[f].ModuleName), module)) return f;
  return 0;
}

// The interface's procedure named member, preferring the implementation's property kind.
int InterfaceMember(const Context& ctx, const std::vector<int>& interfaceProcs, std::string_view member,
                    std::uint8_t kind) {
  // The first procedure of the right name is kept as a fallback, and 0 comes back when no name
  // matches. With a Get and a Let of one name, a Let implementation finds the Let even if the Get
  // stands first.
  int any = 0;
  for (int p : interfaceProcs) {
    const ProcRecord& proc = ctx.procs[p];
    if (!ctx.run.codePage.NamesEqual(TrimBlanks(proc.Name), member)) continue;
    if (proc.PropertyKind == kind) return p;
    if (any == 0) any = p;
  }
  return any;
}

// Calls visit(implementation, interface file or 0, member, procedures by file) for each
// procedure of the project that implements a member of an interface its file names.
template <typename Visit>
void ForEachImplementation(const Context& ctx, Visit visit) {
  // A project without any Implements name leaves here, before the per-file lists are built.
  bool any = false;
  for (int f = 1; f <= ctx.FileCount() && !any; ++f) any = !ctx.files[f].ImplementsNames.empty();
  if (!any) return;
  const std::vector<std::vector<int>> byFile = ProceduresByFile(ctx);
  // Many classes implement the same few interfaces: each is looked for once.
  std::unordered_map<std::string, int> interfaceFiles;
  for (int f = 1; f <= ctx.FileCount(); ++f) {
    for (const std::string& name : ctx.files[f].ImplementsNames) {
      // The 0 entered first also remembers a failed search, so an interface from outside the
      // project is not looked for again in each class.
      auto [known, added] = interfaceFiles.try_emplace(name, 0);
      if (added) known->second = FileOfModule(ctx, name);
      const int interfaceFile = known->second;
      for (int p : byFile[static_cast<size_t>(f)]) {
        std::string_view member;
        // A procedure can be visited twice: in a file that implements both A and A_B, the name
        // A_B_C matches each, with member B_C and then C.
        if (NameHasPrefix(ctx.run.codePage, ctx.procs[p].Name, name, member)) visit(p, interfaceFile, member, byFile);
      }
    }
  }
}

}  // namespace

bool NameHasPrefix(const CodePage& codePage, std::string_view procName, std::string_view prefix,
                   std::string_view& member) {
  procName = TrimBlanks(procName);
  prefix = TrimBlanks(prefix);
  // The length test demands a character after the underscore: for prefix Shape, Shape_ has 6
  // characters and fails, Shape_X has 7 and passes with member X. It also keeps the index of the
  // underscore inside the name.
  if (prefix.empty() || procName.size() <= prefix.size() + 1 || procName[prefix.size()] != '_') return false;
  if (!codePage.StartsWithName(procName, prefix)) return false;
  member = procName.substr(prefix.size() + 1);
  return true;
}

void EnterInterfaceCalls(Context& ctx) {
  ForEachImplementation(ctx, [&](int implementation, int interfaceFile, std::string_view member,
                                 const std::vector<std::vector<int>>& byFile) {
    if (interfaceFile == 0) return;
    int declared = InterfaceMember(ctx, byFile[static_cast<size_t>(interfaceFile)], member,
                                   ctx.procs[implementation].PropertyKind);
    // The declared member is entered as the caller and the implementation as the callee, so
    // whatever reaches the member reaches its implementations too.
    if (declared != 0) AddCall(ctx, declared, implementation);
  });
}

std::vector<int> OutsideInterfaceProcedures(const Context& ctx) {
  std::vector<int> out;
  ForEachImplementation(ctx, [&](int implementation, int interfaceFile, std::string_view,
                                 const std::vector<std::vector<int>>&) {
    if (interfaceFile == 0) out.push_back(implementation);
  });
  return out;
}

std::vector<bool> InterfaceSignatureProcedures(const Context& ctx) {
  std::vector<bool> out(static_cast<size_t>(ctx.ProcCount()) + 1, false);
  std::vector<bool> interfaceDone(static_cast<size_t>(ctx.FileCount()) + 1, false);
  ForEachImplementation(ctx, [&](int implementation, int interfaceFile, std::string_view,
                                 const std::vector<std::vector<int>>& byFile) {
    out[static_cast<size_t>(implementation)] = true;
    // An interface's public members are marked at its first implementation only; later ones would
    // set the same elements again. An interface nobody implements a member of stays unmarked.
    if (interfaceFile == 0 || interfaceDone[static_cast<size_t>(interfaceFile)]) return;
    interfaceDone[static_cast<size_t>(interfaceFile)] = true;
    for (int p : byFile[static_cast<size_t>(interfaceFile)])
      if (ctx.procs[p].IsPublic) out[static_cast<size_t>(p)] = true;
  });
  return out;
}

}  // namespace qm
