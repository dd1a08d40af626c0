/*
 * Answers dialogs without showing anything. Message boxes take their results from one queue and
 * file dialogs from another, front first, and each request is recorded before its queue is looked
 * at. Opening and saving share the same queue of names, so names must be queued in the order the
 * dialogs will be asked for.
 */
#include "platform/posix/scripted_dialogs.h"

namespace qm {

namespace {

MessageAnswer FirstButton(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel: return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
    case MessageButtons::AbortRetryIgnore: return MessageAnswer::Abort;
    case MessageButtons::RetryCancel: return MessageAnswer::Retry;
  }
  return MessageAnswer::Ok;
}

}  // namespace

MessageAnswer ScriptedDialogs::MessageBox(const std::string& text, const std::string& title,
                                          MessageIcon icon, MessageButtons buttons) {
  messages_.push_back({text, title, icon, buttons});
  if (echo_) {
    *echo_ << codePage_->ToUtf8(text);
    if (!title.empty()) *echo_ << " (" << codePage_->ToUtf8(title) << ")";
    *echo_ << '\n';
  }
  // A queued answer is returned even when the box has no such button; buttons matters only here.
  if (answers_.empty()) return FirstButton(buttons);
  MessageAnswer a = answers_.front();
  answers_.pop_front();
  return a;
}

std::string ScriptedDialogs::NextFileName(const FileDialogRequest& request) {
  fileRequests_.push_back(request);
  // Callers read this like a queued empty name: as a cancelled dialog.
  if (fileNames_.empty()) return "";
  std::string name = fileNames_.front();
  fileNames_.pop_front();
  return name;
}

std::string ScriptedDialogs::OpenFile(const FileDialogRequest& request) {
  return NextFileName(request);
}

std::string ScriptedDialogs::SaveFile(const FileDialogRequest& request) {
  return NextFileName(request);
}

}  // namespace qm
