#include "platform/posix/terminal_launcher.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "unit/platform/temp_folder.h"

namespace qm {
namespace {

TEST(TerminalLauncher, HandsTheArgumentsToTheTerminalUnchanged) {
  std::vector<std::string> argv = {"/usr/bin/arj", "a", "/tmp/my archive.arj", "!/tmp/$x;y.lst"};
  std::vector<std::string> inTerminal = {"/usr/bin/x-terminal-emulator", "-e"};
  inTerminal.insert(inTerminal.end(), argv.begin(), argv.end());
  EXPECT_EQ(TerminalCommand("/usr/bin/x-terminal-emulator", argv), inTerminal);
  EXPECT_EQ(TerminalCommand("", argv), argv);
}

TEST(TerminalLauncher, ProgramsAreFoundAsNamedThenInLowerCase) {
  test::TempFolder dir;
  for (const char* name : {"arj", "Pkzip", "pkzip"}) {
    std::string script = "#!/bin/sh\n";
    ::chmod(dir.AddFile(name, &script).c_str(), 0755);
  }
  const char* old = std::getenv("PATH");
  const std::string saved = old ? old : "";
  ::setenv("PATH", ("/nonexistent:" + dir.path()).c_str(), 1);
  EXPECT_EQ(FindExecutable("ARJ"), dir / "arj");
  EXPECT_EQ(FindExecutable("arj"), dir / "arj");
  EXPECT_EQ(FindExecutable("Pkzip"), dir / "Pkzip");  // as named comes first
  EXPECT_EQ(FindExecutable("PKZIP"), dir / "pkzip");
  EXPECT_EQ(FindExecutable("LHA"), "");
  ::setenv("PATH", saved.c_str(), 1);
}

TEST(TerminalLauncher, AMissingProgramStartsNothing) {
  TerminalLauncher launcher;
  std::string error;
  EXPECT_FALSE(launcher.Launch({"quillmap-no-such-archiver", "a"}, &error));
  EXPECT_EQ(error, "quillmap-no-such-archiver: program not found");
  EXPECT_FALSE(launcher.Launch({}, &error));
  EXPECT_EQ(FindExecutable("/no/such/dir/arj"), "");
  EXPECT_NE(FindExecutable("sh"), "");
}

TEST(TerminalLauncher, DetachedProgramGetsEachArgumentAsItStands) {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((x && *x) || (wayland && *wayland)) GTEST_SKIP() << "a desktop would open a terminal window";
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("quillmap-launch-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::path target = dir / "a b;$HOME `x`.lst";
  TerminalLauncher launcher;
  std::string error;
  ASSERT_TRUE(launcher.Launch({"touch", target.string()}, &error)) << error;
  for (int i = 0; i < 200 && !std::filesystem::exists(target); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  EXPECT_TRUE(std::filesystem::exists(target));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qm
