// The desktop's clipboard: Windows-1252 text in, Unicode text on the system clipboard.
#pragma once

#include "platform/clipboard.h"

namespace qm {

class QtClipboard final : public Clipboard {
 public:
  void SetText(const std::string& text) override;
  std::string Text() override;
};

}  // namespace qm
