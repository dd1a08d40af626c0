/*
 * Records lookups and starts before deciding their result, so failed ones are listed too. A start
 * failure is used up by one call, whereas a lookup failure stays in force.
 */
#include "support/recording_shell.h"

#include <algorithm>

#include "platform/ansi_text.h"

namespace qm {

Association RecordingShell::FindAssociatedProgram(const std::string& hostDocument,
                                                  const std::string& hostDirectory) {
  lookups_.push_back(hostDocument);
  if (lookupFailure_ != 0) return {lookupFailure_, ""};
  size_t slash = hostDocument.find_last_of('/');
  size_t dot = hostDocument.find_last_of('.');
  std::string ext;
  // A dot before the last slash belongs to a directory: "/a.b/readme" has its dot at 2 and slash
  // at 4, so the extension stays empty.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
    ext = AnsiLower(hostDocument.substr(dot + 1));
  auto it = associations_.find(ext);
  if (it == associations_.end()) return {kAssocNoAssociation, ""};
  return {42, it->second};
}

bool RecordingShell::IsProgramFile(const std::string& hostPath) {
  return std::find(programFiles_.begin(), programFiles_.end(), hostPath) != programFiles_.end();
}

TaskHandle RecordingShell::StartProgram(const std::vector<std::string>& argv, int showCode,
                                        const std::string& workingDir, ShellError* error) {
  starts_.push_back({argv, showCode, workingDir});
  if (startFailure_.number != 0) {
    if (error) *error = startFailure_;
    startFailure_ = {};
    return 0;
  }
  // Handles count from 1, leaving 0 for failure. Failed starts count too, so a success after one
  // failure gets 2.
  return static_cast<TaskHandle>(starts_.size());
}

int RecordingShell::UsageCount(TaskHandle task) {
  ++usageQueries_;
  if (counts_.empty()) return 0;
  int n = counts_.front();
  counts_.pop_front();
  return n;
}

}  // namespace qm
