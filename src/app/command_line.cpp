#include "app/command_line.h"

#include <sys/stat.h>

#include "platform/ansi_text.h"

namespace qm {
namespace {

// Applies a known switch; false when the word is no switch this program knows.
bool ApplySwitch(const std::string& name, StartupOptions& options) {
  if (name == "/DEBUGWIN") {
    options.ShowDebugWindowOutput = true;
  } else if (name == "/USEDEBUGWIN") {
    options.UseDebugWindow = true;
    options.ShowDebugWindowOutput = true;
  } else if (name == "/NOTMP32") {
    options.NoTmp32 = true;
  } else if (name == "/NOUSER32") {
    options.NoUser32 = true;
  } else if (name == "/NOSHELL32") {
    options.NoShell32 = true;
  } else if (name == "/NOCTL3D") {
    options.NoCtl3d = true;
  } else if (name == "/CTL3D") {
    options.Ctl3d = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace

StartupOptions ParseCommandLine(const std::vector<std::string>& words, const std::string& startDir,
                                const std::function<bool(const std::string&)>& exists) {
  StartupOptions options;
  for (const std::string& raw : words) {
    std::string word(TrimBlanks(raw));
    if (word.empty()) continue;
    if (word.rfind("--", 0) == 0) {
      ApplySwitch(AnsiUpper(word.replace(0, 2, "/")), options);
      continue;
    }
    // "/" also starts an absolute host path: an existing file or folder is a file name,
    // and so is a missing one with more than one component, so that opening it reports
    // the error instead of the word vanishing as an unknown switch.
    if (word[0] == '/' && !exists(raw)) {
      if (ApplySwitch(AnsiUpper(word), options) || word.find('/', 1) == std::string::npos)
        continue;
    }
    // A file name is taken as the shell gave it, blanks and all.
    if (raw[0] == '/')
      options.ProjectFile = raw;
    else if (startDir.empty() || startDir.back() == '/')
      options.ProjectFile = startDir + raw;
    else
      options.ProjectFile = startDir + "/" + raw;
  }
  return options;
}

StartupOptions ParseCommandLine(const std::vector<std::string>& words, const std::string& startDir) {
  return ParseCommandLine(words, startDir, [](const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
  });
}

}  // namespace qm
