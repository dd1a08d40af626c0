// Opening a project: choosing the file, resetting the tables, reading the project file
// and running the analysis. Reading and resetting are declared with their project side.
#pragma once

#include <string>

#include "model/context.h"
#include "project/project_reader.h"
#include "project/reset_project.h"

namespace qm {

// The command "Open project..." (empty name: the Open Project dialog) and the
// command-line start. Returns true when the project file was read.
bool OpenProject(Context& ctx, const std::string& fileName);
// Why the project file (named by the person as named) cannot be opened, as a message
// naming it; "" when it can. Checked before the window shows anything of a new project,
// so that a mistyped name leaves the open project, the caption and the gauge as they were.
std::string ProjectFileProblem(FileSystem& fs, const CodePage& codePage, const std::string& named,
                               const std::string& projectFile);

}  // namespace qm
