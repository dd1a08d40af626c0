/*
 * Checks a request for a call tree, builds the outline of the wanted kind and opens it in an
 * OLTree window. Requests that cannot be met return nullptr before the busy state is set or a
 * window exists, so there is nothing to undo on those paths.
 */
#include "views/calltree/show_call_tree.h"

#include <QPalette>
#include <optional>

#include "platform/qt/qt_text.h"
#include "project/file_names.h"
#include "views/calltree/ol_tree.h"

namespace qm {

namespace {

// True means a refusal was shown and the caller must stop; an empty optional shows nothing.
bool Refused(Context& ctx, const std::optional<TreeRefusal>& refusal) {
  if (!refusal) return false;
  ctx.svc.dialogs->MessageBox(refusal->text, "", refusal->icon, MessageButtons::Ok);
  return true;
}

// The file tree's window is purple around its outline.
void SetFileTreeColor(QWidget* window) {
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, QColor(128, 0, 128));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
}

}  // namespace

OLTree* ShowCallTree(Context& ctx, ReportWriter& writer, int kind, int selectedFile,
                     int selectedProc, QWidget* parent, size_t itemLimit) {
  switch (kind) {
    case kTreeSelectedFile:
      if (Refused(ctx, CheckFileTree(ctx, selectedFile))) return nullptr;
      // Indexes count from 1. One outside the range that passed the check ends here without a
      // message.
      if (selectedFile < 1 || selectedFile > ctx.FileCount()) return nullptr;
      break;
    case kTreeSelectedProcedure:
      if (Refused(ctx, CheckProcedureTree(ctx, selectedProc))) return nullptr;
      if (selectedProc < 1 || selectedProc > ctx.ProcCount()) return nullptr;
      break;
    case kTreeAllProcedures:
    case kTreeFiles:
      break;
    default:
      return nullptr;
  }

  ctx.svc.dialogs->SetBusy(true);
  CallTreeOutline outline;
  switch (kind) {
    case kTreeAllProcedures: outline = BuildProcTreeAll(ctx, itemLimit); break;
    case kTreeSelectedFile: outline = BuildProcTreeFile(ctx, selectedFile, itemLimit); break;
    case kTreeSelectedProcedure: outline = BuildProcTreeSelected(ctx, selectedProc, itemLimit); break;
    // Only kTreeFiles can get here, as the first switch returned for unknown kinds.
    default: outline = BuildFileTree(ctx, itemLimit); break;
  }
  auto* window = new OLTree(writer, parent);
  if (kind == kTreeFiles) SetFileTreeColor(window);
  // Must come before ShowRootAs, which alters the root item created here.
  window->SetOutline(outline);
  // The project is named as its file is spelt on disk.
  if (ctx.svc.fs && !ctx.project.File.empty())
    window->ShowRootAs(AnsiToQString(ctx.run.codePage,
                                     NameOfPathForPerson(PathForPerson(*ctx.svc.fs, ctx.run.codePage, ctx.project.File),
                                                         ctx.run.codePage)));
  // Busy ends before the message box, which waits for the user.
  ctx.svc.dialogs->SetBusy(false);

  if (outline.tooLarge)
    ctx.svc.dialogs->MessageBox(outline.message, "", MessageIcon::Information, MessageButtons::Ok);
  window->show();
  return window;
}

}  // namespace qm
