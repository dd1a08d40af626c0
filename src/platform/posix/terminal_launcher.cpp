/*
 * Starts an external program that outlives the call. Launch resolves the name to an executable
 * file, puts a terminal command in front when a display and that command exist, and hands the list
 * to StartDetached, which forks twice and waits only until the exec has succeeded or failed. A
 * failure is thus reported either before any fork, when the name resolves to nothing, or
 * afterwards through a pipe.
 */
#include "platform/posix/terminal_launcher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/ansi_text.h"

namespace qm {

namespace {

// The regular file test is needed because folders usually carry execute permission too and would
// pass access alone.
bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// A variable that is set but empty counts as no display.
bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

// Starts argv in a new session and returns once it runs or has failed to start. The
// child forks again and exits, so the program is never a zombie of ours; a pipe that
// closes on exec carries the errno of a failed exec back.
bool StartDetached(const std::vector<std::string>& argv, bool silence, std::string* error) {
  // The pointers borrow the strings of argv. The list is built before the fork, and execvp needs
  // the null at its end.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  pid_t child = ::fork();
  if (child < 0) {
    // Saved first, since close may change errno.
    int e = errno;
    ::close(fds[0]);
    ::close(fds[1]);
    if (error) *error = std::strerror(e);
    return false;
  }
  if (child == 0) {
    ::close(fds[0]);
    ::setsid();
    // Forking after setsid leaves the program in the new session without leading it, so it cannot
    // acquire a controlling terminal by opening one. _exit keeps the copied process from running
    // the parent's exit handlers or flushing its buffers.
    pid_t grandchild = ::fork();
    if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
    if (silence) {
      int null = ::open("/dev/null", O_RDWR);
      if (null >= 0) {
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        // With standard streams closed beforehand, open may return 0, 1 or 2 itself; closing that
        // would undo the redirection.
        if (null > 2) ::close(null);
      }
    }
    ::execvp(args[0], args.data());
    int e = errno;
    ssize_t written = ::write(fds[1], &e, sizeof e);
    (void)written;
    ::_exit(127);
  }
  ::close(fds[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The read blocks until no write end is left. A successful exec closes the last one and gives 0
  // bytes; a failed one delivers a whole int first.
  int execError = 0;
  ssize_t got;
  do {
    got = ::read(fds[0], &execError, sizeof execError);
  } while (got < 0 && errno == EINTR);
  ::close(fds[0]);
  if (got == static_cast<ssize_t>(sizeof execError)) {
    if (error) *error = argv[0] + ": " + std::strerror(execError);
    return false;
  }
  // Nothing came through the pipe, but the child exited with 1: the second fork failed.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (error) *error = argv[0] + ": could not be started";
    return false;
  }
  return true;
}

std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  // An empty entry means the current directory. "/bin:" tries "/bin/name", then "./name": start is
  // 5 after the colon, equal to the size, so the loop runs once more.
  while (start <= dirs.size()) {
    size_t colon = dirs.find(':', start);
    if (colon == std::string::npos) colon = dirs.size();
    std::string dir = dirs.substr(start, colon - start);
    std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    start = colon + 1;
  }
  return "";
}

}  // namespace

std::string FindExecutable(const std::string& name) {
  if (name.empty()) return "";
  if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : "";
  std::string found = FindOnPath(name);
  // Command texts name DOS programs in capitals ("ARJ"); Debian installs them in
  // lower case.
  const std::string lower = AnsiLower(name);
  // The exact spelling is tried along the whole PATH before the lower-case one.
  if (found.empty() && lower != name) found = FindOnPath(lower);
  return found;
}

std::vector<std::string> TerminalCommand(const std::string& terminal,
                                         const std::vector<std::string>& argv) {
  if (terminal.empty()) return argv;
  std::vector<std::string> out{terminal, "-e"};
  out.insert(out.end(), argv.begin(), argv.end());
  return out;
}

bool TerminalLauncher::Launch(const std::vector<std::string>& argv, std::string* error) {
  if (argv.empty() || argv[0].empty()) {
    if (error) *error = "No program to start";
    return false;
  }
  // A missing program would only flash a terminal that closes at once.
  std::string program = FindExecutable(argv[0]);
  if (program.empty()) {
    if (error) *error = argv[0] + ": program not found";
    return false;
  }
  std::vector<std::string> resolved = argv;
  // The resolved path contains a slash, so execvp does not search PATH again.
  resolved[0] = program;
  std::string terminal = HasDisplay() ? FindExecutable("x-terminal-emulator") : "";
  return StartDetached(TerminalCommand(terminal, resolved), terminal.empty(), error);
}

}  // namespace qm
