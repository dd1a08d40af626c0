// A dynamic data exchange client: one command sent to an "application|topic"
// conversation. On this platform no conversation can be opened.
#pragma once

#include <string>

namespace qm {

// Error numbers a conversation can leave pending.
enum DdeErrorNumber : int {
  kDdeNoError = 0,
  kDdeNoResponse = 282,  // no application answered the initiate
  kDdeTimeout = 286,
};

class DdeClient {
 public:
  virtual ~DdeClient() = default;
  // Opens a manual link to linkTopic ("WinWord|System") and executes command on it.
  // Returns the error number pending afterwards, kDdeNoError when none.
  virtual int Execute(const std::string& linkTopic, const std::string& command) = 0;
};

}  // namespace qm
