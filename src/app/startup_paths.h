// Hands the program's host folders to the engine as DOS paths at start-up.
#pragma once

#include "model/context.h"
#include "platform/file_system.h"
#include "platform/program_paths.h"

namespace qm {

// Sets programDir, writableDir and startDir of the services from host folders (a folder
// no drive covers is left empty) and makes the start directory the current one.
void SetProgramFolders(Services& svc, FileSystem& fs, const ProgramPaths& paths);

}  // namespace qm
