#include "xref/liveness.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "model/table_limits.h"
#include "platform/ansi_text.h"
#include "xref/interface_calls.h"

namespace qm {
namespace {

bool ValidProc(const Context& ctx, int p) { return p >= 1 && p <= ctx.procs.Count(); }
bool ValidFile(const Context& ctx, int f) { return f >= 1 && f <= ctx.files.Count(); }

// The part of a procedure name before its last underscore; false when it has none.
bool EventPrefix(const Context& ctx, std::string_view name, std::string_view& prefix) {
  name = TrimBlanks(name);
  size_t underscore = ctx.run.codePage.FindLastCharacter(name, '_');
  if (underscore == std::string_view::npos) return false;
  prefix = name.substr(0, underscore);
  return true;
}

bool FileHasControl(const Context& ctx, const FileRecord& file, std::string_view name) {
  if (file.FirstControl < 1) return false;
  int last = std::min(file.LastControl, ctx.controls.Count());
  for (int c = file.FirstControl; c <= last; ++c)
    if (ctx.run.codePage.NamesEqual(TrimBlanks(ctx.controls[c].Name), name)) return true;
  return false;
}

int FormLoadOf(const Context& ctx, int fileIndex) {
  for (int p = 1; p <= ctx.procs.Count(); ++p) {
    const ProcRecord& proc = ctx.procs[p];
    if (proc.FileIndex != fileIndex) continue;
    std::string_view name = TrimBlanks(proc.Name);
    if (TextEquals(name, "mdiform_load") || TextEquals(name, "form_load")) return p;
  }
  return 0;
}

// Each module's first Main counts; the one in the last such module wins. Visual Basic
// 5/6 starts only a public Main.
int MainOfLastModule(const Context& ctx, bool publicOnly) {
  std::vector<int> firstMain(static_cast<size_t>(ctx.files.Count()) + 1, 0);
  for (int p = 1; p <= ctx.procs.Count(); ++p) {
    const ProcRecord& proc = ctx.procs[p];
    if (!ValidFile(ctx, proc.FileIndex)) continue;
    const FileRecord& file = ctx.files[proc.FileIndex];
    if (!file.IsBasic || file.IsForm) continue;
    int& slot = firstMain[static_cast<size_t>(proc.FileIndex)];
    if (slot == 0 && TextEquals(TrimBlanks(proc.Name), "main") && (proc.IsPublic || !publicOnly)) slot = p;
  }
  for (int f = ctx.files.Count(); f >= 1; --f)
    if (firstMain[static_cast<size_t>(f)] != 0) return firstMain[static_cast<size_t>(f)];
  return 0;
}

// A handler of a variable declared WithEvents in its own file: the variable's name, an
// underscore, the event (the name may hold underscores itself, so it is matched whole).
bool HandlesWithEventsVariable(const Context& ctx, const FileRecord& file, std::string_view procName) {
  std::string_view event;
  for (const std::string& variable : file.WithEventsNames)
    if (NameHasPrefix(ctx.run.codePage, procName, variable, event)) return true;
  return false;
}

// The Startup key of a Visual Basic 5/6 project: "Sub Main", a form's name or "(None)".
int StartupOfKey(const Context& ctx, std::string_view startup) {
  if (TextEquals(startup, "Sub Main")) return MainOfLastModule(ctx, true);
  for (int f = 1; f <= ctx.files.Count(); ++f) {
    const FileRecord& file = ctx.files[f];
    if (!file.IsForm) continue;
    const CodePage& codePage = ctx.run.codePage;
    if (codePage.NamesEqual(TrimBlanks(file.FormName), startup) ||
        codePage.NamesEqual(TrimBlanks(file.ModuleName), startup))
      return FormLoadOf(ctx, f);
  }
  return 0;  // "(None)", or a form the project does not have
}

// The public procedures of exposed classes and user controls of a component: programs
// outside the project call them.
bool IsComponentEntry(const Context& ctx, const ProcRecord& proc) {
  const std::string_view type = TrimBlanks(ctx.project.ProjectType);
  if (!TextEquals(type, "OleDll") && !TextEquals(type, "OleExe") && !TextEquals(type, "Control")) return false;
  if (!proc.IsPublic || proc.IsFriend || proc.IsDeclarations || proc.IsDeclare) return false;
  if (!ValidFile(ctx, proc.FileIndex)) return false;
  const FileRecord& file = ctx.files[proc.FileIndex];
  return (file.IsClass && file.IsExposed) || file.IsUserControl;
}

// A public property of a user control that has a Property Get is listed in the
// Properties window of every form the control is drawn on: the design environment reads
// it through the Get and sets it through the Let or Set, whatever the project's code does.
bool IsDesignTimeProperty(const Context& ctx, int procIndex) {
  const ProcRecord& proc = ctx.procs[procIndex];
  auto isPublicProperty = [](const ProcRecord& p) {
    return p.PropertyKind != kNoProperty && p.IsPublic && !p.IsFriend;
  };
  if (!isPublicProperty(proc) || !ValidFile(ctx, proc.FileIndex)) return false;
  const FileRecord& file = ctx.files[proc.FileIndex];
  if (!file.IsUserControl) return false;
  // A file's procedures are one run of the table after its declarations section.
  for (int p = file.DeclProc + 1; ValidProc(ctx, p) && ctx.procs[p].FileIndex == proc.FileIndex; ++p) {
    const ProcRecord& other = ctx.procs[p];
    if (isPublicProperty(other) && other.PropertyKind == kPropertyGet &&
        ctx.run.codePage.NamesEqual(TrimBlanks(other.Name), TrimBlanks(proc.Name)))
      return true;
  }
  return false;
}

// The name before the underscore of the events a form-like file of Visual Basic 5/6
// raises on itself, as Form does for a form; "" for other files.
std::string_view OwnEventPrefix(const FileRecord& file) {
  if (file.IsUserControl) return "UserControl";
  if (file.IsPropertyPage) return "PropertyPage";
  if (file.IsUserDocument) return "UserDocument";
  if (file.IsDesigner) return TrimBlanks(file.FormName);
  return {};
}

}  // namespace

int FindStartupProcedure(const Context& ctx) {
  if (ctx.files.Count() == 0) return 0;
  if (ctx.project.VbVersion >= 5 && !TrimBlanks(ctx.project.Startup).empty())
    return StartupOfKey(ctx, TrimBlanks(ctx.project.Startup));
  if (ctx.files[1].IsForm) return FormLoadOf(ctx, 1);
  return MainOfLastModule(ctx, false);
}

bool IsEventProcedure(const Context& ctx, int procIndex) {
  if (!ValidProc(ctx, procIndex)) return false;
  const ProcRecord& proc = ctx.procs[procIndex];
  if (proc.IsDeclarations || proc.IsDeclare) return false;
  if (!ValidFile(ctx, proc.FileIndex)) return false;
  const FileRecord& file = ctx.files[proc.FileIndex];
  if (!file.WithEventsNames.empty() && HandlesWithEventsVariable(ctx, file, proc.Name)) return true;
  if (!file.IsForm && !file.IsClass) return false;
  std::string_view prefix;
  if (!EventPrefix(ctx, proc.Name, prefix)) return false;
  if (TextEquals(prefix, "Form") || TextEquals(prefix, "MDIForm") || TextEquals(prefix, "Class"))
    return true;
  if (std::string_view own = OwnEventPrefix(file); !own.empty() && ctx.run.codePage.NamesEqual(prefix, own))
    return true;
  return FileHasControl(ctx, file, prefix);
}

void MarkLive(Context& ctx, int procIndex) {
  if (!ValidProc(ctx, procIndex)) return;
  // A frame is a procedure and the position of the next callee to follow.
  struct Frame {
    int proc;
    int next;
  };
  std::vector<Frame> stack;
  auto enter = [&](int p) {
    ctx.procs[p].IsLive = true;
    if (ctx.svc.events) ctx.svc.events->ProcessEvents();
    stack.push_back({p, 1});
  };
  enter(procIndex);
  while (!stack.empty()) {
    Frame& top = stack.back();
    const ProcRecord& proc = ctx.procs[top.proc];
    int count = std::clamp(proc.CalleeCount, 0, TableLimit(ctx, kMaxCallees));
    if (top.next > count) {
      stack.pop_back();
      continue;
    }
    int callee = proc.Callees[static_cast<size_t>(top.next++)];
    if (ValidProc(ctx, callee) && !ctx.procs[callee].IsLive) enter(callee);
  }
}

void ComputeLiveness(Context& ctx) {
  int start = FindStartupProcedure(ctx);
  for (int p = 1; p <= ctx.procs.Count(); ++p) {
    if (ctx.procs[p].IsLive) continue;
    if (p == start || IsEventProcedure(ctx, p)) MarkLive(ctx, p);
  }
  if (ctx.project.VbVersion < 5) return;
  for (int p : OutsideInterfaceProcedures(ctx))
    if (!ctx.procs[p].IsLive) MarkLive(ctx, p);
  for (int p = 1; p <= ctx.procs.Count(); ++p)
    if (!ctx.procs[p].IsLive && IsCalledFromOutside(ctx, p)) MarkLive(ctx, p);
}

bool IsCalledFromOutside(const Context& ctx, int procIndex) {
  if (ctx.project.VbVersion < 5 || !ValidProc(ctx, procIndex)) return false;
  return IsComponentEntry(ctx, ctx.procs[procIndex]) || IsDesignTimeProperty(ctx, procIndex);
}

bool IsProcDead(const ProcRecord& proc) { return !proc.IsLive && !proc.IsDeclarations; }

// Matching the whole prefix, not just the start of the name, keeps a control named
// Text from listing the events of Text1.
std::vector<int> ControlEventProcedures(const Context& ctx, int fileIndex, int controlIndex) {
  std::vector<int> events;
  if (controlIndex < 1 || controlIndex > ctx.controls.Count()) return events;
  std::string_view control = TrimBlanks(ctx.controls[controlIndex].Name);
  for (int p = 1; p <= ctx.procs.Count(); ++p) {
    if (ctx.procs[p].FileIndex != fileIndex) continue;
    std::string_view prefix;
    if (!EventPrefix(ctx, ctx.procs[p].Name, prefix) || !ctx.run.codePage.NamesEqual(prefix, control)) continue;
    if (IsEventProcedure(ctx, p)) events.push_back(p);
  }
  return events;
}

int FindControlEvents(Context& ctx, int fileIndex, int controlIndex) {
  if (controlIndex < 1 || controlIndex > ctx.controls.Count()) return 0;
  std::vector<int> events = ControlEventProcedures(ctx, fileIndex, controlIndex);
  if (!events.empty()) return events.front();
  if (ctx.svc.dialogs) {
    std::string name(TrimBlanks(ctx.controls[controlIndex].Name));
    ctx.svc.dialogs->MessageBox(name + " doesn't have any events", "Cannot show events",
                                MessageIcon::Exclamation, MessageButtons::Ok);
  }
  return 0;
}

}  // namespace qm
