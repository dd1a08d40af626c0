// How often an analysis and a report list host folders: each folder once, however many
// libraries are looked for on PATH and however many procedures a report reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "analysis/open_project.h"
#include "output/report_writer.h"
#include "platform/host_file_system.h"
#include "reports/list_procedures.h"
#include "support/test_context.h"
#include "unit/platform/temp_folder.h"

namespace qm {
namespace {

// Drive C: over a temporary folder that holds the project in PROJ and two PATH folders
// with a few programs each; PATH names only those two while the test runs.
class HostListingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tmp.path().empty());
    for (const char* tool : {"bin1/tool.exe", "bin1/other", "bin2/Helper.DLL", "bin2/z"})
      tmp.AddFile(tool);
    const char* path = std::getenv("PATH");
    savedPath_ = path ? path : "";
    ::setenv("PATH", (tmp / "bin1" + ":" + tmp / "bin2").c_str(), 1);
    fs.MapDrive('C', tmp.path());
    t.ctx.svc.fs = &fs;
  }
  void TearDown() override { ::setenv("PATH", savedPath_.c_str(), 1); }

  // A project of modules modules, the first with a Declare of each library, each with
  // procs procedures.
  void WriteProject(const std::vector<std::string>& libraries, int procs, int modules = 1) {
    std::string mak;
    for (int m = 1; m <= modules; ++m) {
      std::string module;
      if (m == 1)
        for (const std::string& lib : libraries)
          module += "Declare Sub Beep" + lib + " Lib \"" + lib + "\" ()\r\n";
      for (int p = 1; p <= procs; ++p) {
        std::string name = "P" + std::to_string(m) + "_" + std::to_string(p);
        module += "' " + name + "\r\nSub " + name + " ()\r\nEnd Sub\r\n";
      }
      tmp.AddFile("proj/mod" + std::to_string(m) + ".bas", &module);
      mak += "MOD" + std::to_string(m) + ".BAS\r\n";
    }
    tmp.AddFile("proj/demo.mak", &mak);
  }
  // Listings made while the project is opened and analysed.
  int AnalysisListings() {
    int before = fs.DirectoryListings();
    EXPECT_TRUE(OpenProject(t.ctx, "C:\\PROJ\\DEMO.MAK"));
    EXPECT_EQ(t.ctx.status.AnalysisState, kAnalysisComplete);
    return fs.DirectoryListings() - before;
  }

  test::TempFolder tmp;
  HostFileSystem fs{nullptr, "/"};
  test::TestContext t;
  std::string savedPath_;
};

TEST_F(HostListingsTest, LibrariesOnPathListEachFolderOncePerAnalysis) {
  WriteProject({"ONE"}, 1);
  const int oneLibrary = AnalysisListings();
  WriteProject({"ONE", "TWO", "THREE.DLL", "HELPER", "TOOL", "FOUR"}, 1);
  EXPECT_EQ(AnalysisListings(), oneLibrary);
  // Found on PATH in any case, and missing ones keep their own name.
  std::string files;
  for (int f = 1; f <= t.ctx.FileCount(); ++f) files += t.ctx.files[f].Name + "\n";
  EXPECT_NE(files.find("\\BIN2\\HELPER.DLL\n"), std::string::npos) << files;
  EXPECT_NE(files.find("\\BIN1\\TOOL.EXE\n"), std::string::npos) << files;
  EXPECT_NE(files.find("\nFOUR\n"), std::string::npos) << files;
}

TEST_F(HostListingsTest, AProcedureListListsTheProjectFolderOnce) {
  WriteProject({}, 10, 3);
  AnalysisListings();
  ReportWriter writer(t.ctx);
  std::ostringstream out;
  writer.SetOutputType(kOutputFile);
  writer.SetFileType(kFileText);
  writer.SetOutputStream(&out);
  int before = fs.DirectoryListings();
  ReportProcedureList(t.ctx, writer, ListProceduresOptions{});
  EXPECT_EQ(fs.DirectoryListings() - before, 2);  // C:\ and C:\PROJ
  EXPECT_NE(out.str().find("' P3_10\r\nSub P3_10 ()"), std::string::npos) << out.str();
}

// After an analysis on several threads the list reads the files with the readers phase
// 1 found them with: no folder is listed again, and a file changed since is read as it
// is now, as the list on one thread reads it.
TEST_F(HostListingsTest, AProcedureListAfterAnAnalysisOnThreadsListsNoFolder) {
  WriteProject({}, 10, 3);
  t.ctx.run.threads = 4;
  AnalysisListings();
  const std::string changed = "' changed\r\nSub P2_1 ()\r\nEnd Sub\r\n";
  tmp.AddFile("proj/mod2.bas", &changed);
  auto list = [&](int threads) {
    t.ctx.run.threads = threads;
    ReportWriter writer(t.ctx);
    writer.SetClock([] { return DateTime{2026, 12, 22, 9, 30, 0}; });
    std::ostringstream out;
    writer.SetOutputType(kOutputFile);
    writer.SetFileType(kFileText);
    writer.SetOutputStream(&out);
    ReportProcedureList(t.ctx, writer, ListProceduresOptions{});
    return out.str();
  };
  const int before = fs.DirectoryListings();
  const std::string apart = list(4);
  EXPECT_EQ(fs.DirectoryListings() - before, 0);
  EXPECT_NE(apart.find("' changed\r\nSub P2_1 ()\r\n"), std::string::npos) << apart;
  EXPECT_EQ(apart, list(1));
}

}  // namespace
}  // namespace qm
