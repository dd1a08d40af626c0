#include "analysis/open_project.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "analysis/analysis_driver.h"
#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "project/project_group.h"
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
  request.filter = "Project files|*.vbp;*.mak;*.anl;*.vbg|All files|*.*";
  std::string name = ctx.svc.dialogs->OpenFile(request);
  ctx.svc.events->ProcessEvents();
  if (!name.empty()) {
    // The dialog leaves the chosen folder current; that folder is the one remembered.
    ctx.svc.fs->ChangeDirectory(GetFileDir(name, ctx.run.codePage));
    SaveProjectDirectory(ctx);
  }
  return name;
}

// The project file as the person named it: on the host, in the spelling given.
std::string ProjectPathForPerson(FileSystem& fs, const CodePage& codePage, const std::string& dosPath) {
  std::optional<std::string> host = fs.ToHostPath(dosPath);
  return host ? codePage.FromUtf8(*host) : dosPath;
}

// Bytes no project file holds: NUL, and control characters other than tab, line ends,
// form feed and the DOS end-of-file mark.
bool LooksLikeText(std::string_view bytes) {
  for (unsigned char c : bytes)
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != 0x1A) return false;
  return true;
}

// The project the user picks from a group file; "" when the group cannot be read (after
// its message) or the choice is cancelled.
std::string ChooseFromGroup(Context& ctx, const std::string& groupFile) {
  ProjectGroup group;
  std::string error = ProjectFileProblem(*ctx.svc.fs, ctx.run.codePage, groupFile, groupFile);
  if (!error.empty() || !ReadProjectGroup(*ctx.svc.fs, ctx.run.codePage, groupFile, group, error)) {
    ctx.svc.dialogs->MessageBox(error, "", MessageIcon::Exclamation, MessageButtons::Ok);
    return "";
  }
  std::vector<std::string> names;
  for (const std::string& project : group.projects)
    names.push_back(NameOfPathForPerson(ProjectPathForPerson(*ctx.svc.fs, ctx.run.codePage, project), ctx.run.codePage));
  int choice = ctx.svc.view->ChooseGroupProject(names);
  if (choice < 1 || choice > static_cast<int>(group.projects.size())) return "";
  return group.projects[static_cast<size_t>(choice - 1)];
}

// One message for every file that was not read as what the project file says it is.
void ShowMisreadFiles(Context& ctx) {
  const std::vector<std::string>& files = ctx.project.MisreadFiles;
  if (files.empty()) return;
  std::string text = "These files could not be read as what the project file says they are:";
  for (const std::string& file : files) text += "\n" + file;
  ctx.svc.dialogs->MessageBox(text, "", MessageIcon::Exclamation, MessageButtons::Ok);
}

}  // namespace

std::string ProjectFileProblem(FileSystem& fs, const CodePage& codePage, const std::string& named,
                               const std::string& projectFile) {
  auto cannotOpen = [&fs, &codePage](const std::string& dos, int err) {
    return "Cannot open " + ProjectPathForPerson(fs, codePage, dos) + ": " + std::strerror(err) + ".";
  };
  if (fs.IsDirectory(named)) return cannotOpen(named, EISDIR);
  if (fs.IsDirectory(projectFile)) return cannotOpen(projectFile, EISDIR);
  if (std::string why = fs.NotRegularReason(projectFile); !why.empty())
    return "Cannot open " + ProjectPathForPerson(fs, codePage, projectFile) + ": " + why + ".";  // a pipe or a device
  if (!fs.Stat(projectFile)) return cannotOpen(projectFile, ENOENT);
  ReadResult read = fs.ReadFile(projectFile);
  if (!read.ok) return "Cannot open " + ProjectPathForPerson(fs, codePage, projectFile) + ": " + read.error + ".";
  if (!LooksLikeText(read.bytes))
    return ProjectPathForPerson(fs, codePage, projectFile) + " is not a Visual Basic project file.";
  // Visual Basic never writes a project without a line; an empty one is a file cut short
  // (a failed copy or checkout), which would open silently as a project of no files.
  if (read.bytes.find_first_not_of(" \t\r\n\f\x1A") == std::string::npos)
    return ProjectPathForPerson(fs, codePage, projectFile) + " is empty: it is not a Visual Basic project file.";
  return "";
}

bool OpenProject(Context& ctx, const std::string& fileName) {
  Services& svc = ctx.svc;
  svc.dialogs->SetBusy(true);
  std::string name = fileName.empty() ? AskForProject(ctx) : fileName;
  if (IsGroupFileName(name, ctx.run.codePage)) name = ChooseFromGroup(ctx, name);
  if (name.empty()) {
    svc.dialogs->SetBusy(false);
    return false;
  }

  // One operation from the checks of the project file to the end of the analysis: each
  // folder is listed once, and what the disk told is let go of only once the end of the
  // analysis is shown.
  std::optional<FileSystemOperation> operation;
  operation.emplace(*svc.fs);

  // An analysis file (or a bare name) stands for the project of the same base name.
  std::string ext = AnsiLower(GetFileExt(name, ctx.run.codePage));
  std::string projectFile = name;
  std::string analysisFile;
  if ((ext == "anl" || ext.empty()) && !svc.fs->IsDirectory(name)) {
    projectFile = ChangeExtension(name, "vbp", ctx.run.codePage);
    if (!FileExists(*svc.fs, projectFile)) projectFile = ChangeExtension(name, "mak", ctx.run.codePage);
    if (ext == "anl") analysisFile = name;
  }
  if (std::string problem = ProjectFileProblem(*svc.fs, ctx.run.codePage, name, projectFile); !problem.empty()) {
    svc.dialogs->MessageBox(problem, "", MessageIcon::Exclamation, MessageButtons::Ok);
    svc.dialogs->SetBusy(false);
    return false;
  }

  // The next Open Project starts beside this one, also when it was named on the command line.
  svc.settings->Write("General", "ProjectDirectory", GetFileDir(projectFile, ctx.run.codePage));

  svc.view->ClearLists();
  ctx.status.Gauge_MAX = 1;
  ctx.status.GAUGE_VALUE = 0;
  svc.view->SetGauge(0, 1);
  StartAnalysisUI(ctx);
  svc.events->ProcessEvents();
  svc.view->ShowProjectMenus();

  ctx.project.File = ctx.run.codePage.Upper(projectFile);
  svc.view->SetCaption("Quillmap 3.0 - " +
                       NameOfPathForPerson(ProjectPathForPerson(*svc.fs, ctx.run.codePage, projectFile), ctx.run.codePage));

  bool ok = ReadProjectFile(ctx, ctx.project.File);
  if (ok) {
    std::unique_ptr<SavedAnalysisReader> saved;
    if (!analysisFile.empty()) saved = OpenSavedAnalysis(ctx, analysisFile);
    RunAnalysis(ctx, saved.get());
  }
  // Also after a failed read: the window must leave its analysing state, or opening
  // another project would stay disabled.
  EndAnalysisUI(ctx);
  operation.reset();
  if (ok) ShowMisreadFiles(ctx);
  svc.dialogs->SetBusy(false);
  return ok;
}

}  // namespace qm
