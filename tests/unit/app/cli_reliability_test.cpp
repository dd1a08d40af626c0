// The whole command-line program over projects that once made it run away, hang or
// lose what it was asked for.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/ansi_text.h"
#include "unit/app/cli_process.h"

namespace qm::test {
namespace {

// The host file of dir whose name is the last part of a DOS path, in any case.
std::string HostFileIn(const TempFolder& dir, const std::string& dos) {
  const std::string name = dos.substr(dos.find_last_of('\\') + 1);
  for (const std::string& entry : dir.Names())
    if (AnsiUpper(entry) == name) return dir / entry;
  return dir / "missing";
}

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
    EXPECT_EQ(run.exitCode, 2) << "a project or settings file that cannot be read gives no verdict";
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// The file table's paths (column 2) of a run without other options.
std::vector<std::string> ListedFiles(const std::string& table) {
  std::vector<std::string> names;
  for (size_t at = 0; at < table.size();) {
    size_t end = table.find('\n', at);
    std::string row = table.substr(at, end - at);
    size_t tab = row.find('\t');
    names.push_back(row.substr(tab + 1, row.find('\t', tab + 1) - tab - 1));
    at = end == std::string::npos ? table.size() : end + 1;
  }
  return names;
}

std::string SavedDate(const std::string& hostPath) {
  struct stat st {};
  if (::stat(hostPath.c_str(), &st) != 0) return "#1990-01-01 00:00:00#";
  struct tm tm {};
  localtime_r(&st.st_mtime, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "#%Y-%m-%d %H:%M:%S#", &tm);
  return buf;
}

std::string WithoutUnchangedFlags(std::string json) {
  const std::string flag = "\"Unchanged\": true";
  for (size_t at = json.find(flag); at != std::string::npos; at = json.find(flag, at))
    json.replace(at, flag.size(), "\"Unchanged\": false");
  return json;
}

// A saved analysis beside each sample: its dates matching, one file changed since, and
// cut off inside a section. Every file is analysed all the same.
TEST(CliReliability, SavedAnalysisGivesTheProjectsOwnResults) {
  const struct Sample {
    const char* folder;
    const char* project;
  } samples[] = {{"vb3", "ORDERS.MAK"}, {"vb4", "INVENTRY.VBP"}};
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.project);
    TempFolder dir;
    std::filesystem::copy(std::string(QUILLMAP_SOURCE_DIR "/examples/") + sample.folder, dir.path());
    const std::string settings = dir / "Q.INI", project = dir / sample.project;
    CliRun plain = RunCli({project, "--json", "--settings", settings});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    std::vector<std::string> files = ListedFiles(RunCli({project, "--settings", settings}).out);
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
      return TextLess(a, b);
    });
    auto sections = [&](const std::string& changedFile) {
      std::string text = "Analysis 2.1 saved\r\n";
      for (const std::string& name : files) {
        text += "\"" + name + "\"," +
                (name == changedFile ? "#1990-01-01 00:00:00#" : SavedDate(HostFileIn(dir, name))) +
                "\r\nbody line\r\n#END FILE\r\n";
      }
      return text + "#END FILES\r\n#START REFS\r\n1,2,3\r\n";
    };
    const std::string matching = sections("");
    const std::string analyses[] = {matching, sections(files[1]),
                                    matching.substr(0, matching.find("body line", matching.size() / 2))};
    const std::string anl = std::filesystem::path(project).replace_extension(".ANL").string();
    bool sawUnchanged = false;
    for (const std::string& text : analyses) {
      dir.AddFile(std::filesystem::path(anl).filename().string(), &text);
      CliRun saved = RunCli({anl, "--json", "--settings", settings});
      EXPECT_EQ(saved.exitCode, 0) << saved.err;
      EXPECT_EQ(saved.err, "");
      sawUnchanged |= saved.out.find("\"Unchanged\": true") != std::string::npos;
      EXPECT_EQ(WithoutUnchangedFlags(saved.out), plain.out);
    }
    EXPECT_TRUE(sawUnchanged);  // the dates were taken as unchanged
  }
}

// Root reads a file of mode 000 all the same; the in-memory file system covers that
// case in the unreadable source tests.
TEST(CliReliability, UnreadableSourceIsAnAnalysisError) {
  if (::geteuid() == 0) GTEST_SKIP() << "running as root, which reads a file of mode 000";
  TempFolder dir;
  std::string module = Crlf({"Sub Main ()", "End Sub"}), project = Crlf({"MAIN.BAS"});
  const std::string source = dir.AddFile("MAIN.BAS", &module);
  const std::string mak = dir.AddFile("P.MAK", &project);
  ASSERT_EQ(::chmod(source.c_str(), 0), 0);
  CliRun run = RunCli({mak, "--stats", "--settings", dir / "Q.INI"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("An error occurred during analysis phase 1. (MAIN.BAS: Permission denied)"),
            std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace qm::test
