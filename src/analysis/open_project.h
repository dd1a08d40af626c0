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

}  // namespace qm
