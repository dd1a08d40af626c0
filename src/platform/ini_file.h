// The settings file on disk: a private-profile file of "[Section]" and "key=value"
// lines, parsed once and rewritten whole (through a temporary file) on every write.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace qm {

class IniFile final : public SettingsStore {
 public:
  // Reads hostPath now; a missing or unreadable file is an empty one.
  explicit IniFile(std::string hostPath);

  // Sections and keys are found case-insensitively; the first of duplicates wins.
  // Values come back with surrounding blanks and tabs removed.
  std::optional<std::string> Read(const std::string& section, const std::string& key) override;
  // Replaces the value of an existing key, else adds the key at the end of its section,
  // else adds the section at the end. Every other line stays as it was. The file (and
  // its folder) is created when missing; a failed write keeps the value in memory and
  // leaves the old file untouched (see LastWriteError).
  void Write(const std::string& section, const std::string& key, const std::string& value) override;

  const std::string& HostPath() const { return path_; }
  // Why an existing file could not be read ("Not a regular file", "Permission denied");
  // empty when it was read or is missing.
  const std::string& ReadError() const { return readError_; }
  // The system's text of the last failed write, empty after a successful one.
  const std::string& LastWriteError() const { return lastWriteError_; }

 private:
  struct Line {
    std::string text;     // as in the file, without the line end
    std::string section;  // for a section line: its name
    std::string key;      // for a key line: its key (trimmed)
    size_t valueStart = 0;
    enum Kind { kOther, kSection, kKey } kind = kOther;
  };
  static Line ParseLine(std::string text);
  // Index of the section line of the first section named so, or npos.
  size_t FindSection(const std::string& section) const;
  size_t FindKey(const std::string& section, const std::string& key) const;
  bool Save();

  std::string path_;
  std::vector<Line> lines_;
  std::string lineEnd_ = "\n";
  std::string lastWriteError_;
  std::string readError_;
};

}  // namespace qm
