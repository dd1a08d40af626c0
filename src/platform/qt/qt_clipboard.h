// The desktop's clipboard: text in the project's code page in, Unicode text on the
// system clipboard.
#pragma once

#include "platform/clipboard.h"
#include "platform/code_page.h"

namespace qm {

class QtClipboard final : public Clipboard {
 public:
  void SetText(const std::string& text) override;
  std::string Text() override;
  // The caller keeps the code page; Windows-1252 until one is given.
  void UseCodePage(const CodePage* codePage) { codePage_.Use(codePage); }

 private:
  CodePageInUse codePage_;
};

}  // namespace qm
