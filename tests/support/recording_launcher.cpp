/*
 * Records a launch before deciding its outcome, so a failed one is listed too.
 */
#include "support/recording_launcher.h"

namespace qm {

bool RecordingLauncher::Launch(const std::vector<std::string>& argv, std::string* error) {
  launches_.push_back(argv);
  if (failure_.empty()) return true;
  if (error) *error = failure_;
  failure_.clear();
  return false;
}

}  // namespace qm
