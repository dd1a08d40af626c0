// DOS paths over the host file system: drive letters mapped to host folders (Z: is the
// host root), each path component found case-insensitively in the project's code page
// among the real directory entries, Windows short names matched to the long names they
// stand for.
#pragma once

#include <dirent.h>
#include <sys/stat.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"

namespace qm {

class HostFileSystem final : public FileSystem {
 public:
  // Drives come from section "Drives" of settings ("C=/home/me/oldc"; "~/" is the home
  // folder); Z: is "/" unless mapped there. The Windows and system directories come from
  // section "Directories". processDir stands for the process's current directory (empty:
  // the real one), so a test need not change it.
  explicit HostFileSystem(SettingsStore* settings = nullptr, std::string processDir = "");

  // Maps a drive letter to a host folder; an empty folder unmaps it.
  void MapDrive(char letter, const std::string& hostFolder);
  void UseCodePage(const CodePage* codePage) override;
  // Host folder of a drive ("" when unmapped).
  std::string DriveFolder(char letter) const;
  // How many host directories have been listed so far (for tests and benchmarks).
  int DirectoryListings() const { return listings_; }

  ReadResult ReadFile(const std::string& dosPath) override;
  std::function<ReadResult()> DetachedReader(const std::string& dosPath) override;
  std::optional<FileStat> Stat(const std::string& dosPath) override;
  bool IsDirectory(const std::string& dosPath) override;
  std::string NotRegularReason(const std::string& dosPath) override;
  std::vector<std::string> ListDirectory(const std::string& dosDir) override;
  bool WriteFile(const std::string& dosPath, const std::string& bytes, bool append,
                 std::string* error) override;
  bool RemoveFile(const std::string& dosPath) override;
  std::string CurrentDrive() override;
  std::string CurrentDirectoryOf(const std::string& drive) override;
  bool ChangeDirectory(const std::string& dosDir) override;
  std::string WindowsDirectory() override;
  std::string SystemDirectory() override;
  std::vector<std::string> SearchPath() override;
  std::optional<std::string> ToHostPath(const std::string& dosPath) override;
  std::optional<std::string> ToDosPath(const std::string& hostPath) override;
  CodePage NameCodePage() const override { return *codePage_; }
  void BeginOperation() override { ++depth_; }
  void EndOperation() override;

 private:
  struct Entry {
    std::string hostName;  // UTF-8 (or whatever bytes the host has)
    std::string dosName;   // in the code page
  };
  // The entries with one upper-cased DOS name: the first of them by host name, and
  // whether there are others (names that differ in case only).
  struct FoldedName {
    size_t first = 0;
    bool several = false;
  };
  // A folder is listed for one lookup as often as for many (a PATH folder of thousands
  // of programs, searched for a library): the order by host name, which only a short
  // name's search and a listing need, is sorted when first asked for.
  struct CloseDir {
    void operator()(DIR* dir) const { ::closedir(dir); }
  };
  struct Listing {
    bool ok = false;  // false: not a readable directory
    // Open while the listing is kept: its entries are stat'ed relative to it, so that a
    // project's thousands of files are not each looked up along their whole path.
    std::unique_ptr<DIR, CloseDir> dir;
    std::vector<Entry> entries;  // as the directory gives them
    std::unordered_map<std::string, FoldedName> folded;  // by the DOS name in upper case
    // NameCaseKey of the name -> the entry first by host name; made when a name is not
    // found in folded under a code page other than 1252.
    std::unordered_map<std::string, size_t> caseKeys;
    bool caseKeysMade = false;
    std::vector<size_t> byHostName;  // entries' indexes sorted by host name, once needed
    bool sorted = false;
  };
  enum class Found { kYes, kFileMissing, kPathMissing, kNoDrive, kBadPath };
  struct Resolved {
    Found found = Found::kBadPath;
    std::string host;  // the host path (for kFileMissing: the folder's path + the name)
  };
  struct DosPath {
    int drive = -1;  // 0 = A
    std::vector<std::string> parts;
  };
  // Every public call is an operation of its own, so one call lists a folder once.
  class CallScope;

  bool ParseDosPath(const std::string& dosPath, DosPath& out);
  std::string DosText(const DosPath& p) const;
  Resolved Resolve(const std::string& dosPath);
  Resolved Resolve(const DosPath& p);
  Listing& ListingOf(const std::string& hostDir);
  static const std::vector<size_t>& ByHostName(Listing& listing);
  const std::unordered_map<std::string, size_t>& CaseKeys(Listing& listing);
  // Host name of the entry of hostDir that stands for the DOS component, "" when none.
  std::string FindEntry(const std::string& hostDir, const std::string& component);
  void Forget(const std::string& hostPath);
  std::string HostToDosVia(int drive, const std::string& normalizedHost) const;
  std::string NormalizeHost(const std::string& hostPath) const;
  std::string DirectorySetting(const char* key, const char* fallback);

  SettingsStore* settings_;
  CodePageInUse codePage_;
  std::string processDir_;
  std::array<std::string, 26> drives_;
  std::array<std::string, 26> currentDirs_;  // set by ChangeDirectory, DOS form
  int currentDrive_ = -1;                    // -1: the drive of processDir_
  int depth_ = 0;
  int listings_ = 0;
  std::unordered_map<std::string, Listing> cache_;
  // stat results of host paths, kept for the same time as the listings; a failed stat
  // is kept as an entry with st_mode 0.
  std::unordered_map<std::string, struct stat> stats_;
  // Host paths as given to ToDosPath, by the DOS path made of them.
  std::unordered_map<std::string, std::string> spelledNames_;
  // Resolve's answers by the DOS path as given, kept for the same time as the listings
  // they were found in: an analysis resolves each file several times.
  std::unordered_map<std::string, Resolved> resolved_;
  // Host folders found for DOS folders ("C\\PROJ\\FORMS": the drive, then the parts as
  // given), kept as resolved_ is.
  std::unordered_map<std::string, std::string> folders_;
  // stat of a host path through the cache; false when the path does not exist.
  bool CachedStat(const std::string& hostPath, struct stat& st);
  // stat of a host path, relative to its folder when that is listed; 0 when it exists.
  int StatHost(const std::string& hostPath, struct stat& st) const;
};

}  // namespace qm
