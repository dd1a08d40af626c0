// Starting an external program that runs on its own (an archiver): as an argument list,
// never through a command shell, in a terminal window when the desktop has one.
#pragma once

#include <string>
#include <vector>

namespace qm {

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // Starts argv[0] (a host path, or a name looked up on the search path) with the other
  // elements as its arguments, each passed as it stands, and does not wait for it.
  // False, with the reason in error, when nothing was started.
  virtual bool Launch(const std::vector<std::string>& argv, std::string* error) = 0;
};

}  // namespace qm
