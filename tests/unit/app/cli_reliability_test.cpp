// The whole command-line program over projects that once made it run away, hang or
// lose what it was asked for.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qm::test
