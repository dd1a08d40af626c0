#include "xref/interface_calls.h"

#include "platform/ansi_text.h"
#include "xref/call_graph.h"

namespace qm {

namespace {

int FileOfModule(const Context& ctx, std::string_view module) {
  for (int f = 1; f <= ctx.FileCount(); ++f)
    if (ctx.files[f].IsBasic && TextEquals(TrimBlanks(ctx.files[f].ModuleName), module)) return f;
  return 0;
}

// The interface's procedure named member, preferring the implementation's property kind.
int InterfaceMember(const Context& ctx, int interfaceFile, std::string_view member, std::uint8_t kind) {
  int any = 0;
  for (int p = 1; p <= ctx.ProcCount(); ++p) {
    const ProcRecord& proc = ctx.procs[p];
    if (proc.FileIndex != interfaceFile || proc.IsDeclarations || proc.IsDeclare) continue;
    if (!TextEquals(TrimBlanks(proc.Name), member)) continue;
    if (proc.PropertyKind == kind) return p;
    if (any == 0) any = p;
  }
  return any;
}

// Calls visit(implementation, interface file or 0, member) for each procedure of the
// project that implements a member of an interface its file names.
template <typename Visit>
void ForEachImplementation(const Context& ctx, Visit visit) {
  for (int f = 1; f <= ctx.FileCount(); ++f) {
    const FileRecord& file = ctx.files[f];
    for (const std::string& name : file.ImplementsNames) {
      const int interfaceFile = FileOfModule(ctx, name);
      for (int p = 1; p <= ctx.ProcCount(); ++p) {
        const ProcRecord& proc = ctx.procs[p];
        std::string_view member;
        if (proc.FileIndex != f || proc.IsDeclarations || proc.IsDeclare) continue;
        if (NameHasPrefix(proc.Name, name, member)) visit(p, interfaceFile, member);
      }
    }
  }
}

}  // namespace

bool NameHasPrefix(std::string_view procName, std::string_view prefix, std::string_view& member) {
  procName = TrimBlanks(procName);
  prefix = TrimBlanks(prefix);
  if (prefix.empty() || procName.size() <= prefix.size() + 1 || procName[prefix.size()] != '_') return false;
  if (!TextEquals(procName.substr(0, prefix.size()), prefix)) return false;
  member = procName.substr(prefix.size() + 1);
  return true;
}

void EnterInterfaceCalls(Context& ctx) {
  ForEachImplementation(ctx, [&](int implementation, int interfaceFile, std::string_view member) {
    if (interfaceFile == 0) return;
    int declared = InterfaceMember(ctx, interfaceFile, member, ctx.procs[implementation].PropertyKind);
    if (declared != 0) AddCall(ctx, declared, implementation);
  });
}

std::vector<int> OutsideInterfaceProcedures(const Context& ctx) {
  std::vector<int> out;
  ForEachImplementation(ctx, [&](int implementation, int interfaceFile, std::string_view) {
    if (interfaceFile == 0) out.push_back(implementation);
  });
  return out;
}

}  // namespace qm
