/*
 * Expands the stored callee and call lists depth first and turns the visited nodes into outlines
 * with indent levels. The walkers keep an explicit stack of open nodes and mark those nodes with
 * InTree; meeting a marked node again means recursion. OutlineBuilder receives the nodes through
 * the visit callback and ends a walk by returning false once the outline is full. The Build
 * functions clear the flags before walking, because a leftover flag would make a first visit look
 * recursive. They do not call the Check functions, so the caller runs those beforehand.
 */
#include "reports/call_tree.h"

#include <new>

#include "model/table_limits.h"
#include "parser/form_text.h"
#include "project/file_names.h"
#include "project/file_table.h"
#include "symbols/procedure_title.h"

namespace qm {

namespace {

bool ValidProc(const Context& ctx, int p) { return p >= 1 && p <= ctx.ProcCount(); }
bool ValidFile(const Context& ctx, int f) { return f >= 1 && f <= ctx.FileCount(); }

std::string NameWithoutDirectory(const Context& ctx, const std::string& path) {
  return std::string(form_text::NameWithExtension(path, ctx.run.codePage));
}

// Collects outline items up to a limit; a full outline or an exhausted memory stops
// the build with the "too large" message.
class OutlineBuilder {
 public:
  OutlineBuilder(CallTreeOutline& outline, size_t limit, const char* tooLargeMessage)
      : outline_(outline), limit_(limit), message_(tooLargeMessage) {}

  bool Add(std::string text, int level) {
    if (outline_.tooLarge) return false;
    // Tested before the append, so the outline never holds more than limit_ items: with a limit of
    // 3 the fourth call stores nothing and sets tooLarge, and later calls fail at the check above.
    if (outline_.items.size() >= limit_) return Stop();
    try {
      outline_.items.push_back({std::move(text), level});
    } catch (const std::bad_alloc&) {
      return Stop();
    }
    return true;
  }

  // The items of a procedure tree, indented under a file item at level 1.
  bool AddProcTree(Context& ctx, int root, int caller) {
    // Building the title or growing the walk's stack can run out of memory outside Add's own try.
    // An exception skips the walk's flag cleanup, so the handler clears the whole table.
    try {
      return WalkProcTree(ctx, root, caller, [&](const CallTreeNode& node) {
        std::string text = ProcedureTitle(ctx, node.proc);
        if (node.recursive) text += kRecursiveMark;
        if (node.otherFile) {
          int f = ctx.procs[node.proc].FileIndex;
          text += " (" + (ValidFile(ctx, f) ? GetFileNameExt(ctx.files[f].Name, ctx.run.codePage) : std::string()) + ")";
        }
        // The root procedure at depth 0 goes to level 2 under its file at level 1, a direct callee
        // to level 3.
        return Add(std::move(text), node.depth + 2);
      });
    } catch (const std::bad_alloc&) {
      ClearProcTreeFlags(ctx);
      return Stop();
    }
  }

 private:
  bool Stop() {
    outline_.tooLarge = true;
    outline_.message = message_;
    return false;
  }

  CallTreeOutline& outline_;
  size_t limit_;
  const char* message_;
};

}  // namespace

void ClearProcTreeFlags(Context& ctx) {
  for (int p = 1; p <= ctx.ProcCount(); ++p) ctx.procs[p].InTree = false;
}

void ClearFileTreeFlags(Context& ctx) {
  for (int f = 1; f <= ctx.FileCount(); ++f) ctx.files[f].InTree = false;
}

bool WalkProcTree(Context& ctx, int root, int caller,
                  const std::function<bool(const CallTreeNode&)>& visit) {
  struct Frame {
    int proc;
    int depth;
    int next;
  };
  std::vector<Frame> path;
  // Visits one node and opens it unless it is already on the path. The result means "go on", not
  // "visited": a skipped index or declarations section also gives true.
  auto enter = [&](int p, int depth, int from) {
    if (!ValidProc(ctx, p)) return true;
    ProcRecord& rec = ctx.procs[p];
    if (rec.IsDeclarations) return true;
    CallTreeNode node;
    node.proc = p;
    node.depth = depth;
    // Read before the flag is set below. With A calling B and B calling A, the visits are A at 0,
    // B at 1 and A at 2 marked recursive, which opens no frame.
    node.recursive = rec.InTree;
    // An invalid caller counts as another file, so caller 0 makes the root carry its file name,
    // while passing the root as its own caller suppresses it.
    node.otherFile = !ValidProc(ctx, from) || ctx.procs[from].FileIndex != rec.FileIndex;
    if (!visit(node)) return false;
    if (!node.recursive) {
      rec.InTree = true;
      path.push_back({p, depth, 1});
    }
    return true;
  };

  bool completed = enter(root, 0, caller);
  while (completed && !path.empty()) {
    Frame& top = path.back();
    ProcRecord& rec = ctx.procs[top.proc];
    if (top.next <= rec.CalleeCount && top.next <= TableLimit(ctx, kMaxCallees)) {
      // The values are copied out of top first, because enter can push a frame and reallocate
      // path, which would leave top dangling.
      int callee = rec.Callees[static_cast<size_t>(top.next++)];
      int depth = top.depth + 1;
      int from = top.proc;
      completed = enter(callee, depth, from);
    } else {
      // Cleared on leaving, so that a procedure reached again through a sibling branch is expanded
      // again in full.
      rec.InTree = false;
      path.pop_back();
    }
  }
  for (const Frame& f : path) ctx.procs[f.proc].InTree = false;
  return completed;
}

// Works like WalkProcTree, but over the file call lists and with no filter on the kind of file:
// one that is not basic is visited too if a call list names it.
bool WalkFileTree(Context& ctx, int file,
                  const std::function<bool(int file, int depth, bool recursive)>& visit) {
  struct Frame {
    int file;
    int depth;
    int next;
  };
  std::vector<Frame> path;
  auto enter = [&](int f, int depth) {
    if (!ValidFile(ctx, f)) return true;
    FileRecord& rec = ctx.files[f];
    bool recursive = rec.InTree;
    if (!visit(f, depth, recursive)) return false;
    if (!recursive) {
      rec.InTree = true;
      path.push_back({f, depth, 1});
    }
    return true;
  };

  bool completed = enter(file, 0);
  while (completed && !path.empty()) {
    Frame& top = path.back();
    FileRecord& rec = ctx.files[top.file];
    if (top.next <= rec.CallsCount && top.next <= TableLimit(ctx, kMaxCalls)) {
      int g = rec.Calls[static_cast<size_t>(top.next++)];
      completed = enter(g, top.depth + 1);
    } else {
      rec.InTree = false;
      path.pop_back();
    }
  }
  for (const Frame& f : path) ctx.files[f.file].InTree = false;
  return completed;
}

std::optional<TreeRefusal> CheckAnalysisForTree(const Context& ctx) {
  if (ctx.status.AnalysisState < kAnalysisComplete || ctx.status.AnalysisRunning)
    return TreeRefusal{kAnalysisNotEnded, MessageIcon::Information};
  return std::nullopt;
}

std::optional<TreeRefusal> CheckFileTree(const Context& ctx, int fileIndex) {
  if (auto refusal = CheckAnalysisForTree(ctx)) return refusal;
  if (!ValidFile(ctx, fileIndex)) return std::nullopt;
  const FileRecord& f = ctx.files[fileIndex];
  std::string name = GetFileNameExt(f.Name, ctx.run.codePage);
  if (!f.IsBasic) return TreeRefusal{"File " + name + " is not a basic file.", MessageIcon::Exclamation};
  if (f.IsBinary)
    return TreeRefusal{"File " + name + " was saved in binary format.", MessageIcon::Exclamation};
  return std::nullopt;
}

std::optional<TreeRefusal> CheckProcedureTree(const Context& ctx, int procIndex) {
  if (auto refusal = CheckAnalysisForTree(ctx)) return refusal;
  if (ValidProc(ctx, procIndex) && ctx.procs[procIndex].IsDeclarations)
    return TreeRefusal{kDeclarationsTree, MessageIcon::Exclamation};
  return std::nullopt;
}

CallTreeOutline BuildProcTreeAll(Context& ctx, size_t limit) {
  CallTreeOutline outline;
  outline.caption = "Procedure Call Tree";
  OutlineBuilder builder(outline, limit, kCallTreeTooLargeAll);
  ClearProcTreeFlags(ctx);
  if (!builder.Add(NameWithoutDirectory(ctx, ctx.project.File), 0)) return outline;
  int previousFile = 0;
  for (int p = 1; p <= ctx.ProcCount(); ++p) {
    int f = ctx.procs[p].FileIndex;
    // A file heading is due when the file index changes: indexes 1, 1, 2 give headings before the
    // first and third procedure. One heading per file thus depends on the file's procedures
    // standing together in the table.
    if (f != previousFile) {
      previousFile = f;
      if (ValidFile(ctx, f) && !builder.Add(FileDisplayName(ctx, f), 1)) break;
    }
    if (!builder.AddProcTree(ctx, p, p)) break;
  }
  return outline;
}

CallTreeOutline BuildProcTreeFile(Context& ctx, int fileIndex, size_t limit) {
  CallTreeOutline outline;
  if (!ValidFile(ctx, fileIndex)) return outline;
  outline.caption = "Procedure Call Tree: " + GetFileNameExt(ctx.files[fileIndex].Name, ctx.run.codePage);
  OutlineBuilder builder(outline, limit, kCallTreeTooLarge);
  ClearProcTreeFlags(ctx);
  if (builder.Add(FileDisplayName(ctx, fileIndex), 1)) {
    int p = 1;
    while (p <= ctx.ProcCount() && ctx.procs[p].FileIndex != fileIndex) ++p;
    for (; p <= ctx.ProcCount() && ctx.procs[p].FileIndex == fileIndex; ++p)
      if (!builder.AddProcTree(ctx, p, p)) break;
  }
  outline.expandedItems = {0};
  return outline;
}

CallTreeOutline BuildProcTreeSelected(Context& ctx, int procIndex, size_t limit) {
  CallTreeOutline outline;
  if (!ValidProc(ctx, procIndex)) return outline;
  outline.caption = "Procedure Call Tree: " + ProcedureTitle(ctx, procIndex);
  OutlineBuilder builder(outline, limit, kCallTreeTooLarge);
  ClearProcTreeFlags(ctx);
  int f = ctx.procs[procIndex].FileIndex;
  // The file item is added even with empty text, so that the procedure becomes item 1, as
  // expandedItems below expects.
  if (builder.Add(ValidFile(ctx, f) ? FileDisplayName(ctx, f) : std::string(), 1))
    builder.AddProcTree(ctx, procIndex, 0);
  outline.expandedItems = {0, 1};
  return outline;
}

CallTreeOutline BuildFileTree(Context& ctx, size_t limit) {
  CallTreeOutline outline;
  outline.caption = "File Call Tree";
  OutlineBuilder builder(outline, limit, kCallTreeTooLarge);
  ClearFileTreeFlags(ctx);
  if (!builder.Add(NameWithoutDirectory(ctx, ctx.project.File), 0)) return outline;
  // The display name and the walk's stack are allocated outside Add, so running out of memory
  // there is caught here and recorded in the same fields the builder uses.
  try {
    for (int f = 1; f <= ctx.FileCount(); ++f) {
      if (!ctx.files[f].IsBasic) continue;
      bool completed = WalkFileTree(ctx, f, [&](int g, int depth, bool recursive) {
        return builder.Add(FileDisplayName(ctx, g) + (recursive ? kRecursiveMark : ""), depth + 1);
      });
      if (!completed) break;
    }
  } catch (const std::bad_alloc&) {
    ClearFileTreeFlags(ctx);
    outline.tooLarge = true;
    outline.message = kCallTreeTooLarge;
  }
  return outline;
}

}  // namespace qm
