// The start-up words of the command line: the project file and the switches.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct StartupOptions {
  bool ShowDebugWindowOutput = false;  // "/DEBUGWIN": the "De&bug window" output is offered
  bool UseDebugWindow = false;         // "/USEDEBUGWIN": offered and chosen as the target
  bool NoTmp32 = false;                // "/NOTMP32"; nothing depends on it
  bool NoUser32 = false;               // "/NOUSER32": no DOS character set for the archiver
  bool NoShell32 = false;              // "/NOSHELL32": documents are not started through the shell
  bool NoCtl3d = false;                // "/NOCTL3D"
  bool Ctl3d = false;                  // "/CTL3D"
  // The three-dimensional look does not exist on this platform: always false and empty.
  bool Ctl3dActive = false;
  std::string Ctl3dLibrary;
  // "/CODEPAGE N" or "--codepage N": the code page of the project's texts for this run;
  // 0 when not given. A value that is no accepted code page (or none) leaves 0 and is
  // kept in BadCodePage for the message.
  int CodePage = 0;
  std::optional<std::string> BadCodePage;
  // Host path of the project named on the command line; empty for none. The last file
  // word wins.
  std::string ProjectFile;
};

// Reads the words after the program name, each one word as the shell split it. A word
// that starts with "--" is a switch ("--debugwin" is "/DEBUGWIN"); so is one that starts
// with "/" unless it names an existing file or folder or has a further "/" and is no
// known switch. Switches are trimmed and compared case-insensitively; unknown ones are
// ignored. Every other non-empty word is a file name, kept whole (blanks, "-") and
// resolved against startDir when relative. exists(hostPath): is a file or folder there.
StartupOptions ParseCommandLine(const std::vector<std::string>& words, const std::string& startDir,
                                const std::function<bool(const std::string&)>& exists);
// The same with the real file system.
StartupOptions ParseCommandLine(const std::vector<std::string>& words, const std::string& startDir);

}  // namespace qm
