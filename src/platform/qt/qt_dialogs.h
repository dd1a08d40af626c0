// Message boxes and file dialogs of the desktop program. File names cross the dialog
// as host paths and come back to the engine as DOS paths. Answers queued ahead of time
// stand in for the next dialogs, which are then not shown (for window tests).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/posix/scripted_dialogs.h"

namespace qm {

class QtDialogs final : public Dialogs {
 public:
  explicit QtDialogs(FileSystem& fs, QWidget* parent = nullptr);

  // The window the dialogs are modal to.
  void SetParent(QWidget* parent) { parent_ = parent; }
  void UseCodePage(const CodePage* codePage) override { codePage_.Use(codePage); }

  // Test hooks: the next message box is answered with answer, the next file dialog
  // with the DOS name ("" = cancelled), without showing anything.
  void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
  void QueueFileName(std::string dosName) { fileNames_.push_back(std::move(dosName)); }
  // Every message box and file dialog asked for, shown or answered ahead of time.
  const std::vector<RecordedMessage>& messages() const { return messages_; }
  const std::vector<FileDialogRequest>& fileRequests() const { return fileRequests_; }

  MessageAnswer MessageBox(const std::string& text, const std::string& title, MessageIcon icon,
                           MessageButtons buttons) override;
  std::string OpenFile(const FileDialogRequest& request) override;
  std::string SaveFile(const FileDialogRequest& request) override;
  void SetBusy(bool busy) override;

 private:
  std::string RunFileDialog(const FileDialogRequest& request, bool save);

  FileSystem& fs_;
  CodePageInUse codePage_;
  QPointer<QWidget> parent_;
  std::deque<MessageAnswer> answers_;
  std::deque<std::string> fileNames_;
  std::vector<RecordedMessage> messages_;
  std::vector<FileDialogRequest> fileRequests_;
  bool busy_ = false;
};

// "Project files|*.vbp;*.mak|All files|*.*" as Qt name filters. Each pattern is offered
// in lower and upper case, since host names keep the case they were saved with, and
// "*.*" becomes "*" so that names without an extension are listed too.
QStringList ToQtNameFilters(const std::string& filter);

}  // namespace qm
