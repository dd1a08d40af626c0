// Runs the built quillmap-cli as a separate process, for the faults that only show in
// the whole program: exit codes, what reaches stdout and stderr, signals.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "unit/platform/temp_folder.h"

extern char** environ;

namespace qm::test {

struct CliRun {
  int exitCode = -1;  // 128 + the signal when it was killed by one
  std::string out;
  std::string err;
};

// Runs quillmap-cli with args, its output caught in files of a folder of its own.
inline CliRun RunCli(const std::vector<std::string>& args) {
  TempFolder outputs;
  const std::string outPath = outputs / "stdout", errPath = outputs / "stderr";
  std::vector<std::string> words{QUILLMAP_BINARY_DIR "/quillmap-cli"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  CliRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = outputs.Content("stdout");
  run.err = outputs.Content("stderr");
  return run;
}

}  // namespace qm::test
