// What the links of the hypertext view do: which reference is under the pointer, how it
// is described, where following it leads, and the contents of its pop-up menus.
#pragma once

#include <string>
#include <vector>

#include "model/context.h"
#include "xref/display_references.h"

namespace qm {

// The reference at a 1-based line and column of the shown text, or -1. Highlighted
// names without a target (kind 7) and module names (kind 8) are not links.
int HitTest(const DisplayList& list, int line, int column);

// The two labels under the text while the pointer is over a link; every "&" doubled
// so that it shows as itself.
struct LinkDescription {
  std::string descr;  // LinkDescr
  std::string file;   // LinkFile
};
LinkDescription DescribeLink(const Context& ctx, const DisplayRef& ref, int currentFile);

// Where a view goes: moves is false when nothing happens.
struct HypertextDestination {
  bool moves = false;
  int file = 0;
  int proc = 0;
  std::string highlight;
};
// Left click on a reference.
HypertextDestination FollowLinkDestination(const Context& ctx, const DisplayRef& ref,
                                           int currentFile, int currentProc);
// The declaration of an identifier: for a local one the current procedure again with
// its name highlighted, else its file's declarations section.
HypertextDestination IdentDeclarationDestination(const Context& ctx, int ident, bool local,
                                                 int currentFile, int currentProc);

// Which pop-up a right click opens.
enum class LinkMenuKind { None, Procedure, Identifier, LocalIdentifier };
LinkMenuKind LinkMenuOf(const DisplayRef& ref);

struct ProcPopupContent {
  std::string declCaption;  // mProcDecl, the default item when visible
  bool declVisible = false;
  std::string refCaption;   // mProcRef
};
ProcPopupContent BuildProcPopup(const Context& ctx, int proc, bool currentIsDeclarations);

inline constexpr int kMaxPopupReferences = 51;
inline constexpr char kFurtherReferencesItem[] = "<Further references not in menu>";

struct PopupReference {
  std::string caption;  // "Assignment: Proc" or "Reference: Proc", TAB "[File]" if non-local
  int proc = 0;
};
struct IdentPopupContent {
  bool local = false;
  // mIdentHighlight for a local identifier, else mIdentDecl.
  std::string headCaption;
  std::vector<PopupReference> references;  // at most 51, in reference-table order
  bool further = false;  // more uses than items: "<Further references not in menu>"
};
IdentPopupContent BuildIdentPopup(const Context& ctx, int ident, bool local);

// "&Called by...": every procedure whose call list holds proc, in table order, as
// ProcedureTitle TAB FileDisplayName.
struct CallerLine {
  std::string text;
  int proc = 0;
};
std::vector<CallerLine> CalledByLines(const Context& ctx, int proc);
std::string CalledByCaption(const Context& ctx, int proc);

}  // namespace qm
