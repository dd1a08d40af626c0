/*
 * Maps drive C to a temporary folder and checks that SetProgramFolders stores the host folders as
 * upper-case DOS paths, and that the start folder becomes the current one of that drive.
 */
#include "app/startup_paths.h"

#include <gtest/gtest.h>

#include "platform/host_file_system.h"
#include "unit/platform/temp_folder.h"

namespace qm {
namespace {

TEST(StartupPaths, HostFoldersBecomeDosPathsAndTheStartFolderIsCurrent) {
  test::TempFolder tmp;
  tmp.AddFolder("bin");
  tmp.AddFolder("Work/Proj");
  HostFileSystem fs(nullptr, "/");
  fs.MapDrive('C', tmp.path());
  Services svc;
  SetProgramFolders(svc, fs, {tmp / "bin", tmp / "bin", tmp / "Work/Proj"});
  EXPECT_EQ(svc.programDir, "C:\\BIN");
  EXPECT_EQ(svc.writableDir, "C:\\BIN");
  EXPECT_EQ(svc.startDir, "C:\\WORK\\PROJ");
  EXPECT_EQ(fs.CurrentDrive(), "C:");
  EXPECT_EQ(fs.CurrentDirectoryOf("C:"), "C:\\WORK\\PROJ");
}

}  // namespace
}  // namespace qm
