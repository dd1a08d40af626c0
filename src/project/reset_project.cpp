#include "project/reset_project.h"

#include <string>

#include "symbols/procedure_table.h"

namespace qm {

namespace {

constexpr const char* kStatisticLabels[] = {
    "AllFiles",   "BinaryFiles", "SourceFiles",        "SourceSize", "SourceLines",
    "Procedures", "VarsAndConsts", "LocalVarsAndConsts", "iRefs"};

}  // namespace

void ResetProject(Context& ctx) {
  MainView& view = *ctx.svc.view;
  view.UnloadProjectWindows();
  for (const char* label : kStatisticLabels) view.SetLabel(label, "0");
  view.SetLabel("ProjectTitle", "");
  view.SetProjectIcon("");
  view.SetControlEnabled("ShowFileDet", true);

  ctx.files.Clear();
  ctx.sourceReaders.Clear();
  ctx.controls.Clear();
  ctx.identRefs.Clear();
  ResetSymbolTables(ctx);

  // The project file stays: it is chosen before the reset and read after it.
  std::string file = std::move(ctx.project.File);
  ctx.project = ProjectInfo{};
  ctx.project.File = std::move(file);

  // A project that again fills the reference table is again analysed incompletely.
  ctx.run.identRefMessageShown = false;

  // The analysis state itself belongs to the driver, which has already started.
  AnalysisStatus& st = ctx.status;
  // The Stop button is shown before the project file is read: a click on it meanwhile
  // must still stop the analysis, which cleared the request itself when it started.
  if (!st.AnalysisRunning) st.StopRequested = false;
  st.TotalSourceBytes = 0;
  st.TotalSourceLines = 0;
  st.SourceFilesShown = 0;
  st.BinaryFilesShown = 0;
  st.StepName.clear();
}

}  // namespace qm
