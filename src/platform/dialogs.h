// Modal message boxes and the file dialogs. The desktop shows real dialogs; the command
// line and the tests answer from a script.
#pragma once

#include <string>

#include "platform/code_page.h"

namespace qm {

enum class MessageIcon { None, Information, Exclamation, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

struct FileDialogRequest {
  std::string title;       // "Open Project"
  std::string fileName;    // initial name
  std::string defaultExt;  // "vbp"
  std::string filter;      // "Project files|*.vbp;*.mak;*.anl|All files|*.*"
  int filterIndex = 1;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual MessageAnswer MessageBox(const std::string& text, const std::string& title,
                                   MessageIcon icon, MessageButtons buttons) = 0;
  // The chosen file as a DOS path; empty when cancelled.
  virtual std::string OpenFile(const FileDialogRequest& request) = 0;
  virtual std::string SaveFile(const FileDialogRequest& request) = 0;
  // Busy pointer on or off for long operations.
  virtual void SetBusy(bool busy) {}
  // The code page of the texts shown (Windows-1252 until told); the caller keeps it
  // alive and may change it between calls.
  virtual void UseCodePage(const CodePage* /*codePage*/) {}
};

}  // namespace qm
