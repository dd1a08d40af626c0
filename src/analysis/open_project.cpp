#include "analysis/open_project.h"

#include <memory>

#include "analysis/analysis_driver.h"
#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "project/saved_analysis.h"

namespace qm {

namespace {

// The Open Project dialog; "" when cancelled.
std::string AskForProject(Context& ctx) {
  GoToProjectDirectory(ctx);
  FileDialogRequest request;
  request.title = "Open Project";
  request.fileName = "";
  request.defaultExt = "vbp";
  request.filter = "Project files|*.vbp;*.mak;*.anl|All files|*.*";
  std::string name = ctx.svc.dialogs->OpenFile(request);
  ctx.svc.events->ProcessEvents();
  if (!name.empty()) {
    // The dialog leaves the chosen folder current; that folder is the one remembered.
    ctx.svc.fs->ChangeDirectory(GetFileDir(name));
    SaveProjectDirectory(ctx);
  }
  return name;
}

}  // namespace

bool OpenProject(Context& ctx, const std::string& fileName) {
  Services& svc = ctx.svc;
  svc.dialogs->SetBusy(true);
  std::string name = fileName.empty() ? AskForProject(ctx) : fileName;
  if (name.empty()) {
    svc.dialogs->SetBusy(false);
    return false;
  }

  // An analysis file (or a bare name) stands for the project of the same base name.
  std::string ext = AnsiLower(GetFileExt(name));
  std::string projectFile = name;
  std::string analysisFile;
  if (ext == "anl" || ext.empty()) {
    projectFile = ChangeExtension(name, "vbp");
    if (!FileExists(*svc.fs, projectFile)) projectFile = ChangeExtension(name, "mak");
    if (ext == "anl") analysisFile = name;
  }

  svc.view->ClearLists();
  ctx.status.Gauge_MAX = 1;
  ctx.status.GAUGE_VALUE = 0;
  svc.view->SetGauge(0, 1);
  StartAnalysisUI(ctx);
  svc.events->ProcessEvents();
  svc.view->ShowProjectMenus();

  ctx.project.File = AnsiUpper(projectFile);
  svc.view->SetCaption("Quillmap 3.0 - " + GetFileNameExt(ctx.project.File));

  bool ok = ReadProjectFile(ctx, ctx.project.File);
  if (ok) {
    std::unique_ptr<SavedAnalysisReader> saved;
    if (!analysisFile.empty()) saved = OpenSavedAnalysis(ctx, analysisFile);
    RunAnalysis(ctx, saved.get());
  }
  // Also after a failed read: the window must leave its analysing state, or opening
  // another project would stay disabled.
  EndAnalysisUI(ctx);
  svc.dialogs->SetBusy(false);
  return ok;
}

}  // namespace qm
