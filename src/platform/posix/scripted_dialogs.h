// Dialogs for the command line and the tests: answers come from a script given ahead
// of time, every message box is recorded, and optionally echoed to a stream.
#pragma once

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/dialogs.h"

namespace qm {

struct RecordedMessage {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
};

class ScriptedDialogs final : public Dialogs {
 public:
  // Messages are echoed to echo (stderr for the command line) when it is given.
  explicit ScriptedDialogs(std::ostream* echo = nullptr) : echo_(echo) {}
  void UseCodePage(const CodePage* codePage) override { codePage_.Use(codePage); }

  // Next answers of message boxes, in order; when none is queued a box is answered
  // with its first button (Ok, Abort, Yes, Retry).
  void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
  // Next names returned by the open and save dialogs ("" = cancelled).
  void QueueFileName(std::string name) { fileNames_.push_back(std::move(name)); }

  const std::vector<RecordedMessage>& messages() const { return messages_; }
  const std::vector<FileDialogRequest>& fileRequests() const { return fileRequests_; }
  void ClearMessages() { messages_.clear(); }

  MessageAnswer MessageBox(const std::string& text, const std::string& title, MessageIcon icon,
                           MessageButtons buttons) override;
  std::string OpenFile(const FileDialogRequest& request) override;
  std::string SaveFile(const FileDialogRequest& request) override;

 private:
  std::string NextFileName(const FileDialogRequest& request);

  std::ostream* echo_;
  CodePageInUse codePage_;
  std::deque<MessageAnswer> answers_;
  std::deque<std::string> fileNames_;
  std::vector<RecordedMessage> messages_;
  std::vector<FileDialogRequest> fileRequests_;
};

}  // namespace qm
