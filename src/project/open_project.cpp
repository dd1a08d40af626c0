#include "project/open_project.h"

#include <memory>

#include "analysis/analysis_driver.h"
#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "project/project_group.h"
#include "project/saved_analysis.h"
#include "symbols/identifier_tables.h"

namespace qm {

namespace {

constexpr const char* kStatisticLabels[] = {
    "AllFiles",   "BinaryFiles", "SourceFiles",        "SourceSize", "SourceLines",
    "Procedures", "VarsAndConsts", "LocalVarsAndConsts", "iRefs"};

// The Open Project dialog; "" when cancelled.
std::string AskForProject(Context& ctx) {
  GoToProjectDirectory(ctx);
  FileDialogRequest request;
  request.title = "Open Project";
  request.fileName = "";
  request.defaultExt = "vbp";
  request.filter = "Project files|*.vbp;*.mak;*.anl;*.vbg|All files|*.*";
  std::string name = ctx.svc.dialogs->OpenFile(request);
  ctx.svc.events->ProcessEvents();
  if (!name.empty()) {
    // The dialog leaves the chosen folder current; that folder is the one remembered.
    ctx.svc.fs->ChangeDirectory(GetFileDir(name));
    SaveProjectDirectory(ctx);
  }
  return name;
}

// The project the user picks from a group file; "" when the group cannot be read (after
// its message) or the choice is cancelled.
std::string ChooseFromGroup(Context& ctx, const std::string& groupFile) {
  ProjectGroup group;
  std::string error;
  if (!ReadProjectGroup(*ctx.svc.fs, groupFile, group, error)) {
    ctx.svc.dialogs->MessageBox(error, "", MessageIcon::Exclamation, MessageButtons::Ok);
    return "";
  }
  std::vector<std::string> names;
  for (const std::string& project : group.projects) names.push_back(GetFileNameExt(project));
  int choice = ctx.svc.view->ChooseGroupProject(names);
  if (choice < 1 || choice > static_cast<int>(group.projects.size())) return "";
  return group.projects[static_cast<size_t>(choice - 1)];
}

}  // namespace

bool OpenProject(Context& ctx, const std::string& fileName) {
  Services& svc = ctx.svc;
  svc.dialogs->SetBusy(true);
  std::string name = fileName.empty() ? AskForProject(ctx) : fileName;
  if (IsGroupFileName(name)) name = ChooseFromGroup(ctx, name);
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

void ResetProject(Context& ctx) {
  MainView& view = *ctx.svc.view;
  view.UnloadProjectWindows();
  for (const char* label : kStatisticLabels) view.SetLabel(label, "0");
  view.SetLabel("ProjectTitle", "");
  view.SetProjectIcon("");
  view.SetControlEnabled("ShowFileDet", true);

  ctx.files.Reset(0);
  ctx.controls.Reset(0);
  ctx.identRefs.Reset(0);
  ResetSymbolTables(ctx);

  // The project file stays: it is chosen before the reset and read after it.
  std::string file = std::move(ctx.project.File);
  ctx.project = ProjectInfo{};
  ctx.project.File = std::move(file);

  // The analysis state itself belongs to the driver, which has already started.
  AnalysisStatus& st = ctx.status;
  st.StopRequested = false;
  st.TotalSourceBytes = 0;
  st.TotalSourceLines = 0;
  st.SourceFilesShown = 0;
  st.BinaryFilesShown = 0;
  st.StepName.clear();
}

}  // namespace qm
