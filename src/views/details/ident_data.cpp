/*
 * Lists global and module-level variables and constants by the state of six check boxes and a sort
 * choice. Each change leads to Refill, which turns the boxes into a filter, fetches the rows, puts
 * in the file names and widens the window if needed. Activated ties the live and dead boxes and
 * the references commands to the analysis state, and runs at construction and whenever the window
 * becomes active. Choices are kept in the settings: live and dead at each click, the rest on
 * closing.
 */
#include "views/details/ident_data.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "output/output_types.h"
#include "platform/ansi_text.h"
#include "platform/qt/qt_text.h"
#include "platform/settings.h"
#include "reports/detail_window_texts.h"
#include "views/details/detail_list.h"
#include "views/details/detail_window_parts.h"
#include "views/details/detail_windows.h"
#include "widgets/vb_color.h"
#include "widgets/window_placement.h"

namespace qm {

namespace {

const std::string kSection = "Variables";

}  // namespace

IdentData::IdentData(DetailWindows& hub, QWidget* parent)
    : QMainWindow(parent, Qt::Window), hub_(hub), ctx_(hub.ctx()) {
  setObjectName("IdentData");
  setWindowTitle("Global & module-level variables and constants");
  BuildMenu();

  auto* central = new QWidget(this);
  central->setObjectName("IdentPanel");
  central->setAutoFillBackground(true);
  auto* root = new QVBoxLayout(central);
  auto* filters = new QHBoxLayout;
  auto box = [](const char* name, const char* caption) {
    auto* b = new QCheckBox(caption);
    b->setObjectName(name);
    return b;
  };
  showConstants_ = box("ShowConstants", "&Constants");
  showVariables_ = box("ShowVariables", "&Variables");
  showGlobal_ = box("ShowGlobal", "&Global definitions");
  showModuleLevel_ = box("ShowModuleLevel", "&Module-level definitions");
  showLive_ = box("ShowLive", "&Live definitions");
  showDead_ = box("ShowDead", "&Dead definitions");
  // Each pair covers two halves of one distinction, and both boxes get the same handler with the
  // roles swapped, so each can turn the other on.
  for (auto pair : {std::pair{showVariables_, showConstants_}, std::pair{showGlobal_, showModuleLevel_},
                    std::pair{showLive_, showDead_}}) {
    QCheckBox* a = pair.first;
    QCheckBox* b = pair.second;
    auto* column = new QVBoxLayout;
    column->addWidget(a);
    column->addWidget(b);
    filters->addLayout(column);
    // clicked fires only for the user, unlike toggled, so the setChecked calls elsewhere in this
    // class neither refill the list nor write settings.
    connect(a, &QCheckBox::clicked, this, [this, a, b] { BoxClicked(a, b); });
    connect(b, &QCheckBox::clicked, this, [this, a, b] { BoxClicked(b, a); });
  }
  auto* sortFrame = new QGroupBox("Sort by:");
  sortFrame->setObjectName("SortFrame");
  auto* sortColumn = new QVBoxLayout(sortFrame);
  sortByName_ = new QRadioButton("&Name");
  sortByName_->setObjectName("SortBy(0)");
  sortByFile_ = new QRadioButton("&File");
  sortByFile_->setObjectName("SortBy(1)");
  sortColumn->addWidget(sortByName_);
  sortColumn->addWidget(sortByFile_);
  for (QRadioButton* r : {sortByName_, sortByFile_})
    connect(r, &QRadioButton::clicked, this, &IdentData::Refill);
  filters->addWidget(sortFrame);
  root->addLayout(filters);

  // The same offsets place the headings and the list's columns, which keeps the two in line.
  const QList<int> offsets{0, 180, 290, 420};
  auto* label15 = NamedLabel("Label15", "N&ame");
  const std::vector<QLabel*> headings{label15, NamedLabel("TypeLabel", "Type"), NamedLabel("DataLabel", "Data"),
                                      NamedLabel("FileLabel", "File")};
  root->addWidget(HeadingRow(headings, offsets));
  identList_ = new DetailList("IdentList");
  // The heading's shortcut, Alt+A, thereby moves the focus to the list.
  label15->setBuddy(identList_);
  identList_->SetColumns(headings, offsets);
  root->addWidget(identList_, 1);
  listCount_ = NamedLabel("ListCount", "");
  root->addWidget(listCount_);

  auto* buttons = new QHBoxLayout;
  auto addButton = [buttons](const char* name, const char* caption) {
    return AddButton(buttons, name, caption);
  };
  connect(addButton("ShowDecl", "Vie&w declaration"), &QPushButton::clicked, this,
          &IdentData::ShowDeclaration);
  QPushButton* calledBy = addButton("ShowCalledBy", "View r&eferences");
  // Kept, as is the matching menu action, so that Activated can disable it until the analysis is
  // complete.
  showCalledBy_ = calledBy;
  connect(calledBy, &QPushButton::clicked, this, &IdentData::ShowReferences);
  connect(addButton("Report", "&Report"), &QPushButton::clicked, this, &IdentData::Report);
  connect(AddCloseAndUpdate(buttons, this, "Close"), &QPushButton::clicked, this, &IdentData::Refill);
  root->addLayout(buttons);
  setCentralWidget(central);

  OnPick(identList_, this, [this] { ShowDeclaration(); });

  // Needs the central widget to be set already, as ApplyColors returns without one.
  ApplyColors();
  if (SettingsStore* s = ctx_.svc.settings) {
    (ReadEnumSetting(*s, kSection, "SortBy", 0, 0, 1) == 1 ? sortByFile_ : sortByName_)->setChecked(true);
    // The keys ShowVars and ShowConsts differ from the object names of the boxes. closeEvent
    // writes the same keys, so a key has to be changed in both places or the saved choice is lost.
    showVariables_->setChecked(ReadBoolSetting(*s, kSection, "ShowVars", true));
    showConstants_->setChecked(ReadBoolSetting(*s, kSection, "ShowConsts", true));
    showGlobal_->setChecked(ReadBoolSetting(*s, kSection, "ShowGlobal", true));
    showModuleLevel_->setChecked(ReadBoolSetting(*s, kSection, "ShowModuleLevel", true));
  } else {
    sortByName_->setChecked(true);
    for (QCheckBox* b : {showVariables_, showConstants_, showGlobal_, showModuleLevel_}) b->setChecked(true);
  }
  // Settings written by hand may leave a pair with neither box checked.
  if (!showVariables_->isChecked() && !showConstants_->isChecked()) showVariables_->setChecked(true);
  if (!showGlobal_->isChecked() && !showModuleLevel_->isChecked()) showGlobal_->setChecked(true);
  resize(620, 480);
  if (ctx_.svc.settings) RestoreWindowPlacement(*this, *ctx_.svc.settings);
  // Must come last, since it uses the boxes, the button and the menu action. The live and dead
  // boxes are still unchecked here, so when its loop turns one on, that counts as a change and
  // fills the list for the first time.
  Activated();
}

void IdentData::BuildMenu() {
  QMenu* mView = AddViewMenu(*this);
  auto add = [mView](const char* name, const char* caption) { return AddMenuItem(mView, name, caption); };
  connect(add("mViewDecl", "&Declaration"), &QAction::triggered, this, &IdentData::ShowDeclaration);
  mViewReferences_ = add("mViewReferences", "R&eferences");
  connect(mViewReferences_, &QAction::triggered, this, &IdentData::ShowReferences);
  connect(add("mReport", "&Report"), &QAction::triggered, this, &IdentData::Report);
  mView->addSeparator();
  connect(add("mClose", "&Close"), &QAction::triggered, this, &QWidget::close);
}

IdentWindowFilter IdentData::Filter() const {
  IdentWindowFilter f;
  f.variables = showVariables_->isChecked();
  f.constants = showConstants_->isChecked();
  f.global = showGlobal_->isChecked();
  f.moduleLevel = showModuleLevel_->isChecked();
  f.live = showLive_->isChecked();
  f.dead = showDead_->isChecked();
  // Taken from the file button alone, so sorting by name is the fallback.
  f.sortByName = !sortByFile_->isChecked();
  return f;
}

void IdentData::Refill() {
  if (ctx_.svc.dialogs) ctx_.svc.dialogs->SetBusy(true);
  identList_->clear();
  AddListItems(identList_, ctx_.run.codePage, RowsForPerson());
  // The count is taken from the filled list, so it has to follow AddListItems.
  listCount_->setText(AnsiToQString(ctx_.run.codePage, IdentWindowCountText(static_cast<size_t>(identList_->count()))));
  MakeRoomForRows();
  if (ctx_.svc.dialogs) ctx_.svc.dialogs->SetBusy(false);
}

std::vector<ListRow> IdentData::RowsForPerson() {
  std::vector<ListRow> rows = IdentWindowRows(ctx_, Filter());
  FileNamesForPerson files(ctx_);
  for (ListRow& row : rows) {
    // A row without a valid identifier index keeps its text as it came.
    if (row.index < 1 || row.index > ctx_.idents.Count()) continue;
    // Cuts everything after the last tab: of a row "gTotal", "Long", "5", "MAIN.BAS" the first
    // three columns and their tabs remain, and the new file name is added. For a text without a
    // tab, npos + 1 wraps to 0 and the whole text is replaced.
    row.text.erase(row.text.rfind('\t') + 1);  // the file is the last column
    row.text += files.Of(ctx_.idents[row.index].FileIndex);
  }
  return rows;
}

void IdentData::MakeRoomForRows() {
  // Until the window is shown its list has no width of its own to compare with.
  const int widest = identList_->RowWidth();
  // Only rows wider than any handled before make the window grow. A user who has narrowed it is
  // thus not overruled by every refill.
  if (!isVisible() || widest <= widestShown_ || isMaximized()) return;
  widestShown_ = widest;
  const int shown = identList_->viewport()->width();
  const int scrollBar = identList_->verticalScrollBar()->sizeHint().width();
  // With rows of 700 pixels, a scroll bar of 16 and a visible width of 560, 156 pixels are
  // missing, and a window of 620 should become 776.
  const int missing = widest + scrollBar - shown;
  if (missing <= 0) return;
  const QScreen* screen = this->screen();
  // The frame's borders are taken off the screen's width: with 16 pixels of border a 700 pixel
  // screen allows 684, so the window above stops there. The inner max keeps a window that is
  // already wider from being shrunk.
  const int most = screen ? screen->availableGeometry().width() - frameGeometry().width() + width() : width() + missing;
  resize(std::min(width() + missing, std::max(width(), most)), height());
}

void IdentData::Activated() {
  bool complete = ctx_.status.AnalysisState >= kAnalysisComplete;
  bool changed = false;
  for (auto [box, key] : {std::pair{showLive_, "ShowLive"}, std::pair{showDead_, "ShowDead"}}) {
    bool was = box->isChecked();
    // Liveness is known only after a complete analysis. Until then both boxes are checked and
    // disabled, so no definition is hidden; afterwards the saved choice comes back.
    box->setEnabled(complete);
    box->setChecked(complete && ctx_.svc.settings ? ReadBoolSetting(*ctx_.svc.settings, kSection, key, true)
                                                  : true);
    changed = changed || was != box->isChecked();
  }
  if (complete && !showLive_->isChecked() && !showDead_->isChecked()) showLive_->setChecked(true);
  showCalledBy_->setEnabled(complete);
  mViewReferences_->setEnabled(complete);
  // Refilling only on a change keeps the selection and scroll position when the user merely
  // switches back to this window.
  if (changed) Refill();
}

void IdentData::ApplyColors() {
  QWidget* panel = centralWidget();
  if (!panel) return;
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, FromVbColor(hub_.GrayWindows() ? kGrayWindowColor : kMainWindowColor));
  panel->setPalette(pal);
}

void IdentData::BoxClicked(QCheckBox* box, QCheckBox* partner) {
  // Unchecking Live while Dead is off turns Dead on, so a pair never ends up with neither box
  // checked and a list that must be empty.
  if (!box->isChecked() && !partner->isChecked()) partner->setChecked(true);
  // These two are saved at once because Activated reads them back each time the window becomes
  // active; an unsaved click would be undone then.
  if ((box == showLive_ || box == showDead_) && box->isEnabled() && ctx_.svc.settings) {
    WriteBoolSetting(*ctx_.svc.settings, kSection, "ShowLive", showLive_->isChecked());
    WriteBoolSetting(*ctx_.svc.settings, kSection, "ShowDead", showDead_->isChecked());
  }
  Refill();
}

void IdentData::ShowDeclaration() {
  hub_.ShowIdentDeclaration(SelectedItemData(identList_));
}

void IdentData::ShowReferences() {
  // Picks up the state at the moment of the call, while the button and menu item are updated only
  // by Activated.
  if (ctx_.status.AnalysisState < kAnalysisComplete) return;
  hub_.ShowIdentReferences(SelectedItemData(identList_));
}

void IdentData::Report() {
  ReportWriter* writer = hub_.Hooks().reportWriter ? hub_.Hooks().reportWriter() : nullptr;
  // No report is made when the hook is unset or yields no writer.
  if (!writer) return;
  // The report names the files as the other reports do.
  ReportIdentWindow(ctx_, *writer, Filter(), IdentWindowRows(ctx_, Filter()));
}

void IdentData::changeEvent(QEvent* event) {
  // The event comes both on gaining and on losing activation; only gaining it matters, as the
  // analysis may have finished in the meantime.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
  QMainWindow::changeEvent(event);
}

// The list is first filled while the window is still hidden, when MakeRoomForRows returns early,
// so the width is adjusted here.
void IdentData::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  MakeRoomForRows();
}

void IdentData::closeEvent(QCloseEvent* event) {
  // The live and dead boxes are left out on purpose: before a complete analysis they are forced
  // on, and saving them here would overwrite the user's choice.
  if (SettingsStore* s = ctx_.svc.settings) {
    SaveWindowPlacement(*this, *s);
    WriteSetting(*s, kSection, "SortBy", sortByFile_->isChecked() ? 1 : 0);
    WriteBoolSetting(*s, kSection, "ShowVars", showVariables_->isChecked());
    WriteBoolSetting(*s, kSection, "ShowConsts", showConstants_->isChecked());
    WriteBoolSetting(*s, kSection, "ShowGlobal", showGlobal_->isChecked());
    WriteBoolSetting(*s, kSection, "ShowModuleLevel", showModuleLevel_->isChecked());
  }
  event->accept();
}

}  // namespace qm
