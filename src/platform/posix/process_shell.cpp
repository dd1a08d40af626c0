/*
 * Starts programs with posix_spawnp and keeps track of when they end. CaptureProgramOutput runs a
 * helper to its end and collects its output, while StartProgram leaves the waiting to a detached
 * thread that writes the exit status into Children. UsageCount reads the same table under its
 * mutex. FindAssociatedProgram answers "xdg-open" when a document has a handler, and StartProgram
 * gives that name a short wait, since a failure to open shows in the opener's exit code.
 */
#include "platform/posix/process_shell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

extern char** environ;

namespace qm {

namespace {

// The pointers borrow the strings of argv, which must stay unchanged until the spawn call returns;
// the null marks the end of the list.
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

// The exit codes xdg-open documents.
std::string XdgOpenFailure(int status) {
  // status is the raw value from waitpid, and WEXITSTATUS has a meaning only after a normal exit,
  // so death by a signal is sorted out first.
  if (!WIFEXITED(status)) return "the opener was stopped";
  switch (WEXITSTATUS(status)) {
    case 1: return "the opener did not understand its command line";
    case 2: return std::strerror(ENOENT);
    case 3: return "no tool to open it is installed";
    default: return "the program that opens it could not be started";
  }
}

std::string TrimLine(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

}  // namespace

bool CaptureProgramOutput(const std::vector<std::string>& argv, std::string* output) {
  int fds[2];
  // O_CLOEXEC closes both pipe ends in the started program; the dup2 copy on its standard output
  // does not carry the flag and stays open.
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args = ArgvPointers(argv);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's own write end still open, read would never see the end of the output.
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return false;
  }
  // Reading comes before waiting: a child that fills the pipe blocks until someone reads, and
  // waitpid would then never return.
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

struct ProcessShell::Children {
  std::mutex mutex;
  std::condition_variable ended;
  std::map<long, std::optional<int>> status;  // by pid; empty while it runs

  // Waits for the child on a thread of its own, so that it is collected when it ends
  // whether or not anyone asks about it.
  static void Watch(const std::shared_ptr<Children>& children, pid_t pid) {
    {
      // The entry is made before the thread starts, so UsageCount finds the child as running from
      // the first moment.
      std::lock_guard lock(children->mutex);
      children->status[pid];
    }
    // The thread holds its own shared_ptr, so the table outlives a ProcessShell destroyed while
    // children still run.
    std::thread([children, pid] {
      int status = 0;
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
      std::lock_guard lock(children->mutex);
      children->status[pid] = status;
      children->ended.notify_all();
    }).detach();
  }
  // The child's status once it has ended within the wait; nullopt while it runs.
  std::optional<int> WaitFor(long pid, std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex);
    ended.wait_for(lock, wait, [&] { return status[pid].has_value(); });
    return status[pid];
  }
};

ProcessShell::ProcessShell() : children_(std::make_shared<Children>()) {}

ProcessShell::~ProcessShell() = default;

Association ProcessShell::FindAssociatedProgram(const std::string& hostDocument,
                                                const std::string& hostDirectory) {
  struct stat st {};
  if (!hostDirectory.empty() && (stat(hostDirectory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)))
    return {kAssocPathNotFound, ""};
  if (stat(hostDocument.c_str(), &st) != 0) return {kAssocFileNotFound, ""};
  std::string mime;
  if (!CaptureProgramOutput({"xdg-mime", "query", "filetype", hostDocument}, &mime))
    return {kAssocNoAssociation, ""};
  // A line end left on the type would go into the next query: "text/plain\n" becomes "text/plain".
  mime = TrimLine(mime);
  std::string desktopEntry;
  if (mime.empty() || !CaptureProgramOutput({"xdg-mime", "query", "default", mime}, &desktopEntry))
    return {kAssocNoAssociation, ""};
  if (TrimLine(desktopEntry).empty()) return {kAssocNoAssociation, ""};
  return {kAssocFound, "xdg-open"};
}

bool ProcessShell::IsProgramFile(const std::string& hostPath) {
  struct stat st {};
  // A directory that may be searched passes X_OK too, hence the test for a regular file.
  return stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         access(hostPath.c_str(), X_OK) == 0;
}

TaskHandle ProcessShell::StartProgram(const std::vector<std::string>& argv, int showCode,
                                      const std::string& workingDir, ShellError* error) {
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
  Children::Watch(children_, pid);
  if (argv[0] == "xdg-open") {
    // An opener still running after a second counts as started. Exit code 3 within that time gives
    // kNoProgramToOpen with "no tool to open it is installed".
    std::optional<int> status = children_->WaitFor(pid, std::chrono::milliseconds(1000));
    if (status && *status != 0) {
      if (error) *error = {kNoProgramToOpen, XdgOpenFailure(*status)};
      return 0;
    }
  }
  return pid;
}

// Gives 1 while the child runs, 0 once it has ended or when the table has no such handle.
int ProcessShell::UsageCount(TaskHandle task) {
  std::lock_guard lock(children_->mutex);
  auto it = children_->status.find(static_cast<long>(task));
  return it != children_->status.end() && !it->second ? 1 : 0;
}

}  // namespace qm
