// The system clipboard, holding Windows-1252 text.
#pragma once

#include <string>

namespace qm {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() = 0;
};

}  // namespace qm
