// The DDE client of this platform: no application answers, so every conversation
// fails. The commands tried are kept so a test can see what was asked.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/dde.h"

namespace qm {

class UnavailableDde final : public DdeClient {
 public:
  int Execute(const std::string& linkTopic, const std::string& command) override {
    tried_.emplace_back(linkTopic, command);
    return kDdeNoResponse;
  }
  const std::vector<std::pair<std::string, std::string>>& tried() const { return tried_; }

 private:
  std::vector<std::pair<std::string, std::string>> tried_;
};

}  // namespace qm
