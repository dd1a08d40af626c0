// Opening a project: choosing the file, resetting the tables, reading the project file
// and running the analysis.
#pragma once

#include <string>

#include "project/context.h"

namespace qm {

// The command "Open project..." (empty name: the Open Project dialog) and the
// command-line start. Returns true when the project file was read.
bool OpenProject(Context& ctx, const std::string& fileName);
// Reads a .MAK or .VBP into the file table (after ResetProject); false with the
// system's error text shown when it cannot be read.
bool ReadProjectFile(Context& ctx, const std::string& dosPath);
// Why the project file (named by the person as named) cannot be opened, as a message
// naming it; "" when it can. Checked before the window shows anything of a new project,
// so that a mistyped name leaves the open project, the caption and the gauge as they were.
std::string ProjectFileProblem(FileSystem& fs, const std::string& named, const std::string& projectFile);
// Empties every project table and statistic before a new project.
void ResetProject(Context& ctx);

}  // namespace qm
