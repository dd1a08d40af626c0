/*
 * Shows the facts, procedures, identifiers, controls and dependencies of one file and leads from
 * each list to a related view. The hub stores a pending index and clicks the hidden UpdateIt
 * button; TakeOver then makes that file the current one, copies its record and calls Display,
 * which fills every label and list from the context. List entries carry an index as their data,
 * and picks hand it to the hub, which ignores 0. Until the first takeover the current index is 0,
 * and reports and Display do nothing.
 */
#include "views/details/file_data.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <optional>

#include "platform/ansi_text.h"
#include "platform/qt/qt_text.h"
#include "project/file_table.h"
#include "project/file_names.h"
#include "reports/detail_lists.h"
#include "reports/detail_window_texts.h"
#include "reports/report_sections.h"
#include "views/details/detail_list.h"
#include "views/details/detail_window_parts.h"
#include "views/details/detail_windows.h"
#include "xref/liveness.h"

namespace qm {

namespace {

// Chooses one of the style's standard pictures for a file kind. A value without a case keeps the
// plain file icon set at the start. The 32 pixel picture fits the fixed 36 pixel label in the
// window.
QPixmap KindPixmap(const QStyle* style, FileKindIcon icon) {
  QStyle::StandardPixmap which = QStyle::SP_FileIcon;
  switch (icon) {
    case FileKindIcon::MdiParent: which = QStyle::SP_TitleBarMaxButton; break;
    case FileKindIcon::MdiChild: which = QStyle::SP_TitleBarNormalButton; break;
    case FileKindIcon::Form: which = QStyle::SP_ComputerIcon; break;
    case FileKindIcon::Class: which = QStyle::SP_FileDialogDetailedView; break;
    case FileKindIcon::Module: which = QStyle::SP_FileIcon; break;
    case FileKindIcon::UserControl: which = QStyle::SP_DesktopIcon; break;
    case FileKindIcon::PropertyPage: which = QStyle::SP_FileDialogInfoView; break;
    case FileKindIcon::UserDocument: which = QStyle::SP_FileDialogContentsView; break;
    case FileKindIcon::Designer: which = QStyle::SP_DirIcon; break;
  }
  return style->standardIcon(which).pixmap(32, 32);
}

// 200 twips at 96 pixels per inch.
constexpr int kFileDataOffset = 200 * 96 / 1440;

}  // namespace

FileData::FileData(DetailWindows& hub, QWidget* parent)
    : QMainWindow(parent, Qt::Window), hub_(hub), ctx_(hub.ctx()) {
  setObjectName("FileData");
  setWindowTitle("File details");
  BuildMenu();

  auto* central = new QWidget(this);
  auto* root = new QVBoxLayout(central);
  auto* top = new QHBoxLayout;
  fileIcon_ = NamedLabel("FileIcon", "");
  fileIcon_->setFixedSize(36, 36);
  top->addWidget(fileIcon_);
  // The pictures the kind icon is chosen from.
  const std::pair<const char*, FileKindIcon> icons[] = {
      {"Icon_Form", FileKindIcon::Form}, {"Icon_MDIChild", FileKindIcon::MdiChild},
      {"Icon_MDIParent", FileKindIcon::MdiParent}, {"Icon_Class", FileKindIcon::Class},
      {"Icon_Module", FileKindIcon::Module}, {"Icon_UserControl", FileKindIcon::UserControl},
      {"Icon_PropertyPage", FileKindIcon::PropertyPage},
      {"Icon_UserDocument", FileKindIcon::UserDocument}, {"Icon_Designer", FileKindIcon::Designer}};
  for (const auto& [name, icon] : icons) {
    // No layout takes these labels in, so central is given as their parent to own and destroy
    // them.
    QLabel* picture = NamedLabel(name, "", central);
    picture->setPixmap(KindPixmap(style(), icon));
    picture->hide();
  }
  auto* facts = new QGridLayout;
  kindLabel_ = NamedLabel("FileNameLabel", "");
  formName_ = ValueLabel("FormName");
  filename_ = ValueLabel("Filename");
  version_ = ValueLabel("Version");
  size_ = ValueLabel("Size");
  codeLines_ = ValueLabel("CodeLines");
  facts->addWidget(kindLabel_, 0, 0);
  facts->addWidget(formName_, 0, 1);
  struct Row { const char* name; const char* caption; QLabel* value; } rows[] = {
      {"FormNameLabel", "File name:", filename_}, {"Label10", "File version:", version_},
      {"Label8", "Size:", size_}, {"Label7", "Code lines:", codeLines_}};
  int r = 1;
  for (const Row& row : rows) {
    facts->addWidget(NamedLabel(row.name, row.caption), r, 0);
    facts->addWidget(row.value, r++, 1);
  }
  facts->setColumnStretch(1, 1);
  top->addLayout(facts, 1);
  auto* decoration = new QVBoxLayout;
  ctrlImage_ = NamedLabel("CtrlImage", "");
  ctrlImage_->setPixmap(style()->standardIcon(QStyle::SP_DialogHelpButton).pixmap(24, 24));
  // A QLabel has no clicked signal, so mouse releases on it are caught in eventFilter.
  ctrlImage_->installEventFilter(this);
  decoration->addWidget(ctrlImage_);
  decoration->addWidget(NamedLabel("Label17", " f(x)"));
  decoration->addWidget(NamedLabel("Label16", "x = c"));
  top->addLayout(decoration);
  root->addLayout(top);

  procList_ = AddCaptionedList(root, "Label1", "&Subs and functions:", "ProcList",
                               {NamedLabel("NameLabel", "Name"), NamedLabel("TypeLabel", "Type"),
                                NamedLabel("LinesLabel", "Lines"), NamedLabel("ComplexityLabel", "Complexity"),
                                NamedLabel("DeadLabel", "Dead")},
                               // The Name column leaves room for "(declarations of form ...)": a
                               // longer text pushes the line count under "Complexity".
                               {0, 230, 350, 410, 490});
  identList_ = AddCaptionedList(root, "Label2", "&Variables, constants:", "IdentList",
                                {NamedLabel("Label15", "Name"), NamedLabel("iDeclLabel", "Declaration"),
                                 NamedLabel("iDeadLabel", "Dead")},
                                {0, 140, 420});
  auto* bottom = new QHBoxLayout;
  auto* ctrlColumn = new QVBoxLayout;
  ctrlList_ = AddCaptionedList(ctrlColumn, "CtrlLabel", "C&ontrols:", "CtrlList",
                               {NamedLabel("Label9", "Name"), NamedLabel("cClassLabel", "Class"),
                                NamedLabel("cEventsLabel", "Events")},
                               {0, 115, 285});  // room for classes such as MSComDlg.CommonDialog
  auto* depColumn = new QVBoxLayout;
  callsList_ = AddCaptionedList(depColumn, "Label19", "&Needs files:", "CallsList");
  calledByList_ = AddCaptionedList(depColumn, "Label18", "Needed &by files:", "CalledByList");
  bottom->addLayout(ctrlColumn, 3);
  bottom->addLayout(depColumn, 2);
  root->addLayout(bottom, 1);

  auto* buttons = new QHBoxLayout;
  auto addButton = [buttons](const char* name, const char* caption) {
    return AddButton(buttons, name, caption);
  };
  connect(addButton("HyperTextButton", "&Hypertext"), &QPushButton::clicked, this,
          &FileData::ShowHypertext);
  // The selection is read at the moment of the click. With nothing selected the index is 0, and
  // the hub drops the request.
  connect(addButton("ProcDetails", "&Procedure"), &QPushButton::clicked, this,
          [this] { hub_.ShowProcedureDetails(SelectedItemData(procList_)); });
  connect(addButton("Report", "&Report"), &QPushButton::clicked, this, [this] {
    // Both the hook and a loaded file are needed; cur_ stays 0 until TakeOver has accepted an
    // index.
    if (hub_.Hooks().fileReport && cur_ > 0) hub_.Hooks().fileReport(cur_);
  });
  // The returned button is the hidden UpdateIt that the hub finds by name and clicks after
  // SetPendingFile.
  connect(AddCloseAndUpdate(buttons, this, "&Close"), &QPushButton::clicked, this, &FileData::TakeOver);
  root->addLayout(buttons);
  setCentralWidget(central);

  auto onPick = [this](DetailList* list, const std::function<void()>& action) { OnPick(list, this, action); };
  onPick(procList_, [this] { hub_.ShowProcedureDetails(SelectedItemData(procList_)); });
  onPick(identList_, [this] { ShowIdentDeclaration(); });
  onPick(ctrlList_, [this] { ShowControlEvents(); });
  // The hub reuses this same window for the picked file, so the pick ends in TakeOver and Display,
  // which clear this very list. The entry's index is read before that happens.
  onPick(callsList_, [this] { hub_.ShowFileDetails(SelectedItemData(callsList_)); });
  onPick(calledByList_, [this] { hub_.ShowFileDetails(SelectedItemData(calledByList_)); });

  resize(640, 620);
  // Placed near the top left, not remembered, kept on the screen.
  QPoint at(kFileDataOffset, kFileDataOffset);
  // The offset is 200 * 96 / 1440 = 13 pixels after integer division, counted from the corner of
  // the usable screen area. For an area from 0 to 1279 and a width of 640, the x position is
  // min(13, 639) = 13. For an area only 600 wide the limit is 599 - 640 = -41, and the outer max
  // brings it back to 0, so the top left corner stays visible when the window does not fit.
  if (QScreen* screen = this->screen()) {
    QRect area = screen->availableGeometry();
    at += area.topLeft();
    at.setX(std::max(area.left(), std::min(at.x(), area.right() - width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() - height())));
  }
  move(at);
}

void FileData::BuildMenu() {
  QMenu* mView = AddViewMenu(*this);
  auto add = [mView](const char* name, const char* caption) { return AddMenuItem(mView, name, caption); };
  connect(add("mViewReport", "&Report"), &QAction::triggered, this, [this] {
    if (hub_.Hooks().fileReport && cur_ > 0) hub_.Hooks().fileReport(cur_);
  });
  mViewHypertext_ = add("mViewHypertext", "&Hypertext");
  connect(mViewHypertext_, &QAction::triggered, this, &FileData::ShowHypertext);
  mView->addSeparator();
  // Refresh goes to Display and not to TakeOver: it rereads the lists for the current file but
  // keeps the record copied earlier, and a pending index plays no part.
  connect(add("mViewRefresh", "R&efresh"), &QAction::triggered, this, &FileData::Display);
  mView->addSeparator();
  QAction* close = add("mClose", "&Close");
  close->setShortcut(Qt::Key_Escape);  // as every other window of the program
  connect(close, &QAction::triggered, this, &QWidget::close);
  // The state is worked out each time the menu opens, because the window changes files during its
  // life and the item suits only Basic source that is not stored in binary form.
  connect(mView, &QMenu::aboutToShow, this,
          [this] { mViewHypertext_->setEnabled(file_.IsBasic && !file_.IsBinary); });
}

// Keeps pending and current apart, so an index outside the table leaves the file on display
// untouched.
void FileData::TakeOver() {
  if (pending_ < 1 || pending_ > ctx_.FileCount()) return;
  cur_ = pending_;
  // A copy, so that later changes to the file table do not reach the window until the next
  // takeover.
  file_ = ctx_.files[cur_];
  Display();
}

void FileData::Display() {
  if (cur_ < 1 || cur_ > ctx_.FileCount()) return;
  // The files are named as on disk; each folder is listed once for all of them.
  std::optional<FileSystemOperation> listings;
  // Held in an optional because there may be no file system service. It lives until Display
  // returns and so spans both the path and the size lookups below.
  if (ctx_.svc.fs) listings.emplace(*ctx_.svc.fs);
  FileKindTexts kind = FileKindCaption(ctx_, cur_);
  kindLabel_->setText(AnsiToQString(ctx_.run.codePage, kind.kindLabel));
  setWindowTitle(AnsiToQString(ctx_.run.codePage, kind.caption));
  formName_->setText(AnsiToQString(ctx_.run.codePage, kind.nameShown));
  fileIcon_->setPixmap(KindPixmap(style(), kind.icon));
  filename_->setText(AnsiToQString(ctx_.run.codePage, FilePathForPerson(ctx_, cur_)));
  codeLines_->setText(AnsiToQString(ctx_.run.codePage, LineCountText(file_, ctx_.project.VbVersion)));
  version_->setText(AnsiToQString(ctx_.run.codePage, FormatVersionText(file_.FormatVersion)));
  // Without a file system service the size is left blank.
  size_->setText(ctx_.svc.fs ? AnsiToQString(ctx_.run.codePage, FileListTextsOf(*ctx_.svc.fs, file_.Name).size) : QString());

  // Controls exist only for forms and identifiers only for Basic files. The other lists of this
  // kind are disabled here and, after the clearing below, stay empty.
  SetListEnabled(ctrlList_, file_.IsForm);
  SetListEnabled(identList_, file_.IsBasic);
  // Display runs again on every takeover and refresh, so the rows of the previous run are removed
  // before any are added.
  procList_->clear();
  identList_->clear();
  ctrlList_->clear();
  AddListItems(procList_, ctx_.run.codePage, FileProcedureRows(ctx_, cur_));
  if (file_.IsBasic) AddListItems(identList_, ctx_.run.codePage, FileIdentifierRows(ctx_, cur_));
  if (file_.IsForm) AddListItems(ctrlList_, ctx_.run.codePage, ControlItems(ctx_, cur_));

  bool complete = ctx_.status.AnalysisState >= kAnalysisComplete;
  callsList_->clear();
  calledByList_->clear();
  SetListEnabled(callsList_, complete);
  SetListEnabled(calledByList_, complete);
  // Dependencies are asked for only after a complete analysis. Before that both lists are disabled
  // and show one row with data 0, which leads nowhere if picked.
  if (!complete) {
    AddListItem(callsList_, ctx_.run.codePage, "Not analyzed yet", 0);
    AddListItem(calledByList_, ctx_.run.codePage, "Not analyzed yet", 0);
    return;
  }
  if (file_.IsBasic) {
    AddListItems(callsList_, ctx_.run.codePage, DependencyItems(ctx_, cur_, true));
  } else {
    // A file that is not Basic cannot be searched for what it needs, so that list holds just a
    // note. The files that need it are still listed below.
    SetListEnabled(callsList_, false);
    AddListItem(callsList_, ctx_.run.codePage, "Can't analyze DLL", 0);
  }
  AddListItems(calledByList_, ctx_.run.codePage, DependencyItems(ctx_, cur_, false));
}

void FileData::ShowHypertext() {
  // Besides giving the beep, this guarantees that item(0) below exists.
  if (procList_->count() == 0) {
    QApplication::beep();
    return;
  }
  int p = SelectedItemData(procList_);
  // With nothing selected the first entry is used: if its data is 57, the view opens at procedure
  // 57. The role is the one that holds the entry's index.
  if (p == 0) p = procList_->item(0)->data(Qt::UserRole).toInt();
  hub_.ShowHypertext(cur_, p, "");
}

void FileData::ShowIdentDeclaration() {
  hub_.ShowIdentDeclaration(SelectedItemData(identList_));
}

void FileData::ShowControlEvents() {
  int control = SelectedItemData(ctrlList_);
  // Nothing selected gives 0, which is no control index.
  if (control < 1) return;
  int p = FindControlEvents(ctx_, cur_, control);
  // A control without a matching procedure opens nothing. The empty text means that no name is to
  // be highlighted.
  if (p > 0) hub_.ShowHypertext(cur_, p, "");
}

bool FileData::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ctrlImage_ && event->type() == QEvent::MouseButtonRelease && ctx_.svc.dialogs) {
    ctx_.svc.dialogs->MessageBox("Don't think you can get anything by pressing these buttons! : - )", "",
                                 MessageIcon::Information, MessageButtons::Ok);
    // Returning true ends the event here. Everything else, including clicks when there is no
    // dialog service, goes on to the base class.
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace qm
