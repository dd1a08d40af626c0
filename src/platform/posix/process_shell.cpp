#include "platform/posix/process_shell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace qm {

namespace {

std::vector<char*> ArgvPointers(const std::vector<std::string>& argv) {
  std::vector<char*> out;
  for (const std::string& a : argv) out.push_back(const_cast<char*>(a.c_str()));
  out.push_back(nullptr);
  return out;
}

ShellError StartError(int err) {
  switch (err) {
    case ENOENT: return {53, "File not found"};
    case EACCES:
    case EPERM: return {70, "Permission denied"};
    case ENOMEM: return {7, "Out of memory"};
    default: return {5, std::strerror(err)};
  }
}

std::string TrimLine(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

}  // namespace

bool CaptureProgramOutput(const std::vector<std::string>& argv, std::string* output) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args = ArgvPointers(argv);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return false;
  }
  std::string text;
  char buf[4096];
  for (;;) {
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n > 0) text.append(buf, static_cast<size_t>(n));
    else if (n == 0 || errno != EINTR) break;
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  if (output) *output = std::move(text);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ProcessShell::~ProcessShell() { ReapEnded(); }

void ProcessShell::ReapEnded() {
  running_.erase(std::remove_if(running_.begin(), running_.end(),
                                [](long pid) {
                                  int status = 0;
                                  return waitpid(static_cast<pid_t>(pid), &status, WNOHANG) != 0;
                                }),
                 running_.end());
}

Association ProcessShell::FindAssociatedProgram(const std::string& hostDocument,
                                                const std::string& hostDirectory) {
  struct stat st {};
  if (!hostDirectory.empty() && (stat(hostDirectory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)))
    return {kAssocPathNotFound, ""};
  if (stat(hostDocument.c_str(), &st) != 0) return {kAssocFileNotFound, ""};
  std::string mime;
  if (!CaptureProgramOutput({"xdg-mime", "query", "filetype", hostDocument}, &mime))
    return {kAssocNoAssociation, ""};
  mime = TrimLine(mime);
  std::string desktopEntry;
  if (mime.empty() || !CaptureProgramOutput({"xdg-mime", "query", "default", mime}, &desktopEntry))
    return {kAssocNoAssociation, ""};
  if (TrimLine(desktopEntry).empty()) return {kAssocNoAssociation, ""};
  return {kAssocFound, "xdg-open"};
}

bool ProcessShell::IsProgramFile(const std::string& hostPath) {
  struct stat st {};
  return stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         access(hostPath.c_str(), X_OK) == 0;
}

TaskHandle ProcessShell::StartProgram(const std::vector<std::string>& argv, int showCode,
                                      const std::string& workingDir, ShellError* error) {
  ReapEnded();
  if (argv.empty() || argv[0].empty()) {
    if (error) *error = {53, "File not found"};
    return 0;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!workingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
  std::vector<char*> args = ArgvPointers(argv);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    if (error) *error = StartError(rc);
    return 0;
  }
  running_.push_back(pid);
  return pid;
}

int ProcessShell::UsageCount(TaskHandle task) {
  auto it = std::find(running_.begin(), running_.end(), static_cast<long>(task));
  if (it == running_.end()) return 0;
  int status = 0;
  if (waitpid(static_cast<pid_t>(task), &status, WNOHANG) == 0) return 1;
  running_.erase(it);
  return 0;
}

}  // namespace qm
