#include "platform/host_file_system.h"

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/ansi_text.h"
#include "platform/ini_file.h"
#include "support/memory_settings.h"
#include "unit/platform/temp_folder.h"

namespace qm {
namespace {

using test::TempFolder;

// The DOS form of an absolute host path on drive Z:.
std::string OnDriveZ(std::string host) {
  for (char& c : host) c = c == '/' ? '\\' : c;
  return "Z:" + AnsiUpper(host);
}

// Drive C: over a temporary folder holding a project as it comes from Windows: names
// whose case differs from the project file, clashing names, a Windows-1252 name and
// folders reached through short names.
class HostFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tmp.path().empty());
    for (const char* name : {"Vb/Proj/Form2.frm", "Vb/Proj/FORM3.FRM", "Vb/Proj/form3.frm",
                             "Vb/Proj/main.Bas", "Vb/Proj/MAIN.bas", "Vb/Proj/m\xC3\xB3" "dulo1.bas",
                             "Vb/ECW Manual.doc", "Vb/ECW Manuscript.doc", "Vb/ECWManx.txt",
                             "Vb/Map Editor 1/x.txt", "Vb/Map Editor 3/x.txt", "Vb/index.html"})
      tmp.AddFile(name);
    fs.MapDrive('C', tmp.path());
  }

  TempFolder tmp;
  HostFileSystem fs{nullptr, "/"};
};

TEST_F(HostFileSystemTest, FindsEachComponentAmongTheRealEntries) {
  struct Case { const char* dos; const char* host; } cases[] = {
      {"C:\\VB\\PROJ\\FORM2.FRM", "Vb/Proj/Form2.frm"},
      {"c:\\vb\\proj\\form2.frm", "Vb/Proj/Form2.frm"},
      {"C:/VB/PROJ/FORM2.FRM", "Vb/Proj/Form2.frm"},
      // An exact match wins over the others.
      {"C:\\VB\\PROJ\\FORM3.FRM", "Vb/Proj/FORM3.FRM"},
      {"C:\\VB\\PROJ\\form3.frm", "Vb/Proj/form3.frm"},
      // Several case-insensitive matches: the first in sorted order.
      {"C:\\VB\\PROJ\\MAIN.BAS", "Vb/Proj/MAIN.bas"},
      // Windows-1252 in the project, UTF-8 on disk.
      {"C:\\VB\\PROJ\\M\xD3" "DULO1.BAS", "Vb/Proj/m\xC3\xB3" "dulo1.bas"},
      // Short names: blanks and periods removed, the same extension, the N-th in order.
      {"C:\\VB\\ECWMAN~1.DOC", "Vb/ECW Manual.doc"},
      {"C:\\VB\\ECWMAN~2.DOC", "Vb/ECW Manuscript.doc"},
      {"C:\\VB\\ECWMAN~1.TXT", "Vb/ECWManx.txt"},
      {"C:\\VB\\MAPEDI~2\\X.TXT", "Vb/Map Editor 3/x.txt"},
      {"C:\\VB\\INDEX~1.HTM", "Vb/index.html"},
      {"C:\\VB\\PROJ\\..\\.\\PROJ\\FORM2.FRM", "Vb/Proj/Form2.frm"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fs.ToHostPath(c.dos).value_or("(none)"), tmp / c.host) << c.dos;
    ReadResult r = fs.ReadFile(c.dos);
    EXPECT_TRUE(r.ok) << c.dos << ": " << r.error;
    EXPECT_EQ(r.bytes, c.host) << c.dos;
  }
}

TEST_F(HostFileSystemTest, MissingFilesFoldersAndDrivesFailWithTheirTexts) {
  struct Case { const char* dos; const char* error; } cases[] = {
      {"C:\\VB\\PROJ\\NONE.FRM", "File not found"},
      {"C:\\VB\\ECWMAN~3.DOC", "File not found"},  // only two long names stand for it
      {"C:\\VB\\NONE\\FORM2.FRM", "Path not found"},
      {"C:\\VB\\PROJ\\FORM2.FRM\\X", "Path not found"},
      {"Q:\\VB\\PROJ.VBP", "Path not found"},  // an unmapped drive holds no files
      {"C:\\VB\\PROJ", "Is a directory"},
  };
  for (const auto& c : cases) {
    ReadResult r = fs.ReadFile(c.dos);
    EXPECT_FALSE(r.ok) << c.dos;
    EXPECT_EQ(r.error, c.error) << c.dos;
    EXPECT_FALSE(fs.Stat(c.dos)) << c.dos;
  }
  EXPECT_TRUE(fs.IsDirectory("C:\\VB\\PROJ"));
  EXPECT_TRUE(fs.IsDirectory("C:\\"));
  EXPECT_FALSE(fs.IsDirectory("C:\\VB\\PROJ\\FORM2.FRM"));
  EXPECT_FALSE(fs.IsDirectory("Q:\\"));
  EXPECT_TRUE(fs.ListDirectory("Q:\\").empty());
  EXPECT_EQ(fs.CurrentDirectoryOf("Q:"), "");
  EXPECT_FALSE(fs.ToHostPath("Q:\\X"));
}

// A pipe without a writer would block its reader forever; a device may never end.
TEST_F(HostFileSystemTest, PipesAndDevicesAreNotRead) {
  ASSERT_EQ(::mkfifo((tmp / "Vb/Proj/PIPE.BAS").c_str(), 0600), 0);
  fs.MapDrive('D', "/dev");
  for (const char* dos : {"C:\\VB\\PROJ\\PIPE.BAS", "D:\\ZERO", "D:\\NULL"}) {
    ReadResult r = fs.ReadFile(dos);
    EXPECT_FALSE(r.ok) << dos;
    EXPECT_EQ(r.error, "Not a regular file") << dos;
    EXPECT_FALSE(fs.Stat(dos)) << dos;
    EXPECT_EQ(fs.NotRegularReason(dos), "Not a regular file") << dos;
    std::function<ReadResult()> detached = fs.DetachedReader(dos);
    if (detached) {
      EXPECT_EQ(detached().error, "Not a regular file") << dos;
    }
    std::string error;
    EXPECT_FALSE(fs.WriteFile(dos, "x", false, &error)) << dos;
    EXPECT_EQ(error, "Not a regular file") << dos;
  }
  struct stat st {};
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));  // still the device
  EXPECT_EQ(fs.NotRegularReason("C:\\VB\\PROJ\\MAIN.BAS"), "");
  EXPECT_EQ(fs.NotRegularReason("C:\\VB\\PROJ"), "");
}

TEST_F(HostFileSystemTest, StatGivesSizeAndLocalDate) {
  std::string content = "VERSION 4.00\r\n";
  test::SetLocalModified(tmp.AddFile("Vb/Proj/Dated.frm", &content), 1996, 3, 4, 10, 22, 33);
  std::optional<FileStat> st = fs.Stat("C:\\VB\\PROJ\\DATED.FRM");
  ASSERT_TRUE(st);
  EXPECT_EQ(st->size, 14);
  EXPECT_EQ(st->modified, (DateTime{1996, 3, 4, 10, 22, 33}));
}

// Inside an operation the files of a listed folder are stat'ed relative to it: links
// are still followed, to a file as to a folder, and a link to nothing is no file.
TEST_F(HostFileSystemTest, StatFollowsLinksInAListedFolder) {
  std::string content = "Attribute VB_Name = \"Linked\"\r\n";
  tmp.AddFile("Elsewhere/Target.bas", &content);
  ASSERT_EQ(::symlink((tmp.path() + "/Elsewhere").c_str(), (tmp.path() + "/Vb/Shared").c_str()), 0);
  ASSERT_EQ(::symlink((tmp.path() + "/Elsewhere/Target.bas").c_str(), (tmp.path() + "/Vb/Proj/Link.bas").c_str()), 0);
  ASSERT_EQ(::symlink((tmp.path() + "/Nowhere.bas").c_str(), (tmp.path() + "/Vb/Proj/Dangling.bas").c_str()), 0);
  FileSystemOperation op(fs);
  ASSERT_TRUE(fs.Stat("C:\\VB\\PROJ\\MAIN.BAS"));  // the folder is listed now
  for (const char* dos : {"C:\\VB\\PROJ\\LINK.BAS", "C:\\VB\\SHARED\\TARGET.BAS"}) {
    std::optional<FileStat> st = fs.Stat(dos);
    ASSERT_TRUE(st) << dos;
    EXPECT_EQ(st->size, static_cast<std::int64_t>(content.size())) << dos;
  }
  EXPECT_FALSE(fs.Stat("C:\\VB\\PROJ\\DANGLING.BAS"));
  EXPECT_TRUE(fs.IsDirectory("C:\\VB\\SHARED"));
}

// A project spread over more folders than the process may have files open: the
// folders listed stay open only up to a bound, and every file is still found.
TEST_F(HostFileSystemTest, FoldersBeyondTheOpenFileLimitAreStillRead) {
  const int folders = 150;
  for (int i = 1; i <= folders; ++i) tmp.AddFile("Many/F" + std::to_string(i) + "/m.bas");
  int open = 0;
  if (DIR* fds = ::opendir("/proc/self/fd")) {
    while (::readdir(fds)) ++open;
    ::closedir(fds);
  }
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
  struct rlimit low = before;
  low.rlim_cur = static_cast<rlim_t>(open + 100);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  int found = 0;
  {
    FileSystemOperation op(fs);
    for (int i = 1; i <= folders; ++i) found += fs.Stat("C:\\MANY\\F" + std::to_string(i) + "\\M.BAS") ? 1 : 0;
  }
  ::setrlimit(RLIMIT_NOFILE, &before);
  EXPECT_EQ(found, folders);
}

TEST_F(HostFileSystemTest, ListsDirectoriesAsWindows1252Names) {
  std::vector<std::string> names = fs.ListDirectory("C:\\VB\\PROJ");
  EXPECT_EQ(names, (std::vector<std::string>{"FORM3.FRM", "Form2.frm", "MAIN.bas", "form3.frm",
                                             "main.Bas", "m\xF3" "dulo1.bas"}));
}

TEST_F(HostFileSystemTest, OneOperationListsEachDirectoryOnce) {
  for (int i = 1; i <= 40; ++i) tmp.AddFile("Big/Module" + std::to_string(i) + ".bas");
  auto statAll = [&] {
    for (int i = 1; i <= 40; ++i)
      ASSERT_TRUE(fs.Stat("C:\\BIG\\MODULE" + std::to_string(i) + ".BAS")) << i;
  };
  int before = fs.DirectoryListings();
  {
    FileSystemOperation outer(fs);
    FileSystemOperation inner(fs);  // operations nest
    statAll();
  }
  EXPECT_EQ(fs.DirectoryListings() - before, 2);  // C:\ and C:\BIG

  before = fs.DirectoryListings();
  statAll();  // outside an operation nothing is kept between calls
  EXPECT_EQ(fs.DirectoryListings() - before, 80);
}

TEST_F(HostFileSystemTest, AFileWrittenInsideAnOperationIsSeen) {
  FileSystemOperation op(fs);
  EXPECT_FALSE(fs.Stat("C:\\VB\\NEW.TXT"));
  ASSERT_TRUE(fs.WriteFile("C:\\VB\\NEW.TXT", "abc", false, nullptr));
  EXPECT_TRUE(fs.Stat("C:\\VB\\NEW.TXT"));
  EXPECT_TRUE(fs.RemoveFile("C:\\VB\\NEW.TXT"));
  EXPECT_FALSE(fs.Stat("C:\\VB\\NEW.TXT"));
}

TEST_F(HostFileSystemTest, AMissingFileFollowsASpellingGivenLaterInTheOperation) {
  FileSystemOperation op(fs);
  EXPECT_EQ(fs.ToHostPath("C:\\VB\\PROJ\\FORM2.FRM").value_or(""), tmp / "Vb/Proj/Form2.frm");
  EXPECT_EQ(fs.ToHostPath("C:\\VB\\REPORT.TXT").value_or(""), tmp / "Vb/REPORT.TXT");
  ASSERT_EQ(fs.ToDosPath(tmp / "Vb/Report.txt").value_or(""), "C:\\VB\\REPORT.TXT");
  EXPECT_EQ(fs.ToHostPath("C:\\VB\\REPORT.TXT").value_or(""), tmp / "Vb/Report.txt");
  EXPECT_EQ(fs.ToHostPath("C:\\VB\\PROJ\\FORM2.FRM").value_or(""), tmp / "Vb/Proj/Form2.frm");
  ASSERT_TRUE(fs.WriteFile("C:\\VB\\REPORT.TXT", "x", false, nullptr));
  EXPECT_EQ(tmp.Content("Vb/Report.txt"), "x");
}

TEST_F(HostFileSystemTest, WritesReplaceThroughARenameAndLeaveNoTemporaryFile) {
  std::string error;
  std::string old = tmp / "Vb/Proj/Form2.frm";
  ::chmod(old.c_str(), 0640);
  ASSERT_EQ(::link(old.c_str(), (tmp / "before.frm").c_str()), 0);

  // The existing file keeps its name and permissions; a reader holding the old file
  // still sees all of the old content.
  ASSERT_TRUE(fs.WriteFile("C:\\VB\\PROJ\\FORM2.FRM", "new", false, &error)) << error;
  EXPECT_EQ(tmp.Content("Vb/Proj/Form2.frm"), "new");
  EXPECT_EQ(tmp.Content("before.frm"), "Vb/Proj/Form2.frm");
  struct stat st {};
  ::stat(old.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  ASSERT_TRUE(fs.WriteFile("C:\\VB\\PROJ\\FORM2.FRM", "+more", true, &error)) << error;
  EXPECT_EQ(tmp.Content("Vb/Proj/Form2.frm"), "new+more");

  // A new file takes the DOS name.
  ASSERT_TRUE(fs.WriteFile("C:\\VB\\ERRPROC.LST", "x", false, &error)) << error;
  EXPECT_EQ(tmp.Content("Vb/ERRPROC.LST"), "x");
  EXPECT_EQ(tmp.Names("Vb/Proj"), (std::vector<std::string>{"FORM3.FRM", "Form2.frm", "MAIN.bas",
                                                            "form3.frm", "main.Bas",
                                                            "m\xC3\xB3" "dulo1.bas"}));

  EXPECT_FALSE(fs.WriteFile("C:\\NONE\\X.TXT", "x", false, &error));
  EXPECT_EQ(error, "Path not found");
  EXPECT_FALSE(fs.WriteFile("C:\\VB\\PROJ", "x", false, &error));
  EXPECT_EQ(error, "Is a directory");
}

TEST_F(HostFileSystemTest, CurrentDirectoryIsTheProcessDirectoryInsideTheDrive) {
  tmp.AddFolder("Other/Sub");
  HostFileSystem here(nullptr, tmp / "Vb/Proj");
  here.MapDrive('C', tmp / "Vb");
  here.MapDrive('D', tmp / "Other");
  EXPECT_EQ(here.CurrentDrive(), "C:");
  EXPECT_EQ(here.CurrentDirectoryOf("C:"), "C:\\PROJ");
  EXPECT_EQ(here.CurrentDirectoryOf("d"), "D:\\");
  EXPECT_EQ(here.CurrentDirectoryOf("Z:"), OnDriveZ(tmp / "Vb/Proj"));

  // Paths without a drive or a root are taken against the current ones.
  EXPECT_EQ(here.ReadFile("FORM2.FRM").bytes, "Vb/Proj/Form2.frm");
  EXPECT_EQ(here.ReadFile("C:MAIN.BAS").bytes, "Vb/Proj/MAIN.bas");
  EXPECT_EQ(here.ReadFile("\\ECWMAN~1.DOC").bytes, "Vb/ECW Manual.doc");

  EXPECT_FALSE(here.ChangeDirectory("D:\\NONE"));
  EXPECT_FALSE(here.ChangeDirectory("C:\\PROJ\\FORM2.FRM"));
  ASSERT_TRUE(here.ChangeDirectory("d:\\sub"));
  EXPECT_EQ(here.CurrentDrive(), "D:");
  EXPECT_EQ(here.CurrentDirectoryOf("D:"), "D:\\SUB");
  EXPECT_EQ(here.CurrentDirectoryOf("C:"), "C:\\PROJ");
  EXPECT_EQ(here.ToHostPath("NEW.TXT").value_or(""), tmp / "Other/Sub/NEW.TXT");
}

TEST_F(HostFileSystemTest, HostPathsBecomeUpperCaseDosPathsOfTheClosestDrive) {
  struct Case { std::string host; std::string dos; } cases[] = {
      {"/", "Z:\\"},
      {"/usr/bin", "Z:\\USR\\BIN"},
      {"/x/m\xC3\xB3" "dulo.bas", "Z:\\X\\M\xD3" "DULO.BAS"},
      {"/x/./y/../z/", "Z:\\X\\Z"},
      {tmp.path(), "C:\\"},
      {tmp / "Vb/Proj/Form2.frm", "C:\\VB\\PROJ\\FORM2.FRM"},
      {tmp.path() + "x/a", OnDriveZ(tmp.path() + "x/a")},  // not inside C:'s folder
  };
  for (auto& c : cases) EXPECT_EQ(fs.ToDosPath(c.host).value_or("(none)"), c.dos) << c.host;
}

TEST(HostFileSystemSettings, DrivesAndWindowsDirectoriesComeFromTheSettingsFile) {
  TempFolder tmp;
  tmp.AddFile("oldc/Vb/Constant.txt");
  std::string ini = "[Drives]\nC=" + tmp.path() + "/oldc/\nx:=" + tmp.path() +
                    "\n[Directories]\nWindowsDir=c:\\win\\\n";
  tmp.AddFile("QUILLMAP.INI", &ini);
  IniFile settings(tmp / "QUILLMAP.INI");
  HostFileSystem fs(&settings, "/");
  EXPECT_EQ(fs.DriveFolder('C'), tmp / "oldc");
  EXPECT_EQ(fs.DriveFolder('X'), tmp.path());
  EXPECT_EQ(fs.DriveFolder('Z'), "/");
  EXPECT_EQ(fs.DriveFolder('D'), "");
  EXPECT_EQ(fs.ReadFile("C:\\VB\\CONSTANT.TXT").bytes, "oldc/Vb/Constant.txt");
  EXPECT_EQ(fs.ReadFile("X:\\OLDC\\VB\\CONSTANT.TXT").bytes, "oldc/Vb/Constant.txt");
  EXPECT_EQ(fs.WindowsDirectory(), "C:\\WIN");
  EXPECT_EQ(fs.SystemDirectory(), "C:\\WINDOWS\\SYSTEM");

  test::MemorySettings none;
  HostFileSystem plain(&none, "/");
  EXPECT_EQ(plain.WindowsDirectory(), "C:\\WINDOWS");
  EXPECT_FALSE(plain.Stat("C:\\VB\\CONSTANT.TXT"));
}

TEST(HostFileSystemSettings, SearchPathIsThePathVariableAsDosPaths) {
  TempFolder tmp;
  const char* saved = std::getenv("PATH");
  std::string old = saved ? saved : "";
  ::setenv("PATH", ("/usr/bin::" + tmp.path() + "/bin").c_str(), 1);
  HostFileSystem fs(nullptr, "/");
  fs.MapDrive('C', tmp.path());
  std::vector<std::string> dirs = fs.SearchPath();
  ::setenv("PATH", old.c_str(), 1);
  EXPECT_EQ(dirs, (std::vector<std::string>{"Z:\\USR\\BIN", "C:\\BIN"}));
}

}  // namespace
}  // namespace qm
