// A shell that starts nothing: it records every start, answers association lookups from
// a table of extensions, and plays a task's usage counts from a script.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace qm {

struct RecordedStart {
  std::vector<std::string> argv;
  int showCode = 0;
  std::string workingDir;
};

class RecordingShell final : public Shell {
 public:
  // Documents with this extension (lower case, without the dot) open with program.
  void Associate(const std::string& extension, const std::string& program) {
    associations_[extension] = program;
  }
  // The lookup of every document answers with this code instead (2, 3, 8, 20, 31).
  void FailLookups(int code) { lookupFailure_ = code; }
  // Host paths that are program files whatever their extension.
  void AddProgramFile(const std::string& hostPath) { programFiles_.push_back(hostPath); }
  // The next start fails with this error.
  void FailNextStart(ShellError error) { startFailure_ = std::move(error); }
  // Usage counts returned one per call for the next task; when used up, 0.
  void ScriptUsageCounts(std::deque<int> counts) { counts_ = std::move(counts); }

  const std::vector<RecordedStart>& starts() const { return starts_; }
  const std::vector<std::string>& lookups() const { return lookups_; }
  int usageQueries() const { return usageQueries_; }

  Association FindAssociatedProgram(const std::string& hostDocument,
                                    const std::string& hostDirectory) override;
  bool IsProgramFile(const std::string& hostPath) override;
  TaskHandle StartProgram(const std::vector<std::string>& argv, int showCode,
                          const std::string& workingDir, ShellError* error) override;
  int UsageCount(TaskHandle task) override;

 private:
  std::map<std::string, std::string> associations_;
  int lookupFailure_ = 0;
  std::vector<std::string> programFiles_;
  ShellError startFailure_;
  std::deque<int> counts_;
  std::vector<RecordedStart> starts_;
  std::vector<std::string> lookups_;
  int usageQueries_ = 0;
};

}  // namespace qm
