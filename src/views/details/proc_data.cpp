/*
 * Shows the details of one procedure and lets the user walk from it to its callers, its callees
 * and the procedures seen before. A number is first left in pending_; TakeOver checks it, makes it
 * cur_ and copies its record to proc_, and Display then fills every field from these two. Moves to
 * another procedure are not made here but handed to hub_ with the new number. history_ holds the
 * visited procedures and the selected entry, and the history list on screen is rebuilt from it
 * after each change.
 */
#include "views/details/proc_data.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "platform/ansi_text.h"
#include "platform/qt/qt_text.h"
#include "project/file_names.h"
#include "reports/detail_window_texts.h"
#include "reports/report_sections.h"
#include "views/details/detail_list.h"
#include "views/details/detail_window_parts.h"
#include "views/details/detail_windows.h"
#include "widgets/clickable_label.h"
#include "widgets/window_placement.h"

namespace qm {

namespace {

}  // namespace

ProcData::ProcData(DetailWindows& hub, QWidget* parent)
    : QMainWindow(parent, Qt::Window), hub_(hub), ctx_(hub.ctx()) {
  setObjectName("ProcData");
  setWindowTitle("Procedure details");
  BuildMenu();

  auto* central = new QWidget(this);
  auto* root = new QVBoxLayout(central);
  auto* facts = new QGridLayout;
  procName_ = ValueLabel("ProcName");
  auto* filename = new ClickableLabel;
  filename->setObjectName("Filename");
  filename->setTextFormat(Qt::PlainText);
  filename->setCursor(Qt::PointingHandCursor);
  filename_ = filename;
  // proc_ is read at the click, not when the connection is made, so the link follows whichever
  // procedure is then shown.
  connect(filename, &ClickableLabel::clicked, this, [this] { hub_.ShowFileDetails(proc_.FileIndex); });
  declarationLabel_ = NamedLabel("DeclarationLabel", "Declaration:");
  declaration_ = ValueLabel("Declaration");
  codeLines_ = ValueLabel("CodeLines");
  dead_ = ValueLabel("Dead");
  complexity_ = ValueLabel("Complexity");
  // The row without a name stands for declarationLabel_, which is created beforehand and kept in a
  // member because Display hides and shows it.
  struct Row { const char* name; const char* caption; QLabel* value; } rows[] = {
      {"FileNameLabel", "Procedure:", procName_},
      {"Label10", "File:", filename_},
      {nullptr, nullptr, declaration_},
      {"Label7", "Code lines:", codeLines_},
      {"Label6", "Dead:", dead_},
      {"Label2", "Cyclomatic complexity:", complexity_},
  };
  int r = 0;
  for (const Row& row : rows) {
    facts->addWidget(row.name ? NamedLabel(row.name, row.caption) : declarationLabel_, r, 0);
    // r goes up only here, after the caption was placed, so caption and value share a grid row.
    facts->addWidget(row.value, r++, 1);
  }
  facts->setColumnStretch(1, 1);
  root->addLayout(facts);

  // The caller and callee lists each have the headings Name, Type, File; the named set
  // (NameLabel, TypeLabel, FileLabel) is the callees' one. All three lists share widths.
  const QList<int> offsets{0, 200, 320};
  calledBy_ = AddCaptionedList(root, "Label1", "Called by procedures:", "CalledByList",
                               {NamedLabel("CallerNameLabel", "Name"), NamedLabel("CallerTypeLabel", "Type"),
                                NamedLabel("CallerFileLabel", "File")},
                               offsets);
  headings_ = {NamedLabel("NameLabel", "Name"), NamedLabel("TypeLabel", "Type"),
               NamedLabel("FileLabel", "File")};
  calls_ = AddCaptionedList(root, "Label12", "Calls procedures:", "CallsList", headings_, offsets);
  historyList_ = AddCaptionedList(root, "Label13", "&History list:", "HistoryList");

  auto* buttons = new QHBoxLayout;
  auto addButton = [buttons](const char* name, const char* caption) {
    return AddButton(buttons, name, caption);
  };
  connect(addButton("Back", "&Back"), &QPushButton::clicked, this, &ProcData::Back);
  connect(addButton("ShowHypertext", "&Hypertext"), &QPushButton::clicked, this,
          [this] { hub_.ShowHypertext(proc_.FileIndex, cur_, ""); });
  connect(addButton("Report", "&Report"), &QPushButton::clicked, this, [this] {
    // cur_ stays 0 until a first procedure has been taken over, and no report is asked for until
    // then.
    if (hub_.Hooks().procedureReport && cur_ > 0) hub_.Hooks().procedureReport(cur_);
  });
  // The button returned here is the one whose press runs TakeOver; SetPendingProcedure must have
  // been called before it is pressed.
  connect(AddCloseAndUpdate(buttons, this, "&Close"), &QPushButton::clicked, this, &ProcData::TakeOver);
  root->addLayout(buttons);
  setCentralWidget(central);

  // The history list is wired apart from the other two: its double click passes the row to StepTo,
  // which steps within the history, while its entered signal goes by the item's number like a pick
  // among callers or callees.
  for (DetailList* list : {calledBy_, calls_}) OnPick(list, this, [this, list] { ShowFromList(list); });
  connect(historyList_, &DetailList::entered, this, [this] { ShowFromList(historyList_); });
  connect(historyList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { StepTo(historyList_->row(item)); });
  // Keeps the selection in history_ equal to the current row as the user moves through the list.
  // ShowHistory blocks this signal while it refills the list.
  connect(historyList_, &QListWidget::currentRowChanged, this,
          [this](int row) { history_.Select(row); });

  resize(520, 560);
  // Restored after resize, so that a saved placement replaces the default size. closeEvent does
  // the saving.
  if (ctx_.svc.settings) RestoreWindowPlacement(*this, *ctx_.svc.settings);
  SetColumnTabStopsAt(historyList_, {200, 320});
}

void ProcData::BuildMenu() {
  QMenu* mView = AddViewMenu(*this);
  auto add = [mView](const char* name, const char* caption) { return AddMenuItem(mView, name, caption); };
  connect(add("mFindProcedure", "&Find procedure..."), &QAction::triggered, this, [this] {
    int p = hub_.FindProcedure();
    if (p > 0) hub_.ShowProcedureDetails(p);
  });
  mView->addSeparator();
  mViewHypertext_ = add("mViewHypertext", "&Hypertext");
  connect(mViewHypertext_, &QAction::triggered, this,
          [this] { hub_.ShowHypertext(proc_.FileIndex, cur_, ""); });
  connect(add("mViewReport", "&Report"), &QAction::triggered, this, [this] {
    if (hub_.Hooks().procedureReport && cur_ > 0) hub_.Hooks().procedureReport(cur_);
  });
  mView->addSeparator();
  connect(add("mViewRefresh", "R&efresh"), &QAction::triggered, this, &ProcData::Display);
  mView->addSeparator();
  QAction* close = add("mClose", "&Close");
  close->setShortcut(Qt::Key_Escape);  // as every other window of the program
  connect(close, &QAction::triggered, this, &QWidget::close);
  // Checked each time the menu opens, because the procedure may have changed since; a Declare has
  // no hypertext to go to.
  connect(mView, &QMenu::aboutToShow, this, [this] { mViewHypertext_->setEnabled(!proc_.IsDeclare); });
}

// Makes the pending procedure the current one. Numbers run from 1 to ProcCount: with 5 procedures,
// 0 and 6 are ignored and the window keeps what it showed.
void ProcData::TakeOver() {
  if (pending_ < 1 || pending_ > ctx_.ProcCount()) return;
  cur_ = pending_;
  // A copy, not a reference: Refresh shows this record again, while the status texts, callers and
  // callees are looked up anew by cur_.
  proc_ = ctx_.procs[cur_];
  Display();
}

// Fills the whole window from cur_ and proc_, then records the procedure in the history. Refresh
// calls it directly, so the range is tested here as well as in TakeOver: cur_ may still be 0, or
// lie above a count that has since become smaller.
void ProcData::Display() {
  if (cur_ < 1 || cur_ > ctx_.ProcCount()) return;
  // The files are named as on disk; each folder is listed once for all of them.
  std::optional<FileSystemOperation> listings;
  // Begun only when there is a file service, and held until Display returns, so that it spans the
  // path lookup and the filling of the lists.
  if (ctx_.svc.fs) listings.emplace(*ctx_.svc.fs);
  setWindowTitle(AnsiToQString(ctx_.run.codePage, ProcDetailsCaption(ctx_, cur_, proc_)));
  procName_->setText(AnsiToQString(ctx_.run.codePage, TrimBlanks(proc_.Name)));
  const std::string path = FilePathForPerson(ctx_, proc_.FileIndex);
  filename_->setText(AnsiToQString(ctx_.run.codePage, path));

  // A Declare or a procedure without a start line has no header line to read; label and text are
  // then both removed, so nothing of the previous procedure stays visible.
  if (proc_.StartLine != 0 && !proc_.IsDeclare) {
    declarationLabel_->show();
    std::string error;
    std::string line = ProcDeclarationLine(ctx_, proc_, &error);
    declaration_->setText(AnsiToQString(ctx_.run.codePage, line));
    // A failed read is reported, but the remaining fields are still filled afterwards.
    if (!error.empty() && ctx_.svc.dialogs)
      ctx_.svc.dialogs->MessageBox(error, "Cannot read file " + path,
                                   MessageIcon::Exclamation, MessageButtons::Ok);
  } else {
    declarationLabel_->hide();
    declaration_->clear();
  }

  ProcStatusTexts status = ProcDetailsStatus(ctx_, cur_);
  dead_->setText(AnsiToQString(ctx_.run.codePage, status.dead));
  complexity_->setText(AnsiToQString(ctx_.run.codePage, status.complexity));
  FillRelations();
  codeLines_->setText(AnsiToQString(ctx_.run.codePage, ProcCodeLinesText(proc_)));

  // Recorded before ShowHistory, which draws the list from history_ and would otherwise miss this
  // entry.
  history_.Record(ProcHistoryText(ctx_, cur_), cur_);
  ShowHistory();
}

// Fills the caller and callee lists for cur_. Before the analysis is complete both are disabled
// and hold only a notice. Enabling comes first on each call, which also undoes the disabling left
// by an earlier Declare.
void ProcData::FillRelations() {
  bool complete = ctx_.status.AnalysisState >= kAnalysisComplete;
  SetListEnabled(calledBy_, complete);
  SetListEnabled(calls_, complete);
  calledBy_->clear();
  calls_->clear();
  if (!complete) {
    // The notices carry 0, which is no procedure number, as those start at 1.
    AddListItem(calledBy_, ctx_.run.codePage, "Not analyzed yet", 0);
    AddListItem(calls_, ctx_.run.codePage, "Not analyzed yet", 0);
    return;
  }
  AddListItems(calledBy_, ctx_.run.codePage, CallerItems(ctx_, cur_));
  // Callers of a Declare are known and stay listed; only its callees are replaced by a notice.
  if (proc_.IsDeclare) {
    SetListEnabled(calls_, false);
    AddListItem(calls_, ctx_.run.codePage, "DLL procedures cannot be analyzed", 0);
  } else {
    AddListItems(calls_, ctx_.run.codePage, CalleeItems(ctx_, cur_));
  }
}

void ProcData::ShowHistory() {
  // Without the blocker, clear would report a current row of -1, the connected handler would pass
  // that to history_, and the selection would be lost before it is read below.
  QSignalBlocker block(historyList_);
  historyList_->clear();
  AddListItems(historyList_, ctx_.run.codePage, history_.Items());
  historyList_->setCurrentRow(history_.Selected());
  if (history_.Selected() < 0) historyList_->clearSelection();
}

// Moves the history one step back and shows the procedure found there. The list is redrawn even
// when there is none to go back to.
void ProcData::Back() {
  int p = history_.Back();
  ShowHistory();
  if (p > 0) {
    // Set only for the duration of the call, so that the display it causes is known as a step
    // within the history and not as a new visit.
    history_.SteppingBack = true;
    hub_.ShowProcedureDetails(p);
  }
  history_.SteppingBack = false;
}

void ProcData::StepTo(int row) {
  history_.Select(row);
  // A negative selection ends the step before row is used as an index into the items.
  if (history_.Selected() < 0) return;
  int p = history_.Items()[static_cast<size_t>(row)].index;
  history_.SteppingBack = true;
  hub_.ShowProcedureDetails(p);
  history_.SteppingBack = false;
}

void ProcData::ShowFromList(const DetailList* list) { hub_.ShowProcedureDetails(SelectedItemData(list)); }

void ProcData::closeEvent(QCloseEvent* event) {
  if (ctx_.svc.settings) SaveWindowPlacement(*this, *ctx_.svc.settings);
  event->accept();
}

}  // namespace qm
