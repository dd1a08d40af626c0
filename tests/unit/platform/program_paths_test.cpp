#include "platform/program_paths.h"

#include <unistd.h>

#include <set>

#include <gtest/gtest.h>

#include "unit/platform/temp_folder.h"

namespace qm {
namespace {

TEST(ProgramPaths, SettingsFileLocation) {
  struct Case {
    const char* name;
    std::string option;
    PathEnvironment env;
    std::string expected;
  } cases[] = {
      {"default", "", {"", "", "", "/home/me"}, "/home/me/.config/quillmap/QUILLMAP.INI"},
      {"xdg", "", {"", "/cfg", "", "/home/me"}, "/cfg/quillmap/QUILLMAP.INI"},
      {"relative xdg is ignored", "", {"", "cfg", "", "/home/me"},
       "/home/me/.config/quillmap/QUILLMAP.INI"},
      {"variable", "", {"/etc/q.ini", "/cfg", "", "/home/me"}, "/etc/q.ini"},
      {"option first", "/o.ini", {"/etc/q.ini", "", "", "/home/me"}, "/o.ini"},
      {"relative option", "my.ini", {"", "", "", "/home/me"}, "/start/my.ini"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SettingsFilePath(c.option, c.env, "/start"), c.expected) << c.name;
}

TEST(ProgramPaths, ProgramDirectoryIsWhereTheDeliveredFilesAre) {
  std::set<std::string> present;
  auto exists = [&](const std::string& p) { return present.count(p) > 0; };
  EXPECT_EQ(ChooseProgramDirectory("/build", "/usr/share/quillmap", "freqkeyw.txt", exists), "/build");
  present = {"/usr/share/quillmap/freqkeyw.txt"};
  EXPECT_EQ(ChooseProgramDirectory("/usr/bin", "/usr/share/quillmap", "freqkeyw.txt", exists),
            "/usr/share/quillmap");
  present.insert("/usr/bin/freqkeyw.txt");
  EXPECT_EQ(ChooseProgramDirectory("/usr/bin", "/usr/share/quillmap", "freqkeyw.txt", exists),
            "/usr/bin");
}

TEST(ProgramPaths, WritableDirectoryFallsBackToTheUsersDataFolder) {
  test::TempFolder tmp;
  PathEnvironment env{"", "", tmp / "data", tmp / "home"};
  EXPECT_EQ(ChooseWritableDirectory(tmp.path(), env), tmp.path());
  EXPECT_EQ(ChooseWritableDirectory(tmp / "missing", env), tmp / "data/quillmap");
  EXPECT_EQ(::access((tmp / "data/quillmap").c_str(), W_OK), 0);
  env.xdgDataHome.clear();
  EXPECT_EQ(ChooseWritableDirectory(tmp / "missing", env), tmp / "home/.local/share/quillmap");
}

TEST(ProgramPaths, DiscoversTheRunningProgram) {
  ProgramPaths paths = DiscoverProgramPaths();
  EXPECT_FALSE(ExecutableDirectory().empty());
  EXPECT_EQ(paths.startDir, CurrentHostDirectory());
  EXPECT_FALSE(paths.programDir.empty());
  EXPECT_FALSE(paths.writableDir.empty());
}

}  // namespace
}  // namespace qm
