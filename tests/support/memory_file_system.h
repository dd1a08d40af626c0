// An in-memory DOS file tree for tests: files by upper-cased DOS path, directories
// implied by the files under them (or added explicitly).
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/file_system.h"

namespace qm::test {

class MemoryFileSystem final : public FileSystem {
 public:
  MemoryFileSystem();

  // Adds a file; its parent directories come into existence with it. The name keeps its
  // case for ListDirectory; lookups ignore case.
  void AddFile(const std::string& dosPath, std::string bytes, DateTime modified = {1996, 3, 4, 10, 22, 33});
  void AddDirectory(const std::string& dosPath);
  // Reads of an added file fail with error from now on, as a file without read
  // permission does (which a test running as root could not show on the host).
  void FailReads(const std::string& dosPath, std::string error) { failedReads_[Upper(dosPath)] = std::move(error); }
  // The file can be read again (its permission given back).
  void AllowReads(const std::string& dosPath) { failedReads_.erase(Upper(dosPath)); }
  void SetCurrentDirectory(const std::string& dosDir) { current_ = Upper(dosDir); }
  void SetSearchPath(std::vector<std::string> dirs) { path_ = std::move(dirs); }
  // The bytes written to a file by the engine, empty when none.
  std::string Written(const std::string& dosPath) const;
  int ListCalls() const { return listCalls_; }
  // How often a file has been read (by any spelling of its path).
  int Reads(const std::string& dosPath) const {
    auto it = reads_.find(Upper(dosPath));
    return it == reads_.end() ? 0 : it->second;
  }
  // True once the engine has written or removed any file.
  bool AnythingWritten() const { return !written_.empty() || removed_; }

  ReadResult ReadFile(const std::string& dosPath) override;
  std::optional<FileStat> Stat(const std::string& dosPath) override;
  bool IsDirectory(const std::string& dosPath) override;
  std::vector<std::string> ListDirectory(const std::string& dosDir) override;
  bool WriteFile(const std::string& dosPath, const std::string& bytes, bool append,
                 std::string* error) override;
  bool RemoveFile(const std::string& dosPath) override;
  std::string CurrentDrive() override;
  std::string CurrentDirectoryOf(const std::string& drive) override;
  bool ChangeDirectory(const std::string& dosDir) override;
  std::string WindowsDirectory() override { return "C:\\WINDOWS"; }
  std::string SystemDirectory() override { return "C:\\WINDOWS\\SYSTEM"; }
  std::vector<std::string> SearchPath() override { return path_; }
  std::optional<std::string> ToHostPath(const std::string& dosPath) override;
  std::optional<std::string> ToDosPath(const std::string& hostPath) override;

 private:
  struct Entry {
    std::string displayName;
    std::string bytes;
    DateTime modified;
  };
  static std::string Upper(const std::string& s);
  static std::string Parent(const std::string& upperPath);

  std::map<std::string, Entry> files_;
  std::set<std::string> dirs_;
  std::map<std::string, std::string> written_;
  std::map<std::string, std::string> failedReads_;
  std::string current_ = "C:\\";
  std::vector<std::string> path_;
  int listCalls_ = 0;
  std::map<std::string, int> reads_;
  bool removed_ = false;
};

}  // namespace qm::test
