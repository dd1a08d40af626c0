// The file system as the engine sees it: upper-case, backslash-separated DOS paths with
// a drive ("C:\VB\PROJ\MAIN.FRM"). The desktop and command-line programs map drives to
// host folders; tests use an in-memory tree.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/date_time.h"

namespace qm {

struct FileStat {
  std::int64_t size = 0;
  DateTime modified;
};

struct ReadResult {
  bool ok = false;
  std::string bytes;  // the whole file, Windows-1252 as stored
  std::string error;  // the system's text of the error when !ok ("File not found")
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Reads a whole regular file. A directory, a missing file or an unmapped drive fails
  // with the system's error text.
  virtual ReadResult ReadFile(const std::string& dosPath) = 0;
  // A reader of an existing file that may be called on another thread while this file
  // system goes on being used on its own one; empty when this file system cannot do
  // that or the file is not found (ReadFile then gives the error).
  virtual std::function<ReadResult()> DetachedReader(const std::string& /*dosPath*/) { return {}; }
  // Date and size of a regular file; nullopt when there is no such file.
  virtual std::optional<FileStat> Stat(const std::string& dosPath) = 0;
  // Why an existing entry that is neither a regular file nor a directory (a device, a
  // pipe) is not read; empty for anything else.
  virtual std::string NotRegularReason(const std::string& /*dosPath*/) { return ""; }
  // True for an existing directory (a drive root included).
  virtual bool IsDirectory(const std::string& dosPath) = 0;
  // Names (name with extension, as DOS names in Windows-1252, not upper-cased) of the
  // entries of a directory; empty when it does not exist.
  virtual std::vector<std::string> ListDirectory(const std::string& dosDir) = 0;

  // Writes (or with append, appends to) a file; false and the error text on failure.
  // Written through a temporary file and a rename when not appending.
  virtual bool WriteFile(const std::string& dosPath, const std::string& bytes, bool append,
                         std::string* error) = 0;
  virtual bool RemoveFile(const std::string& dosPath) = 0;

  // "C:" style drive of the current directory, and the current directory of a drive
  // ("C:\VB"); an empty string when the drive cannot be queried (not mapped).
  virtual std::string CurrentDrive() = 0;
  virtual std::string CurrentDirectoryOf(const std::string& drive) = 0;
  // Makes a drive and directory current; false when it does not exist.
  virtual bool ChangeDirectory(const std::string& dosDir) = 0;

  virtual std::string WindowsDirectory() = 0;        // "C:\WINDOWS" by default
  virtual std::string SystemDirectory() = 0;         // "C:\WINDOWS\SYSTEM" by default
  virtual std::vector<std::string> SearchPath() = 0;  // PATH entries as DOS paths, in order

  // Host path of a DOS path when it can be mapped (resolving case-insensitively against
  // the existing entries), and the DOS path of a host path (upper case).
  virtual std::optional<std::string> ToHostPath(const std::string& dosPath) = 0;
  virtual std::optional<std::string> ToDosPath(const std::string& hostPath) = 0;

  // The code page of the DOS names: host names are found and given in it. A file
  // system that maps to host names follows the code page it is given (the caller keeps
  // it alive and may change it between calls); others keep Windows-1252.
  virtual CodePage NameCodePage() const { return CodePage(); }
  virtual void UseCodePage(const CodePage* /*codePage*/) {}

  // Directory listings may be cached between Begin and End of one operation (reading a
  // project, one analysis), so that a large project is not listed file by file.
  virtual void BeginOperation() {}
  virtual void EndOperation() {}
};

// Caches directory listings for the life of the object.
class FileSystemOperation {
 public:
  explicit FileSystemOperation(FileSystem& fs) : fs_(fs) { fs_.BeginOperation(); }
  ~FileSystemOperation() { fs_.EndOperation(); }
  FileSystemOperation(const FileSystemOperation&) = delete;
  FileSystemOperation& operator=(const FileSystemOperation&) = delete;

 private:
  FileSystem& fs_;
};

}  // namespace qm
