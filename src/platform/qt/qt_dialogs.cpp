/*
 * Shows the engine's message boxes and file dialogs with Qt, translating icons, buttons, text and
 * paths on the way in and the result on the way out. Each request is recorded first; a queued
 * answer then ends the call before any Qt dialog is built. Otherwise the dialog runs modally, with
 * the busy pointer lifted while it is open and put back afterwards. Open and save go through
 * RunFileDialog, which works on host paths inside and returns a DOS path.
 */
#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

#include "parser/form_text.h"
#include "platform/ansi_text.h"
#include "platform/qt/qt_text.h"

namespace qm {

namespace {

const char* const kDefaultTitle = "Quillmap";

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
  }
  // Reached only by a value outside the enumeration.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::AbortRetryIgnore:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

MessageAnswer FromQtButton(int button, MessageButtons buttons) {
  switch (button) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Abort: return MessageAnswer::Abort;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    case QMessageBox::Ignore: return MessageAnswer::Ignore;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: break;
  }
  // Closed without a button: the answer a cancel would give.
  switch (buttons) {
    // A box with Yes and No, or with Abort, Retry and Ignore, has no Cancel button, so No and
    // Abort stand in for it.
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::AbortRetryIgnore: return MessageAnswer::Abort;
    default: return MessageAnswer::Cancel;
  }
}

// Splits text at every sep.
std::vector<std::string> Split(const std::string& text, char sep) {
  // The result has at least one part: empty text gives one empty part, and "a|" gives "a" and an
  // empty one.
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    auto end = text.find(sep, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace

// Parts are taken in pairs of name and patterns, and a last name without patterns is dropped.
// "Project files|*.vbp;*.mak|All files|*.*" gives "Project files (*.vbp *.VBP *.mak *.MAK)" and
// "All files (*)"; the second has one pattern because both cases of "*" are the same. An empty
// filter gives an empty list.
QStringList ToQtNameFilters(const std::string& filter) {
  QStringList result;
  auto parts = Split(filter, '|');
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const auto& pattern : Split(parts[i + 1], ';')) {
      QString p = AnsiToQString(CodePage(), pattern).trimmed();
      if (p.isEmpty()) continue;
      if (p == "*.*") p = "*";
      for (const QString& variant : {p.toLower(), p.toUpper()})
        if (!patterns.contains(variant)) patterns << variant;
    }
    // Qt shows the patterns after the name: a name that lists them itself ("Text file
    // (*.txt)") would show them twice.
    static const QRegularExpression listed(R"(\s*\([^()]*\*[^()]*\)\s*$)");
    // "Text file (*.txt)" is cut to "Text file" and becomes "Text file (*.txt *.TXT)". Parentheses
    // without an asterisk, as in "Files (old)", stay in the name.
    QString name = AnsiToQString(CodePage(), parts[i]).remove(listed);
    result << name + " (" + patterns.join(' ') + ")";
  }
  return result;
}

// fs is kept by reference and must outlive this object. The parent is held by a QPointer, which
// turns null when the window is destroyed, so later dialogs simply have no parent.
QtDialogs::QtDialogs(FileSystem& fs, QWidget* parent) : fs_(fs), parent_(parent) {}

MessageAnswer QtDialogs::MessageBox(const std::string& text, const std::string& title,
                                    MessageIcon icon, MessageButtons buttons) {
  messages_.push_back({text, title, icon, buttons});
  // Queued answers are used up in order and are not compared with the buttons of the box.
  if (!answers_.empty()) {
    MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  // Owned by the window the person works in: a window manager brings a box's owner up
  // with it, and the main window would cover the window the message is about.
  QWidget* owner = QApplication::activeWindow() ? QApplication::activeWindow() : parent_.data();
  QMessageBox box(ToQtIcon(icon), title.empty() ? QString(kDefaultTitle) : AnsiToQString(*codePage_, title),
                  AnsiToQString(*codePage_, text), ToQtButtons(buttons), owner);
  // A busy pointer must not hide the fact that the program waits for an answer.
  bool wasBusy = busy_;
  // SetBusy changes busy_, so the state to return to has to be remembered before this call.
  if (wasBusy) SetBusy(false);
  int button = box.exec();
  if (wasBusy) SetBusy(true);
  return FromQtButton(button, buttons);
}

std::string QtDialogs::OpenFile(const FileDialogRequest& request) {
  return RunFileDialog(request, false);
}

std::string QtDialogs::SaveFile(const FileDialogRequest& request) {
  return RunFileDialog(request, true);
}

std::string QtDialogs::RunFileDialog(const FileDialogRequest& request, bool save) {
  fileRequests_.push_back(request);
  // A queued name is already a DOS name and is returned as it stands, with no path conversion.
  if (!fileNames_.empty()) {
    std::string name = fileNames_.front();
    fileNames_.pop_front();
    return name;
  }

  QFileDialog dialog(parent_, AnsiToQString(*codePage_, request.title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving must accept a name that does not exist yet; opening must not.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.defaultExt.empty()) dialog.setDefaultSuffix(AnsiToQString(*codePage_, request.defaultExt));
  QStringList filters = ToQtNameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // filterIndex counts from 1, so 2 selects filters[1]. Zero or a number past the end leaves the
    // dialog's own choice. The positions agree because ToQtNameFilters makes one entry for each
    // pair, even one without patterns.
    int index = request.filterIndex - 1;
    if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
  }

  // Start in the folder of the suggested name, else in the current directory.
  std::string startDos = fs_.CurrentDirectoryOf(fs_.CurrentDrive());
  // Holds UTF-8, as QString::fromStdString expects, unlike the request's texts, which are in the
  // code page.
  std::string suggested;
  if (!request.fileName.empty()) {
    if (auto host = fs_.ToHostPath(request.fileName)) {
      QFileInfo info(QString::fromStdString(*host));
      // An existing folder is opened with no name suggested. Otherwise the path is split:
      // "/home/u/maps/a.vbp" opens "/home/u/maps" and suggests "a.vbp".
      if (info.isDir()) {
        dialog.setDirectory(info.absoluteFilePath());
      } else {
        dialog.setDirectory(info.absolutePath());
        suggested = info.fileName().toStdString();
      }
      // Cleared so that the current directory does not replace the folder just set.
      startDos.clear();
    } else {
      // A name that maps to no host folder yet: offer its name part alone.
      suggested = codePage_->ToUtf8(form_text::NameWithExtension(request.fileName, *codePage_));
    }
  }
  if (!startDos.empty())
    if (auto host = fs_.ToHostPath(startDos)) dialog.setDirectory(QString::fromStdString(*host));
  // Done after the folder is set, since this is a bare name meant for that folder.
  if (!suggested.empty()) dialog.selectFile(QString::fromStdString(suggested));

  bool wasBusy = busy_;
  if (wasBusy) SetBusy(false);
  // Accepting with nothing selected counts as a cancel.
  bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  if (wasBusy) SetBusy(true);
  if (!accepted) return "";
  auto dos = fs_.ToDosPath(dialog.selectedFiles().first().toStdString());
  // A chosen file that has no DOS path gives the caller the same empty name as a cancel.
  return dos ? *dos : "";
}

void QtDialogs::SetBusy(bool busy) {
  // Qt keeps override cursors on a stack, so each set needs exactly one restore. Returning early
  // when nothing changes keeps them paired: two calls with true push one cursor, and a single
  // false removes it.
  if (busy == busy_) return;
  busy_ = busy;
  // Without an application object there is no pointer to change, but busy_ has still been updated.
  if (!qApp) return;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace qm
