// Opening a call tree window: the trees of all procedures, of the selected file's
// procedures, of the selected procedure, and the file call tree.
#pragma once

#include <cstddef>

#include "model/context.h"
#include "reports/call_tree.h"

class QWidget;

namespace qm {

class OLTree;
class ReportWriter;

// kind: the index of the procedure tree menu items, or the file tree.
enum CallTreeKind : int {
  kTreeAllProcedures = 0,
  kTreeSelectedFile = 1,
  kTreeSelectedProcedure = 2,
  kTreeFiles = 3,
};

// Builds the tree and shows it in a new window (parent: the main window), after the
// refusal messages of the selected file or procedure; the "too large" message comes
// before the window, which shows what was added. "&Report" writes through writer.
// Returns the window, or nullptr when nothing was shown (refused, nothing selected).
OLTree* ShowCallTree(Context& ctx, ReportWriter& writer, int kind, int selectedFile,
                     int selectedProc, QWidget* parent, size_t itemLimit = kCallTreeItemLimit);

}  // namespace qm
