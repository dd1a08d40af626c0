/*
 * Lets the person pick project files, edit the archiver commands, and then pack the files or write
 * only their list. The engine's commands work on list_, and the widgets show it: TakeWindowState
 * copies the selection and the command lines into list_ before each command, and what a command
 * changed is shown again afterwards. Packing and listing close the dialog, while adding files and
 * choosing the list file keep it open. Selection is matched by position, so row i must stay item i
 * of list_.items.
 */
#include "app/desktop/tools/archive_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/desktop/tools/show_tools.h"
#include "platform/qt/qt_text.h"
#include "project/file_names.h"
#include "widgets/title_width.h"

namespace qm {

// list_ is opened before the body runs, because the body fills the widgets from it.
ArchiveWindow::ArchiveWindow(Context& ctx, QWidget* parent)
    : QDialog(parent),
      ctx_(ctx),
      list_(OpenPackingList(ctx)),
      fileList_(new QListWidget(this)),
      arjCommand_(new QLineEdit(this)),
      zipCommand_(new QLineEdit(this)),
      listFile_(new QLineEdit(this)),
      packArj_(new QPushButton("Pack &ARJ...", this)),
      packZip_(new QPushButton("Pack &PKZIP...", this)),
      selectListFile_(new QPushButton("&Select...", this)),
      listFilesOnly_(new QPushButton("List files onl&y", this)),
      addFiles_(new QPushButton("A&dd files...", this)),
      cancel_(new QPushButton("Cancel", this)) {
  setObjectName("Archive");
  setWindowTitle("Archive Project Files");
  KeepTitleVisible(this);
  fileList_->setObjectName("FileList");
  arjCommand_->setObjectName("ARJCommand");
  zipCommand_->setObjectName("ZIPCommand");
  listFile_->setObjectName("ListFile");
  packArj_->setObjectName("DOIT0");
  packZip_->setObjectName("DOIT1");
  selectListFile_->setObjectName("SelectListFile");
  listFilesOnly_->setObjectName("ListFilesOnly");
  addFiles_->setObjectName("AddFiles");
  cancel_->setObjectName("Cancel");

  // Set before ShowItems selects rows: in the default single selection each selected row would
  // clear the one before. In this mode a click toggles one row and leaves the others as they are.
  fileList_->setSelectionMode(QAbstractItemView::MultiSelection);
  arjCommand_->setText(AnsiToQString(ctx_.run.codePage, list_.arjCommand));
  zipCommand_->setText(AnsiToQString(ctx_.run.codePage, list_.zipCommand));
  // The list file is chosen with "&Select...", so it is always a name the dialogs gave.
  listFile_->setReadOnly(true);
  listFile_->setText(AnsiToQString(ctx_.run.codePage, list_.listFile));
  listFilesOnly_->setEnabled(list_.listFilesOnlyEnabled);
  ShowItems();

  auto label = [this](const char* name, const char* text, QWidget* buddy) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    // The buddy is where the label's "&" letter sends the focus.
    l->setBuddy(buddy);
    return l;
  };
  auto* fields = new QGridLayout;
  fields->addWidget(label("lARJCommand", "A&RJ Command:", arjCommand_), 0, 0);
  fields->addWidget(arjCommand_, 0, 1, 1, 2);
  fields->addWidget(label("lZIPCommand", "PK&ZIP Command:", zipCommand_), 1, 0);
  fields->addWidget(zipCommand_, 1, 1, 1, 2);
  fields->addWidget(label("lListFile", "&List file:", listFile_), 2, 0);
  fields->addWidget(listFile_, 2, 1);
  fields->addWidget(selectListFile_, 2, 2);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {packArj_, packZip_, listFilesOnly_, addFiles_}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fileList_);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  resize(560, 440);

  connect(packArj_, &QPushButton::clicked, this, [this] { PackWith(Archiver::Arj); });
  connect(packZip_, &QPushButton::clicked, this, [this] { PackWith(Archiver::Zip); });
  connect(selectListFile_, &QPushButton::clicked, this, &ArchiveWindow::SelectListFile);
  connect(listFilesOnly_, &QPushButton::clicked, this, &ArchiveWindow::ListFilesOnly);
  connect(addFiles_, &QPushButton::clicked, this, &ArchiveWindow::AddFiles);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void ArchiveWindow::ShowItems() {
  fileList_->clear();
  for (const PackingItem& item : list_.items) {
    // The list keeps the engine's paths in lower case; the person reads where the files
    // are, or for one not on disk (a library) the path as the file list shows it.
    const std::string dosPath = ctx_.run.codePage.Upper(item.path);
    // Without a file system service the upper-case path is shown as it is.
    std::string shown = ctx_.svc.fs ? PathForPerson(*ctx_.svc.fs, ctx_.run.codePage, dosPath) : dosPath;
    // Giving the list as parent appends the row and hands it over to the list, which deletes it in
    // clear.
    auto* row = new QListWidgetItem(AnsiToQString(ctx_.run.codePage, shown), fileList_);
    row->setSelected(item.selected);
  }
}

// Only the selection and the two commands are read back. The shown paths may be spelt differently
// from the engine's, so they never return to list_, and the list file's field is read-only.
void ArchiveWindow::TakeWindowState() {
  for (size_t i = 0; i < list_.items.size(); ++i) {
    QListWidgetItem* row = fileList_->item(static_cast<int>(i));
    // item returns null for a position without a row, which counts as not selected.
    list_.items[i].selected = row && row->isSelected();
  }
  list_.arjCommand = QStringToAnsi(ctx_.run.codePage, arjCommand_->text());
  list_.zipCommand = QStringToAnsi(ctx_.run.codePage, zipCommand_->text());
}

// More than a getter: it first brings list_ up to date with the window. The reference is to the
// live list, which later commands go on changing.
const PackingList& ArchiveWindow::List() {
  TakeWindowState();
  return list_;
}

void ArchiveWindow::AddFiles() {
  // ShowItems rebuilds every row from list_, so clicks not taken over first would be lost.
  TakeWindowState();
  AddFilesCommand(ctx_, list_);
  ShowItems();
}

void ArchiveWindow::SelectListFile() {
  TakeWindowState();
  // On false the list file's name and the button stay as they were.
  if (!SelectListFileCommand(ctx_, list_)) return;
  listFile_->setText(AnsiToQString(ctx_.run.codePage, list_.listFile));
  listFilesOnly_->setEnabled(list_.listFilesOnlyEnabled);
}

void ArchiveWindow::ListFilesOnly() {
  TakeWindowState();
  WritePackingList(ctx_, list_);
  accept();
}

void ArchiveWindow::PackWith(Archiver archiver) {
  TakeWindowState();
  // The outcome is kept in lastPack_, so it can still be read after the dialog has closed.
  lastPack_ = PackCommand(ctx_, list_, archiver);
  // The archiver's own window reports how packing went; one that could not be started
  // at all has no window, so say so here.
  if (!lastPack_.started && !lastPack_.error.empty())
    ctx_.svc.dialogs->MessageBox("The archiver was not started: " + lastPack_.error, "",
                                 MessageIcon::Exclamation, MessageButtons::Ok);
  // Reached whether or not the archiver started, so a failed start closes the dialog too, once its
  // message has been shown.
  accept();
}

void ShowArchive(Context& ctx, QWidget* parent) {
  ArchiveWindow window(ctx, parent);
  // exec returns when the dialog closes, so the window can live on the stack. Each call builds a
  // new one with a freshly opened list.
  window.exec();
}

}  // namespace qm
