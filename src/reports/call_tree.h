// Call trees: the expansion of the stored call lists along every path, with a call
// back into the current path marked instead of followed; the outlines the tree windows
// show, and the checks that refuse a tree.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/context.h"
#include "platform/dialogs.h"

namespace qm {

inline constexpr size_t kCallTreeItemLimit = 200000;
inline constexpr char kCallTreeTooLargeAll[] =
    "Call tree too large. For large projects, use call tree reports from the Report menu "
    "instead, or view the tree for the selected file only.";
inline constexpr char kCallTreeTooLarge[] =
    "Call tree too large. For large projects, use call tree reports from the Report menu instead.";
inline constexpr char kAnalysisNotEnded[] = "The analysis has not ended yet... Please be patient!";
inline constexpr char kDeclarationsTree[] = "Cannot show a call tree for a declarations section";
inline constexpr char kRecursiveMark[] = " <recursive call>";

// One line of a procedure tree. depth is 0 for the root procedure.
struct CallTreeNode {
  int proc = 0;
  int depth = 0;
  bool recursive = false;  // already on the path: shown with the mark and no children
  bool otherFile = false;  // in another file than its caller (the root: no caller)
};

// Visits the tree of root in display order; caller 0 means none. Declarations
// sections are never visited. visit returns false to stop the walk; the result is
// false when it was stopped. The walk keeps its own stack, so deep chains are safe,
// and leaves every InTree flag as it found it.
bool WalkProcTree(Context& ctx, int root, int caller,
                  const std::function<bool(const CallTreeNode&)>& visit);
// The file tree of f: the files it calls into, recursively. depth 0 for f.
bool WalkFileTree(Context& ctx, int file,
                  const std::function<bool(int file, int depth, bool recursive)>& visit);
void ClearProcTreeFlags(Context& ctx);
void ClearFileTreeFlags(Context& ctx);

// A message that refuses a tree, and its icon.
struct TreeRefusal {
  std::string text;
  MessageIcon icon = MessageIcon::Exclamation;
};
// The refusal of every tree while the analysis has not finished.
std::optional<TreeRefusal> CheckAnalysisForTree(const Context& ctx);
// Refusals of the trees of one file and of one procedure (0: nothing selected gives
// no message and no tree; the caller beeps).
std::optional<TreeRefusal> CheckFileTree(const Context& ctx, int fileIndex);
std::optional<TreeRefusal> CheckProcedureTree(const Context& ctx, int procIndex);

// What a tree window shows: its caption, the items with their indent levels, the
// items to expand at first, and the message to show when the tree was cut off.
struct OutlineItem {
  std::string text;
  int level = 0;
};
struct CallTreeOutline {
  std::string caption;
  std::vector<OutlineItem> items;
  std::vector<int> expandedItems;  // 0-based item numbers
  bool tooLarge = false;
  std::string message;  // kCallTreeTooLarge... when tooLarge
};

// The outlines of the tree windows. The checks above are the caller's; the file and
// procedure versions build nothing for an index outside the tables.
CallTreeOutline BuildProcTreeAll(Context& ctx, size_t limit = kCallTreeItemLimit);
CallTreeOutline BuildProcTreeFile(Context& ctx, int fileIndex, size_t limit = kCallTreeItemLimit);
CallTreeOutline BuildProcTreeSelected(Context& ctx, int procIndex, size_t limit = kCallTreeItemLimit);
CallTreeOutline BuildFileTree(Context& ctx, size_t limit = kCallTreeItemLimit);

}  // namespace qm
