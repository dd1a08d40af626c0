/*
 * Keeps a DOS file tree in maps keyed by upper-cased path, so lookups ignore case. A write goes to
 * two places: written_ collects the engine's own bytes for the tests to inspect, while files_
 * holds the whole content that later reads return. Directories form a set in which a directory's
 * parents are present too, and a write into a directory outside it fails.
 */
#include "support/memory_file_system.h"

#include "platform/ansi_text.h"

namespace qm::test {

MemoryFileSystem::MemoryFileSystem() { dirs_.insert("C:\\"); }

std::string MemoryFileSystem::Upper(const std::string& s) {
  std::string u = AnsiUpper(s);
  // A trailing backslash is dropped except from a root: "C:\P\" becomes "C:\P", but "C:\" has just
  // three characters and stays.
  if (u.size() > 3 && u.back() == '\\') u.pop_back();
  return u;
}

std::string MemoryFileSystem::Parent(const std::string& upperPath) {
  size_t p = upperPath.rfind('\\');
  if (p == std::string::npos) return "";
  if (p == 2) return upperPath.substr(0, 3);  // "C:\"
  return upperPath.substr(0, p);
}

void MemoryFileSystem::AddDirectory(const std::string& dosPath) {
  // The loop climbs until it meets a directory already in the set, whose parents were added with
  // it. A root is its own parent, so its second insertion fails and ends the loop.
  std::string d = Upper(dosPath);
  while (!d.empty() && dirs_.insert(d).second) d = Parent(d);
}

void MemoryFileSystem::AddFile(const std::string& dosPath, std::string bytes, DateTime modified) {
  std::string u = Upper(dosPath);
  size_t p = dosPath.rfind('\\');
  files_[u] = Entry{p == std::string::npos ? dosPath : dosPath.substr(p + 1), std::move(bytes),
                    modified};
  AddDirectory(Parent(u));
}

std::string MemoryFileSystem::Written(const std::string& dosPath) const {
  auto it = written_.find(Upper(dosPath));
  return it == written_.end() ? std::string() : it->second;
}

ReadResult MemoryFileSystem::ReadFile(const std::string& dosPath) {
  std::string u = Upper(dosPath);
  ++reads_[u];
  // Checked before the lookup, so an existing file can be made unreadable; the attempt has already
  // been counted.
  if (auto failed = failedReads_.find(u); failed != failedReads_.end()) return {false, "", failed->second};
  auto it = files_.find(u);
  if (it != files_.end()) return {true, it->second.bytes, ""};
  if (dirs_.count(u)) return {false, "", "Path/File access error"};
  return {false, "", "File not found"};
}

std::optional<FileStat> MemoryFileSystem::Stat(const std::string& dosPath) {
  auto it = files_.find(Upper(dosPath));
  if (it == files_.end()) return std::nullopt;
  return FileStat{static_cast<std::int64_t>(it->second.bytes.size()), it->second.modified};
}

bool MemoryFileSystem::IsDirectory(const std::string& dosPath) {
  return dirs_.count(Upper(dosPath)) > 0;
}

std::vector<std::string> MemoryFileSystem::ListDirectory(const std::string& dosDir) {
  ++listCalls_;
  std::string d = Upper(dosDir);
  std::vector<std::string> out;
  for (const auto& [path, entry] : files_)
    if (Parent(path) == d) out.push_back(entry.displayName);
  // The root has itself as parent, so without the first test it would be listed inside itself.
  for (const auto& dir : dirs_)
    if (dir != d && Parent(dir) == d) out.push_back(dir.substr(dir.rfind('\\') + 1));
  return out;
}

bool MemoryFileSystem::WriteFile(const std::string& dosPath, const std::string& bytes,
                                 bool append, std::string* error) {
  std::string u = Upper(dosPath);
  if (!dirs_.count(Parent(u))) {
    if (error) *error = "Path not found";
    return false;
  }
  std::string& w = written_[u];
  w = append ? w + bytes : bytes;
  auto it = files_.find(u);
  // Appending "c" to an added file "ab" makes the content "abc", while written_ holds just "c".
  std::string content = append && it != files_.end() ? it->second.bytes + bytes : bytes;
  AddFile(dosPath, content);
  return true;
}

bool MemoryFileSystem::RemoveFile(const std::string& dosPath) {
  removed_ = true;
  written_.erase(Upper(dosPath));
  return files_.erase(Upper(dosPath)) > 0;
}

std::string MemoryFileSystem::CurrentDrive() { return current_.substr(0, 2); }

std::string MemoryFileSystem::CurrentDirectoryOf(const std::string& drive) {
  std::string d = Upper(drive);
  if (current_.compare(0, 2, d) == 0) return current_;
  // Another drive exists if some directory lies on it, and its current directory is then its root.
  for (const auto& dir : dirs_)
    if (dir.compare(0, 2, d) == 0) return d + "\\";
  return "";
}

bool MemoryFileSystem::ChangeDirectory(const std::string& dosDir) {
  if (!IsDirectory(dosDir)) return false;
  current_ = Upper(dosDir);
  return true;
}

std::optional<std::string> MemoryFileSystem::ToHostPath(const std::string& dosPath) {
  return "/memory/" + Upper(dosPath);
}

std::optional<std::string> MemoryFileSystem::ToDosPath(const std::string& hostPath) {
  return std::nullopt;
}

}  // namespace qm::test
