// A launcher that starts nothing: it records every argument list it is given.
#pragma once

#include <string>
#include <vector>

#include "platform/process_launcher.h"

namespace qm {

class RecordingLauncher final : public ProcessLauncher {
 public:
  // The next launch fails with this reason.
  void FailNextLaunch(std::string reason) { failure_ = std::move(reason); }
  const std::vector<std::vector<std::string>>& launches() const { return launches_; }

  bool Launch(const std::vector<std::string>& argv, std::string* error) override;

 private:
  std::string failure_;
  std::vector<std::vector<std::string>> launches_;
};

}  // namespace qm
