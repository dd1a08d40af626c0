// The whole command-line program over projects that once made it run away, hang or
// lose what it was asked for.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "unit/app/cli_process.h"

namespace qm::test {
namespace {

std::string Crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// A Visual Basic 3 project of one module: 41 levels of two procedures, each calling
// both procedures of the next level (2^41 paths).
std::string WriteWideCallProject(const TempFolder& dir) {
  std::vector<std::string> lines;
  for (int level = 0; level < 41; ++level)
    for (int k = 0; k < 2; ++k) {
      lines.push_back("Sub P" + std::to_string(level) + "_" + std::to_string(k) + " ()");
      if (level + 1 < 41)
        for (int next = 0; next < 2; ++next)
          lines.push_back("    P" + std::to_string(level + 1) + "_" + std::to_string(next));
      lines.push_back("End Sub");
    }
  std::string module = Crlf(lines), project = Crlf({"WIDE.BAS"});
  dir.AddFile("WIDE.BAS", &module);
  return dir.AddFile("WIDE.MAK", &project);
}

TEST(CliReliability, CallTreeReportIsBoundedAndSaysSo) {
  TempFolder dir;
  const std::string project = WriteWideCallProject(dir);
  CliRun run = RunCli({project, "--report", "calltree", "--settings", dir / "Q.INI"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("Call tree too large."), std::string::npos) << run.err;
  EXPECT_LE(run.out.size(), 51u * 1024 * 1024);
  EXPECT_NE(run.out.find("Call tree too large."), std::string::npos);
  EXPECT_NE(run.out.find("Quillmap 3.0.03"), std::string::npos);  // the footer ends it
}

// Each of these once hung in open, grew to gigabytes or aborted.
TEST(CliReliability, PipesAndDevicesAreRefusedAtOnce) {
  TempFolder dir;
  ASSERT_EQ(::mkfifo((dir / "PIPE.BAS").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir / "PIPE.MAK").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", (dir / "ZERO.MAK").c_str()), 0);
  std::string module = Crlf({"Sub Main ()", "End Sub"});
  std::string project = Crlf({"MAIN.BAS", "PIPE.BAS", "Z:\\DEV\\ZERO"});
  dir.AddFile("MAIN.BAS", &module);
  const std::string mak = dir.AddFile("P.MAK", &project);
  const std::string settings = dir / "Q.INI";

  CliRun listed = RunCli({mak, "--settings", settings});
  EXPECT_EQ(listed.exitCode, 0) << listed.err;
  EXPECT_NE(listed.out.find("PIPE.BAS\tNot found\tNot a regular file\n"), std::string::npos)
      << listed.out;
  EXPECT_NE(listed.out.find("\\DEV\\ZERO\tNot found\tNot a regular file\n"), std::string::npos)
      << listed.out;

  const struct Case {
    std::vector<std::string> args;
    std::string message;
  } refused[] = {
      {{dir / "PIPE.MAK", "--settings", settings}, "Not a regular file"},
      {{dir / "ZERO.MAK", "--settings", settings}, "Not a regular file"},
      {{mak, "--settings", "/dev/zero"}, "settings file /dev/zero: Not a regular file"},
      {{mak, "--settings", dir / "PIPE.MAK"}, "Not a regular file"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.args[0] + " " + c.args[2]);
    CliRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace qm::test
