// Where the program finds its own files and keeps the user's: the program folder, the
// writable folder, the start folder and the settings file, all as host paths.
#pragma once

#include <functional>
#include <string>

namespace qm {

// The environment variables that decide the folders; FromProcess reads the real ones.
struct PathEnvironment {
  std::string quillmapIni;    // QUILLMAP_INI
  std::string xdgConfigHome;  // XDG_CONFIG_HOME
  std::string xdgDataHome;    // XDG_DATA_HOME
  std::string home;           // HOME
  static PathEnvironment FromProcess();
};

struct ProgramPaths {
  std::string programDir;   // delivered files (freqkeyw.txt) are found here
  std::string writableDir;  // the program's own output (diagnostic lists, temporary files)
  std::string startDir;     // the directory the program was started from
};

// Host path of the settings file: settingsOption (a --settings FILE) when given, else
// QUILLMAP_INI, else $XDG_CONFIG_HOME/quillmap/QUILLMAP.INI (~/.config/... when unset
// or not absolute). A relative name is taken against startDir.
std::string SettingsFilePath(const std::string& settingsOption, const PathEnvironment& env,
                             const std::string& startDir);

// The program folder: the executable's folder when the delivered file marker is there
// (a build tree or a portable copy), else dataDir when it holds it, else the
// executable's folder.
std::string ChooseProgramDirectory(const std::string& exeDir, const std::string& dataDir,
                                   const std::string& marker,
                                   const std::function<bool(const std::string&)>& exists);
// The writable folder: programDir when the user may write there, else
// $XDG_DATA_HOME/quillmap (~/.local/share/quillmap when unset), created when missing.
std::string ChooseWritableDirectory(const std::string& programDir, const PathEnvironment& env);

// Folder of the running executable (/proc/self/exe); empty when it cannot be read.
std::string ExecutableDirectory();
// The process's current directory; "/" when it cannot be read.
std::string CurrentHostDirectory();
// The three folders of this run, from the executable, the installed data folder and
// the environment.
ProgramPaths DiscoverProgramPaths(const PathEnvironment& env = PathEnvironment::FromProcess());

}  // namespace qm
