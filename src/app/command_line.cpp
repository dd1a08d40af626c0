#include "app/command_line.h"

#include <sys/stat.h>

#include "platform/ansi_text.h"
#include "platform/code_page.h"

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

// "/CODEPAGE N" (or "/CODEPAGE=N"): the code page, or the value given when it is none.
void ApplyCodePage(const std::string& value, StartupOptions& options) {
  std::optional<int> number = CodePage::Parse(value);
  options.CodePage = number ? *number : 0;
  if (!number) options.BadCodePage = value;
}

}  // namespace

StartupOptions ParseCommandLine(const std::vector<std::string>& words, const std::string& startDir,
                                const std::function<bool(const std::string&)>& exists) {
  StartupOptions options;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& raw = words[i];
    std::string word(TrimBlanks(raw));
    if (word.empty()) continue;
    std::string name = AnsiUpper(word.rfind("--", 0) == 0 ? std::string("/").append(word, 2) : word);
    bool mayBeSwitch = word[0] != '/' || !exists(raw);
    if (mayBeSwitch && name == "/CODEPAGE") {
      ApplyCodePage(i + 1 < words.size() ? words[++i] : "", options);
      continue;
    }
    if (mayBeSwitch && name.rfind("/CODEPAGE=", 0) == 0) {
      ApplyCodePage(word.substr(word.find('=') + 1), options);
      continue;
    }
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
