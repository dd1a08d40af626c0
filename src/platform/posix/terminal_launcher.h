// The launcher of a Linux desktop: a program runs in a terminal window through
// "x-terminal-emulator -e" when a display and that command are there, otherwise
// detached with no terminal; either way in a session of its own, never waited for.
#pragma once

#include <string>
#include <vector>

#include "platform/process_launcher.h"

namespace qm {

class TerminalLauncher final : public ProcessLauncher {
 public:
  bool Launch(const std::vector<std::string>& argv, std::string* error) override;
};

// The full path of an executable: a name with a slash as it stands, else the first
// match along PATH; empty when there is none.
std::string FindExecutable(const std::string& name);
// The argument list actually started: argv behind "<terminal> -e" when terminal is
// not empty, else argv itself.
std::vector<std::string> TerminalCommand(const std::string& terminal,
                                         const std::vector<std::string>& argv);

}  // namespace qm
