// The shell of a freedesktop system: documents open with "xdg-open" when the mime
// database names a default application for their type; programs are started as
// argument lists, never through a command shell. Every child is collected as soon as
// it ends. An "xdg-open" that fails within its first second counts as not started, with
// its reason, since nothing else would tell the person.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace qm {

class ProcessShell final : public Shell {
 public:
  ProcessShell();
  ~ProcessShell() override;
  ProcessShell(const ProcessShell&) = delete;
  ProcessShell& operator=(const ProcessShell&) = delete;

  Association FindAssociatedProgram(const std::string& hostDocument,
                                    const std::string& hostDirectory) override;
  bool IsProgramFile(const std::string& hostPath) override;
  TaskHandle StartProgram(const std::vector<std::string>& argv, int showCode,
                          const std::string& workingDir, ShellError* error) override;
  int UsageCount(TaskHandle task) override;

 private:
  struct Children;
  std::shared_ptr<Children> children_;  // shared with the threads that wait for them
};

// Runs a program with its arguments and returns what it wrote to standard output;
// false when it could not be started or did not exit with 0.
bool CaptureProgramOutput(const std::vector<std::string>& argv, std::string* output);

}  // namespace qm
