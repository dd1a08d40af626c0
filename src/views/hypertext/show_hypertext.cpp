/*
 * Opens one hypertext window per owner and finds it again by object name among the owner's direct
 * children. The menu command turns a selection into a file and a procedure, then hands them to
 * ShowHypertext, which checks the request itself, gets or creates the form, fills it and brings it
 * to the front. Hooks are kept in a helper object under the same owner, so they can be set before
 * a form exists and outlast its deletion.
 */
#include "views/hypertext/show_hypertext.h"

#include <QApplication>

#include "reports/detail_window_texts.h"
#include "views/hypertext/hypertext_form.h"
#include "xref/hypertext_styles.h"

namespace qm {

namespace {

// The hooks live beside the views they are given to, as long as the owner.
class HookKeeper final : public QObject {
 public:
  explicit HookKeeper(QObject* owner) : QObject(owner) { setObjectName(kName); }
  static constexpr char kName[] = "HypertextHookKeeper";
  HypertextHooks hooks;
};

// HookKeeper has no Q_OBJECT macro, so findChild cannot pick it out by type; it is found by name
// and the cast confirms the type.
HookKeeper* KeeperOf(QWidget* owner) {
  return owner ? dynamic_cast<HookKeeper*>(owner->findChild<QObject*>(HookKeeper::kName, Qt::FindDirectChildrenOnly))
               : nullptr;
}

void Tell(Context& ctx, const std::string& text, MessageIcon icon) {
  if (ctx.svc.dialogs) ctx.svc.dialogs->MessageBox(text, "Hypertext", icon, MessageButtons::Ok);
}

}  // namespace

HyperTextForm& HypertextFormOf(Context& ctx, QWidget* owner) {
  if (auto* form = owner ? owner->findChild<HyperTextForm*>("HyperTextForm", Qt::FindDirectChildrenOnly) : nullptr)
    return *form;
  LoadHypertextSettings(ctx);
  auto* form = new HyperTextForm(ctx, owner);
  if (HookKeeper* keeper = KeeperOf(owner)) form->hooks = keeper->hooks;
  return *form;
}

void SetHypertextHooks(QWidget* owner, const HypertextHooks& hooks) {
  if (!owner) return;
  HookKeeper* keeper = KeeperOf(owner);
  if (!keeper) keeper = new HookKeeper(owner);
  keeper->hooks = hooks;
  if (auto* form = owner->findChild<HyperTextForm*>("HyperTextForm", Qt::FindDirectChildrenOnly))
    form->hooks = hooks;
}

void ShowHypertext(Context& ctx, int fileIndex, int procIndex, QWidget* owner, const std::string& highlight) {
  if (ctx.status.AnalysisRunning) {
    Tell(ctx, kAnalysisRunningMessage, MessageIcon::Exclamation);
    return;
  }
  // The range test comes first, since a file record may be read only for an index from 1 to
  // FileCount.
  if (fileIndex < 1 || fileIndex > ctx.FileCount() || !ctx.files[fileIndex].IsBasic ||
      ctx.files[fileIndex].IsBinary) {
    Tell(ctx, kNotTextBasicMessage, MessageIcon::Exclamation);
    return;
  }
  // Only the range is checked here: the caller must see to it that the procedure belongs to the
  // file.
  if (procIndex < 1 || procIndex > ctx.ProcCount()) procIndex = ctx.files[fileIndex].DeclProc;
  HyperTextForm& form = HypertextFormOf(ctx, owner);
  form.ShowFor(fileIndex, procIndex, highlight);
  form.show();
  form.raise();
  form.activateWindow();
}

void ShowHypertextCommand(Context& ctx, int selectedFile, int selectedProc, QWidget* owner) {
  if (ctx.FileCount() == 0) {
    QApplication::beep();
    return;
  }
  // With a procedure selected but no file, the procedure's own file is used.
  if (selectedFile < 1 && selectedProc >= 1 && selectedProc <= ctx.ProcCount())
    selectedFile = ctx.procs[selectedProc].FileIndex;
  if (selectedFile < 1 || selectedFile > ctx.FileCount()) {
    Tell(ctx, "Select a file or a procedure to see and press the Hypertext button again.",
         MessageIcon::Information);
    return;
  }
  const FileRecord& file = ctx.files[selectedFile];
  const std::string name = FileNameForPerson(ctx, selectedFile);
  if (!file.IsBasic) {
    Tell(ctx, "Cannot show hypertext, file " + name + " is not a Basic file.", MessageIcon::Exclamation);
    return;
  }
  if (file.IsBinary) {
    Tell(ctx, "Cannot show hypertext, file " + name + " was not saved in text format.",
         MessageIcon::Exclamation);
    return;
  }
  // A procedure selected in another file is ignored: file 2 with a procedure of file 3 opens file
  // 2 at its declarations.
  bool procOfFile = selectedProc >= 1 && selectedProc <= ctx.ProcCount() &&
                    ctx.procs[selectedProc].FileIndex == selectedFile;
  ShowHypertext(ctx, selectedFile, procOfFile ? selectedProc : file.DeclProc, owner);
}

void ClearHypertext(QWidget* owner) {
  if (!owner) return;
  if (auto* form = owner->findChild<HyperTextForm*>("HyperTextForm", Qt::FindDirectChildrenOnly))
    form->ClearView();
}

}  // namespace qm
