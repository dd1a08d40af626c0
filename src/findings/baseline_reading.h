// A baseline file read and parsed on a thread of its own, started with the run, so that
// neither the analysis nor the findings wait for it.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "findings/baseline.h"

namespace qm {

class BaselineReading {
 public:
  // Starts reading the file at hostPath.
  explicit BaselineReading(std::string hostPath);
  BaselineReading(const BaselineReading&) = delete;
  BaselineReading& operator=(const BaselineReading&) = delete;

  const std::string& HostPath() const { return hostPath_; }
  // Waits for the reading and hands the baseline over: nullopt with the reason in error
  // when the file cannot be read or holds no findings. What the reading threw is thrown
  // here. Called once.
  std::optional<Baseline> Take(std::string& error);

 private:
  std::string hostPath_;
  std::optional<Baseline> baseline_;
  std::string error_;
  std::exception_ptr failed_;
  std::jthread reading_;  // last: it uses the others
};

}  // namespace qm
