/*
 * Feeds small .VBG texts to ReadProjectGroup and checks the list of project paths, the lookup in
 * that list by FindGroupProject, and the error text when a file is no usable group.
 */
#include "project/project_group.h"

#include <gtest/gtest.h>

#include "support/test_context.h"

namespace qm {
namespace {

// Main.vbp stands second and is named twice, yet comes first and only once; the empty entry is
// dropped. Paths are resolved against the group's directory, so "..\Shared\Lib.vbp" becomes
// C:\VB\SHARED\LIB.VBP.
TEST(ProjectGroup, StartupProjectFirstThenTheOthersOnce) {
  test::TestContext t;
  t.fs.AddFile("C:\\VB\\G\\ALL.VBG",
               "VBGROUP 5.0\r\n"
               "Project=Tools\\Tools.vbp\r\n"
               "StartupProject=Main.vbp\r\n"
               "Project=..\\Shared\\Lib.vbp\r\n"
               "Project=Main.vbp\r\n"
               "Project=\r\n");
  ProjectGroup group;
  std::string error;
  ASSERT_TRUE(ReadProjectGroup(t.fs, t.ctx.run.codePage, "C:\\VB\\G\\ALL.VBG", group, error)) << error;
  EXPECT_EQ(group.projects, (std::vector<std::string>{"C:\\VB\\G\\MAIN.VBP", "C:\\VB\\G\\TOOLS\\TOOLS.VBP",
                                                      "C:\\VB\\SHARED\\LIB.VBP"}));
  EXPECT_EQ(FindGroupProject(group, "lib.vbp", t.ctx.run.codePage), 2);
  EXPECT_EQ(FindGroupProject(group, "TOOLS", t.ctx.run.codePage), 1);  // the extension may be left off
  EXPECT_EQ(FindGroupProject(group, "Other.vbp", t.ctx.run.codePage), -1);
}

// Failures are reported through the error string, with the group's name but not its directory.
TEST(ProjectGroup, WhatIsNoGroup) {
  struct Case { const char* what; const char* text; const char* error; } cases[] = {
      {"a project", "Type=Exe\r\nForm=F.frm\r\n", "P.VBG is not a project group (its first line is not VBGROUP)."},
      {"no project", "VBGROUP 5.0\r\n", "P.VBG names no project."},
      {"missing", nullptr, "File not found"},
  };
  for (const auto& c : cases) {
    test::TestContext t;
    t.fs.AddDirectory("C:\\VB");
    if (c.text) t.fs.AddFile("C:\\VB\\P.VBG", c.text);
    ProjectGroup group;
    std::string error;
    EXPECT_FALSE(ReadProjectGroup(t.fs, t.ctx.run.codePage, "C:\\VB\\P.VBG", group, error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
}

}  // namespace
}  // namespace qm
