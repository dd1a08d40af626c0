/*
 * Translates the host folders to DOS paths, and changes directory only when the start folder has
 * one.
 */
#include "app/startup_paths.h"

namespace qm {

void SetProgramFolders(Services& svc, FileSystem& fs, const ProgramPaths& paths) {
  svc.programDir = fs.ToDosPath(paths.programDir).value_or("");
  svc.writableDir = fs.ToDosPath(paths.writableDir).value_or("");
  svc.startDir = fs.ToDosPath(paths.startDir).value_or("");
  if (!svc.startDir.empty()) fs.ChangeDirectory(svc.startDir);
}

}  // namespace qm
