/*
 * Works out the program's folders and its settings file from the environment, the running
 * executable and a data folder fixed at build time. DiscoverProgramPaths finds the program folder
 * first, because the writable folder is that same folder whenever it can be written to. The
 * choosing functions take their inputs as arguments, so they can be run with made-up values.
 */
#include "platform/program_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/host_file_io.h"

#ifndef QUILLMAP_DATA_DIR
// Used only when the build does not define its own folder.
#define QUILLMAP_DATA_DIR "/usr/local/share/quillmap"
#endif

namespace qm {
namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// Adds a slash only where one is missing: "/" and "a" give "/a", "/x" and "a" give "/x/a".
std::string JoinHost(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// An XDG base folder: the variable when it holds an absolute path, else HOME + fallback.
std::string XdgFolder(const std::string& value, const std::string& home, const char* fallback) {
  // A relative value is ignored like an unset one. Without HOME the fallback hangs off the root:
  // "/.config".
  if (!value.empty() && value[0] == '/') return value;
  return JoinHost(home.empty() ? "/" : home, fallback);
}

const char kFrequentKeywordsFile[] = "freqkeyw.txt";

}  // namespace

PathEnvironment PathEnvironment::FromProcess() {
  return {Env("QUILLMAP_INI"), Env("XDG_CONFIG_HOME"), Env("XDG_DATA_HOME"), Env("HOME")};
}

std::string SettingsFilePath(const std::string& settingsOption, const PathEnvironment& env,
                             const std::string& startDir) {
  // The option wins over the variable, and either one bypasses the XDG folders completely.
  std::string chosen = !settingsOption.empty() ? settingsOption : env.quillmapIni;
  if (!chosen.empty()) return chosen[0] == '/' ? chosen : JoinHost(startDir, chosen);
  return XdgFolder(env.xdgConfigHome, env.home, ".config") + "/quillmap/QUILLMAP.INI";
}

std::string ChooseProgramDirectory(const std::string& exeDir, const std::string& dataDir,
                                   const std::string& marker,
                                   const std::function<bool(const std::string&)>& exists) {
  if (!exeDir.empty() && exists(JoinHost(exeDir, marker))) return exeDir;
  if (!dataDir.empty() && exists(JoinHost(dataDir, marker))) return dataDir;
  // The marker was found in neither place; the data folder is returned only when the executable's
  // folder is unknown.
  return exeDir.empty() ? dataDir : exeDir;
}

std::string ChooseWritableDirectory(const std::string& programDir, const PathEnvironment& env) {
  if (!programDir.empty() && ::access(programDir.c_str(), W_OK) == 0) return programDir;
  std::string dir = XdgFolder(env.xdgDataHome, env.home, ".local/share") + "/quillmap";
  MakeFolders(dir);
  return dir;
}

std::string ExecutableDirectory() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  // readlink writes no terminating zero, so the length has to come from n.
  std::string exe(buf, static_cast<size_t>(n));
  size_t slash = exe.find_last_of('/');
  // For "/quillmap" the slash is at 0 and substr would give an empty string, which callers take as
  // unknown.
  return slash == 0 ? "/" : exe.substr(0, slash);
}

std::string CurrentHostDirectory() {
  char buf[PATH_MAX];
  if (!::getcwd(buf, sizeof buf)) return "/";
  return buf;
}

ProgramPaths DiscoverProgramPaths(const PathEnvironment& env) {
  ProgramPaths paths;
  auto exists = [](const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0;
  };
  paths.programDir =
      ChooseProgramDirectory(ExecutableDirectory(), QUILLMAP_DATA_DIR, kFrequentKeywordsFile, exists);
  paths.writableDir = ChooseWritableDirectory(paths.programDir, env);
  paths.startDir = CurrentHostDirectory();
  return paths;
}

}  // namespace qm
