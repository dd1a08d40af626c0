// A clipboard held in memory, for the tests and the command line.
#pragma once

#include <string>

#include "platform/clipboard.h"

namespace qm {

class MemoryClipboard final : public Clipboard {
 public:
  void SetText(const std::string& text) override { text_ = text; }
  std::string Text() override { return text_; }

 private:
  std::string text_;
};

}  // namespace qm
