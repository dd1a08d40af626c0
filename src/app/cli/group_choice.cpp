/*
 * Settles which single project is analysed. A path that is no group file passes unchanged, while a
 * group file is checked, read and replaced by one of its projects. On failure project keeps the
 * path it came with only if ProjectFileProblem leaves it alone.
 */
#include "app/cli/group_choice.h"

#include <iostream>

#include "analysis/open_project.h"
#include "project/file_names.h"
#include "project/project_group.h"

namespace qm::cli {

int ChooseGroupProject(FileSystem& fs, const CodePage& codePage, const CliOptions& options,
                       std::string& project) {
  if (!IsGroupFileName(project, codePage)) {
    if (options.groupProject.empty()) return kExitOk;
    std::cerr << "quillmap-cli: --group-project needs a group file (.vbg) as PROJECT\n";
    return kExitUsage;
  }
  ProjectGroup group;
  std::string error = ProjectFileProblem(fs, codePage, project, project);
  if (!error.empty() || !ReadProjectGroup(fs, codePage, project, group, error)) {
    std::cerr << "quillmap-cli: " << codePage.ToUtf8(error) << '\n';
    return kExitProjectUnreadable;
  }
  // Index 0 stands for the start-up project when no name was given.
  int chosen = 0;
  if (!options.groupProject.empty()) {
    // The typed name is UTF-8 and is converted to the project's code page before the search; a
    // negative result means no match.
    chosen = FindGroupProject(group, codePage.FromUtf8(options.groupProject), codePage);
    if (chosen < 0) {
      std::cerr << "quillmap-cli: no project '" << options.groupProject << "' in the group; choices:\n";
      for (const std::string& p : group.projects) std::cerr << "  " << codePage.ToUtf8(GetFileNameExt(p, codePage)) << '\n';
      return kExitUsage;
    }
  }
  project = group.projects[static_cast<size_t>(chosen)];
  return kExitOk;
}

}  // namespace qm::cli
