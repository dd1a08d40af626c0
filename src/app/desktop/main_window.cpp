#include "app/desktop/main_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/elapsed_time.h"
#include "analysis/open_project.h"
#include "analysis/statistics.h"
#include "app/desktop/about_dialog.h"
#include "app/desktop/default_icon.h"
#include "app/desktop/gauge.h"
#include "app/desktop/procedure_grid_model.h"
#include "app/desktop/row_list_model.h"
#include "app/temp_files.h"
#include "output/editor_launch.h"
#include "platform/ansi_text.h"
#include "platform/qt/qt_text.h"
#include "platform/settings.h"
#include "project/file_names.h"
#include "reports/detail_window_texts.h"
#include "widgets/clickable_label.h"
#include "widgets/eliding_label.h"
#include "widgets/tab_stop_delegate.h"
#include "widgets/window_placement.h"

namespace qm {

namespace {

const char* const kCaption = "Quillmap 3.0";

}  // namespace

QString CaptionText(const QString& caption) {
  QString text;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        text += '&';
        ++i;
      }
      continue;
    }
    text += caption[i];
  }
  return text;
}

void ApplyWindowColor(QWidget& window, unsigned int ownColor, bool gray) {
  window.setAutoFillBackground(true);
  QPalette pal = window.palette();
  pal.setColor(QPalette::Window, FromVbColor(gray ? kGrayWindowColor : ownColor));
  window.setPalette(pal);
}

MainWindow::MainWindow(Context& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
  setObjectName("Quillmap");
  setWindowTitle(kCaption);
  setWindowIcon(QIcon(DefaultProjectIcon()));
  openUrl_ = [this](const QUrl& url) -> std::string {
    // Through the program's shell, which sees an opener fail and collects it.
    if (ctx_.svc.shell && ctx_.svc.fs) {
      if (auto dos = ctx_.svc.fs->ToDosPath(url.toLocalFile().toStdString())) return OpenDocument(ctx_, *dos);
    }
    return QDesktopServices::openUrl(url) ? "" : "no browser could be started";
  };

  mainPanel_ = new QWidget(this);
  mainPanel_->setObjectName("MainPanel");
  auto* root = new QVBoxLayout(mainPanel_);
  root->addWidget(BuildHeader());
  auto* body = new QHBoxLayout;
  body->addWidget(BuildLists(), 1);
  auto* side = new QVBoxLayout;
  side->addWidget(BuildReportTarget());
  side->addSpacing(8);
  side->addWidget(BuildStatistics());
  side->addSpacing(8);
  side->addWidget(BuildProgress());
  side->addStretch(1);
  side->addWidget(BuildDetailButtons());
  // Without a parent until the layout places it: the focus then starts in the lists, which
  // come first for Tab, and not in the report target.
  auto* sidePanel = new QWidget;
  sidePanel->setObjectName("SidePanel");
  sidePanel->setLayout(side);
  sidePanel->setFixedWidth(sidePanel->sizeHint().width() + 40);
  body->addWidget(sidePanel);
  root->addLayout(body, 1);
  BuildHiddenControls();
  setCentralWidget(mainPanel_);

  interrupt_ = new QTimer(this);
  interrupt_->setObjectName("Interrupt");
  connect(interrupt_, &QTimer::timeout, this, &MainWindow::ShowElapsedTime);
  // Statistics held back are shown once their interval is over, the next time events
  // run, whatever runs them (the pump, or a message box the analysis waits on).
  labelTimer_ = new QTimer(this);
  labelTimer_->setSingleShot(true);
  connect(labelTimer_, &QTimer::timeout, this, &MainWindow::ShowPendingLabels);

  BuildMenus();
  ReadOptionSettings();
  GiveClickableLabelsTheirPointer();
  ConnectReportTarget();
  ApplyColors();
  resize(960, 660);
}

MainWindow::~MainWindow() = default;

void MainWindow::ReadOptionSettings() {
  SettingsStore* settings = ctx_.svc.settings;
  if (!settings) return;
  mGray_->setChecked(ReadBoolSetting(*settings, "Output", "Gray", false));
  mOutputUseWord_->setChecked(ReadBoolSetting(*settings, "Output", "WinWord", false));
  mOptionsDblClick_[ReadEnumSetting(*settings, "Options", "DblClick", 1, 0, 1)]->setChecked(true);
  mEnhancedDisplay_->setChecked(ReadBoolSetting(*settings, "Options", "EnhancedDisplay", true));
}

// The statistics labels show, by their pointer, that a click gives their help text.
void MainWindow::GiveClickableLabelsTheirPointer() {
  QCursor pointer(iconProject_->pixmap());
  for (ClickableLabel* label : findChildren<ClickableLabel*>()) label->setCursor(pointer);
}

QWidget* MainWindow::BuildHeader() {
  auto* header = new QWidget;
  header->setObjectName("ProjectHeader");
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  projectIcon_ = new QLabel;
  projectIcon_->setObjectName("ProjectIcon");
  projectIcon_->setFixedSize(36, 36);
  projectIcon_->setAlignment(Qt::AlignCenter);
  projectIcon_->setPixmap(DefaultProjectIcon());
  projectTitle_ = new ElidingLabel;  // a long title must not widen the window past the screen
  projectTitle_->setObjectName("ProjectTitle");
  projectTitle_->setTextFormat(Qt::PlainText);
  QFont titleFont = projectTitle_->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
  projectTitle_->setFont(titleFont);
  labels_["ProjectTitle"].label = projectTitle_;
  row->addWidget(projectIcon_);
  row->addWidget(projectTitle_, 1);
  return header;
}

QWidget* MainWindow::BuildLists() {
  auto* panel = new QWidget;
  panel->setObjectName("ListsPanel");
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);

  auto makeList = [](const char* name, QList<int> stops, QObject* owner, auto* model) {
    auto* list = new QListView;
    list->setObjectName(name);
    model->setParent(list);
    list->setModel(model);
    list->setItemDelegate(new TabStopDelegate(std::move(stops), owner));
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
  };

  auto* label1 = new QLabel("Fil&es:");
  label1->setObjectName("Label1");
  fileRows_ = new RowListModel;
  fileList_ = makeList("FileList", {110, 160, 190}, this, fileRows_);
  label1->setBuddy(fileList_);
  auto* label2 = new QLabel("&Procedures:");
  label2->setObjectName("Label2");
  gridRows_ = new ProcedureGridModel(ctx_, nullptr);
  grid_ = makeList("Grid", {100}, this, gridRows_);
  // Tens of thousands of procedures are laid out a few hundred at each pass of the
  // event loop: during an analysis, a pass is one of the analysis's event pumps.
  grid_->setLayoutMode(QListView::Batched);
  grid_->setBatchSize(kGridLayoutBatch);
  label2->setBuddy(grid_);

  connect(fileList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &MainWindow::FileRowChanged);
  connect(fileList_, &QListView::clicked, this, &MainWindow::FileRowChanged);
  connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &MainWindow::GridRowChanged);
  connect(fileList_, &QListView::doubleClicked, this,
          [this] { ShowFileInformation(InfoMode::Choose); });
  connect(grid_, &QListView::doubleClicked, this,
          [this] { ShowProcedureDetails(InfoMode::Choose); });
  for (QListView* list : {fileList_, grid_}) {
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
  }

  column->addWidget(label1);
  column->addWidget(fileList_, 2);
  column->addWidget(label2);
  column->addWidget(grid_, 3);
  return panel;
}

void MainWindow::AddStatistic(QGridLayout* grid, int row, const char* captionName,
                              const char* caption, const char* valueName, const char* unitName) {
  auto* captionLabel = new ClickableLabel(CaptionText(caption));
  captionLabel->setObjectName(captionName);
  auto* value = new ClickableLabel("0");
  value->setObjectName(valueName);
  value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  value->setTextFormat(Qt::PlainText);
  value->setMinimumWidth(value->fontMetrics().horizontalAdvance("0000000"));
  labels_[valueName].label = value;
  grid->addWidget(captionLabel, row, 0);
  // On the right of its cell: a value held at its size while a longer one grows stays
  // in line with it.
  grid->addWidget(value, row, 1, Qt::AlignRight);
  QList<ClickableLabel*> clickable{captionLabel, value};
  if (unitName) {
    auto* unit = new ClickableLabel("kB");
    unit->setObjectName(unitName);
    grid->addWidget(unit, row, 2);
    clickable << unit;
  }
  for (ClickableLabel* label : clickable) {
    QString name = label->objectName();
    connect(label, &ClickableLabel::clicked, this, [this, name] { ShowStatisticHelp(name); });
  }
}

QWidget* MainWindow::BuildStatistics() {
  auto* panel = new QWidget;
  panel->setObjectName("StatisticsPanel");
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(2);
  int row = 0;
  AddStatistic(grid, row++, "lAllFiles", "Files:", "AllFiles");
  AddStatistic(grid, row++, "BinaryFilesLabel", "Binary files:", "BinaryFiles");
  AddStatistic(grid, row++, "lSourceFiles", "Source files:", "SourceFiles");
  AddStatistic(grid, row++, "lSourceSize", "Source size:", "SourceSize", "kbSourceSize");
  AddStatistic(grid, row++, "lblSource", "Source lines:", "SourceLines");
  AddStatistic(grid, row++, "lProcedures", "Procedures:", "Procedures");
  AddStatistic(grid, row++, "lVarsAndConsts", "Non-local vars && consts:", "VarsAndConsts");
  AddStatistic(grid, row++, "lLocalVarsAndConsts", "Local vars && consts:", "LocalVarsAndConsts");
  AddStatistic(grid, row++, "lIFDeps", "Var && const references:", "iRefs");
  grid->setColumnStretch(0, 1);
  return panel;
}

QWidget* MainWindow::BuildProgress() {
  auto* panel = new QWidget;
  panel->setObjectName("ProgressPanel");
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);

  auto* times = new QHBoxLayout;
  auto* label12 = new QLabel("Phase:");
  label12->setObjectName("Label12");
  auto* phase = new QLabel;
  phase->setObjectName("PhaseNr");
  phase->setTextFormat(Qt::PlainText);
  auto* label11 = new QLabel("Time:");
  label11->setObjectName("Label11");
  auto* time = new QLabel;
  time->setObjectName("TimeLabel");
  time->setTextFormat(Qt::PlainText);
  labels_["PhaseNr"].label = phase;
  labels_["TimeLabel"].label = time;
  times->addWidget(label12);
  times->addWidget(phase);
  times->addStretch(1);
  times->addWidget(label11);
  times->addWidget(time);
  column->addLayout(times);

  gauge_ = new Gauge;
  gauge_->setObjectName("Gauge");
  column->addWidget(gauge_);

  stopButton_ = new QPushButton("&Stop");
  stopButton_->setObjectName("StopButton");
  stopButton_->hide();
  connect(stopButton_, &QPushButton::clicked, this, [this] {
    ctx_.status.StopRequested = true;
    stopButton_->hide();
  });
  column->addWidget(stopButton_, 0, Qt::AlignLeft);
  return panel;
}

QWidget* MainWindow::BuildDetailButtons() {
  auto* panel = new QWidget;
  panel->setObjectName("DetailButtons");
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  auto makeButton = [](const char* name, const char* caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setEnabled(false);
    return button;
  };
  showIdentDet_ = makeButton("ShowIdentDet", "Vars && &consts");
  showProcDet_ = makeButton("ShowProcDet", "Procedure Details");
  showFileDet_ = makeButton("ShowFileDet", "File Details");
  showHypertext_ = makeButton("ShowHypertext", "&Hypertext");
  connect(showFileDet_, &QPushButton::clicked, this, [this] { ShowFileInformation(InfoMode::Window); });
  connect(showProcDet_, &QPushButton::clicked, this, [this] { ShowProcedureDetails(InfoMode::Window); });
  connect(showIdentDet_, &QPushButton::clicked, this, [this] { RunCommand(Command::IdentWindow); });
  connect(showHypertext_, &QPushButton::clicked, this, [this] { RunCommand(Command::Hypertext); });
  grid->addWidget(showFileDet_, 0, 0);
  grid->addWidget(showProcDet_, 0, 1);
  grid->addWidget(showIdentDet_, 1, 0);
  grid->addWidget(showHypertext_, 1, 1);
  return panel;
}

QWidget* MainWindow::BuildReportTarget() {
  // The gray panel keeps its colour whatever the window colour is.
  auto* panel = new QWidget;
  panel->setObjectName("W95Picture");
  ApplyWindowColor(*panel, kGrayWindowColor, true);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(4, 4, 4, 4);

  auto* frame = new QGroupBox("Report to:");
  frame->setObjectName("Frame1");
  auto* options = new QGridLayout(frame);
  options->setVerticalSpacing(2);
  const char* const captions[] = {"&Display:", "Printer", "F&ile...", "Editor...", "De&bug window"};
  for (int i = 0; i < 5; ++i) {
    outputType_[i] = new QRadioButton(captions[i]);
    outputType_[i]->setObjectName(QString("OutputType%1").arg(i));
  }
  outputType_[0]->setChecked(true);
  outputType_[4]->hide();
  // The display numbers sit in the same frame as the targets: each set is a group of its
  // own, or Qt would take all of them as one.
  auto* targets = new QButtonGroup(frame);
  targets->setObjectName("OutputTypeGroup");
  for (int i = 0; i < 5; ++i) targets->addButton(outputType_[i], i);

  auto* picture1 = new QWidget;
  picture1->setObjectName("Picture1");
  auto* numbers = new QHBoxLayout(picture1);
  numbers->setContentsMargins(0, 0, 0, 0);
  for (int n = 1; n <= 3; ++n) {
    displayNr_[n] = new QRadioButton(QString("&%1").arg(n));
    displayNr_[n]->setObjectName(QString("DisplayNr%1").arg(n));
    numbers->addWidget(displayNr_[n]);
  }
  displayNr_[1]->setChecked(true);
  numbers->addStretch(1);
  auto* displays = new QButtonGroup(frame);
  displays->setObjectName("DisplayNrGroup");
  for (int n = 1; n <= 3; ++n) displays->addButton(displayNr_[n], n);

  options->addWidget(outputType_[0], 0, 0);
  options->addWidget(picture1, 0, 1);
  options->addWidget(outputType_[1], 1, 0);
  options->addWidget(outputType_[2], 1, 1);
  options->addWidget(outputType_[3], 2, 0);
  options->addWidget(outputType_[4], 2, 1);
  panelLayout->addWidget(frame);
  return panel;
}

void MainWindow::BuildHiddenControls() {
  hiddenList_ = new QListWidget(mainPanel_);
  hiddenList_->setObjectName("HiddenList");
  hiddenList_->hide();
  iconProject_ = new QLabel(mainPanel_);
  iconProject_->setObjectName("Icon_Project");
  iconProject_->setPixmap(DefaultProjectIcon());
  iconProject_->hide();
  // The channel of the conversations with the word processor; never shown.
  auto* dde = new QLabel("DDE", mainPanel_);
  dde->setObjectName("DDE");
  dde->hide();
}

void MainWindow::SetCaption(const std::string& caption) { setWindowTitle(AnsiToQString(ctx_.run.codePage, caption)); }

void MainWindow::ShowProjectMenus() {
  projectMenusShown_ = true;
  mView_->menuAction()->setVisible(true);
  mReport_->menuAction()->setVisible(true);
}

void MainWindow::ClearLists() {
  syncingLists_ = true;
  fileRows_->Clear();
  gridRows_->Clear();
  heldRowsFirst_ = heldRowsLast_ = -1;
  syncingLists_ = false;
}

void MainWindow::AddFileRow(const std::string& text, int fileIndex) {
  // During an analysis (the project's own rows are read in it) rows wait to go into the
  // lists together: the file rows before the first is parsed, the grid's thousands at
  // the end of phase 1. The engine names the file as the project does, in upper case;
  // a person reads the name as spelt on disk, asked now while the folders are at hand.
  const size_t tab = text.find('\t');
  const bool known = fileIndex >= 1 && fileIndex <= ctx_.FileCount();
  const QString name = AnsiToQString(ctx_.run.codePage, known ? FileNameForPerson(ctx_, fileIndex) : text.substr(0, tab));
  if (known) gridRows_->NameFile(fileIndex, name);
  fileRows_->Queue(name + AnsiToQString(ctx_.run.codePage, tab == std::string::npos ? "" : text.substr(tab)), fileIndex);
  if (!ctx_.status.AnalysisRunning) fileRows_->Commit();
}

void MainWindow::AppendFileRowText(int fileIndex, const std::string& text) {
  fileRows_->Commit();
  const int row = fileRows_->RowOf(fileIndex);
  if (fileRows_->AppendText(row, AnsiToQString(ctx_.run.codePage, text))) RepaintHeldFileRow(row);
}

void MainWindow::RemoveFileRowEnding(int fileIndex, const std::string& text) {
  fileRows_->Commit();
  const int row = fileRows_->RowOf(fileIndex);
  if (fileRows_->RemoveEnding(row, AnsiToQString(ctx_.run.codePage, text))) RepaintHeldFileRow(row);
}

// While an analysis holds the file list's changes back, the rows changed that are in
// sight are still painted anew when the labels are next shown; only those rows, with
// no new layout of the list.
void MainWindow::RepaintHeldFileRow(int row) {
  if (!fileRows_->HoldsChanges()) return;
  heldRowsFirst_ = heldRowsFirst_ < 0 ? row : std::min(heldRowsFirst_, row);
  heldRowsLast_ = std::max(heldRowsLast_, row);
  ShowLabelsSoon();
}

void MainWindow::ShowHeldFileRows() {
  if (heldRowsFirst_ < 0) return;
  const QRect area = fileList_->viewport()->rect();
  const QModelIndex top = fileList_->indexAt(area.topLeft());
  const QModelIndex bottom = fileList_->indexAt(area.bottomLeft());
  const int first = std::max(heldRowsFirst_, top.isValid() ? top.row() : 0);
  const int last = std::min(heldRowsLast_, bottom.isValid() ? bottom.row() : fileRows_->rowCount() - 1);
  for (int row = first; row <= last; ++row) fileList_->update(fileRows_->index(row));
  heldRowsFirst_ = heldRowsLast_ = -1;
}

void MainWindow::SelectFirstFile() {
  fileRows_->Commit();
  if (fileRows_->rowCount() > 0) SetCurrentRow(fileList_, 0);
}

bool MainWindow::TakeGridFile(int fileIndex, std::vector<int>& procIndices) {
  gridRows_->QueueFile(fileIndex, std::move(procIndices));
  if (!ctx_.status.AnalysisRunning) gridRows_->Commit();
  return true;
}

void MainWindow::SetLabel(std::string_view control, const std::string& text) {
  auto it = labels_.find(control);
  if (it == labels_.end()) return;
  // The statistics are set again after every file: during an analysis the labels take
  // the newest values at most every kLabelIntervalMs, as each repaint is time taken
  // from the analysis. Once values wait to be shown, more of them only join them: no
  // clock is read for each of the thousands of values set.
  EngineLabel& label = it->second;
  label.pending = text;
  if (!label.waiting) {
    label.waiting = true;
    waitingLabels_.push_back(&label);
  }
  if (!ctx_.status.AnalysisRunning)
    ShowPendingLabels();
  else
    ShowLabelsSoon();
  // A new project starts without binary files: their count loses its warning colour.
  if (control == "BinaryFiles" && text == "0") {
    SetLabelColor("BinaryFiles", -1);
    SetLabelColor("BinaryFilesLabel", -1);
  }
}

void MainWindow::ShowLabelsSoon() {
  if (labelTimer_->isActive()) return;
  const qint64 since = labelClock_.isValid() ? labelClock_.elapsed() : kLabelIntervalMs;
  if (since >= kLabelIntervalMs)
    ShowPendingLabels();
  else
    labelTimer_->start(static_cast<int>(kLabelIntervalMs - since));
}

void MainWindow::ShowPendingLabels() {
  for (EngineLabel* waiting : waitingLabels_) {
    QString shown = AnsiToQString(ctx_.run.codePage, waiting->pending);
    if (waiting->label->text() != shown) heldLabels_.SetText(waiting->label, shown);
    waiting->waiting = false;
  }
  waitingLabels_.clear();
  ShowHeldFileRows();
  labelClock_.start();
  labelTimer_->stop();
}

void MainWindow::SetLabelColor(std::string_view control, int colorValue) {
  auto* label = findChild<QLabel*>(QString::fromUtf8(control.data(), control.size()));
  if (!label) return;
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colorValue < 0 ? palette().color(QPalette::WindowText)
                                                    : FromVbColor(static_cast<unsigned>(colorValue)));
  label->setPalette(pal);
}

void MainWindow::SetControlEnabled(std::string_view control, bool enabled) {
  QString name = QString::fromUtf8(control.data(), control.size());
  if (auto* widget = findChild<QWidget*>(name)) widget->setEnabled(enabled);
  else if (auto* action = findChild<QAction*>(name)) action->setEnabled(enabled);
}

void MainWindow::SetProjectIcon(const std::string& iconBytes) {
  QPixmap pixmap;
  if (!iconBytes.empty()) {
    QByteArray data(iconBytes.data(), static_cast<qsizetype>(iconBytes.size()));
    if (!pixmap.loadFromData(data)) pixmap.loadFromData(data, "ICO");
  }
  if (pixmap.isNull()) pixmap = DefaultProjectIcon();
  if (pixmap.width() > 32 || pixmap.height() > 32)
    pixmap = pixmap.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  projectIcon_->setPixmap(pixmap);
}

void MainWindow::AnalysisStarted() {
  gauge_->Clear();
  SetLabel("TimeLabel", "00:00");
  interrupt_->start(1000);
  fileRows_->HoldChanges();  // the marks the files get as they are parsed
  // The statistics and the phase and time change all the time; the title does not.
  for (const auto& [name, engineLabel] : labels_)
    if (engineLabel.label != projectTitle_) heldLabels_.Hold(engineLabel.label);
  mFileOpen_->setEnabled(false);
  Item("mProjectListProcedures")->setEnabled(false);
  for (QPushButton* button : {showFileDet_, showIdentDet_, showProcDet_, showHypertext_})
    button->setEnabled(false);
  stopButton_->show();
}

void MainWindow::AnalysisEnded(bool) {
  fileRows_->Commit();  // also after a project that could not be read
  fileRows_->ReleaseChanges();
  gridRows_->Commit();  // also when stopped while the grid was filled
  ShowPendingLabels();
  heldLabels_.ReleaseAll();
  interrupt_->stop();
  stopButton_->hide();
  mFileOpen_->setEnabled(true);
}

void MainWindow::PhaseOneFinished() {
  fileRows_->Commit();
  fileRows_->ReleaseChanges();
  gridRows_->Commit();
  ShowPendingLabels();
  showIdentDet_->setEnabled(true);
  showProcDet_->setEnabled(true);
}

void MainWindow::PhaseTwoStarted() {
  ShowPendingLabels();
  showHypertext_->setEnabled(true);
  Item("mProjectListProcedures")->setEnabled(true);
}

void MainWindow::SetGauge(long long value, long long max) { gauge_->SetProgress(value, max); }

void MainWindow::SetGaugeColor(std::uint32_t bgr) { gauge_->SetForeColor(FromVbColor(bgr)); }

void MainWindow::SetGaugeText(const std::string& text) {
  gauge_->ShowText(AnsiToQString(ctx_.run.codePage, text));
  // "Ready!" or "User Break" is on screen at once, before the analysis lets go of its
  // tables and caches and the command returns to the event loop.
  if (!ctx_.status.AnalysisRunning && gauge_->isVisible()) gauge_->repaint();
}

// The list dialogs live with the report commands, which hook these.
void MainWindow::HideAnalysisListOptions() { RunCommand(Command::HideAnalysisListOptions); }
void MainWindow::RestoreAnalysisListOptions() { RunCommand(Command::RestoreAnalysisListOptions); }

void MainWindow::UnloadProjectWindows() { windows_.UnloadProjectWindows(); }

void MainWindow::OpenProjectCommand() {
  if (ctx_.status.AnalysisRunning) return;
  OpenProject(ctx_, "");
}

void MainWindow::ShowStatisticHelp(const QString& labelName) {
  std::string text = StatisticsHelpText(ctx_, labelName.toStdString());
  if (text.empty() || !ctx_.svc.dialogs) return;
  ctx_.svc.dialogs->MessageBox(text, "", MessageIcon::Information, MessageButtons::Ok);
}

void MainWindow::ShowElapsedTime() { qm::ShowElapsedTime(ctx_, LocalNow()); }

void MainWindow::Inform(const std::string& text) {
  if (ctx_.svc.dialogs)
    ctx_.svc.dialogs->MessageBox(text, "", MessageIcon::Information, MessageButtons::Ok);
}

void MainWindow::ShowManual() {
  QString manual;
  if (ctx_.svc.fs && !ctx_.svc.programDir.empty()) {
    std::string dos = AddBackslash(*ctx_.svc.fs, ctx_.svc.programDir) + "MANUAL.HTML";
    if (auto host = ctx_.svc.fs->ToHostPath(dos)) manual = QString::fromStdString(*host);
  }
  if (manual.isEmpty() || !QFileInfo(manual).isFile())
    manual = QCoreApplication::applicationDirPath() + "/manual.html";
  if (!QFileInfo(manual).isFile()) {
    if (ctx_.svc.dialogs)
      ctx_.svc.dialogs->MessageBox("The manual was not found beside the program.", "",
                                   MessageIcon::Exclamation, MessageButtons::Ok);
    return;
  }
  std::string failure = openUrl_ ? openUrl_(QUrl::fromLocalFile(manual)) : "no browser is set";
  if (!failure.empty() && ctx_.svc.dialogs)
    ctx_.svc.dialogs->MessageBox(NoProgramMessage(ctx_.run.codePage.FromUtf8(manual.toStdString()), failure), "",
                                 MessageIcon::Exclamation, MessageButtons::Ok);
}

void MainWindow::ShowAbout() {
  AboutDialog about(this);
  about.exec();
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::ChildPolished) {
    auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
    const bool ownWindow = child && child->isWindow() &&
                           (child->windowType() == Qt::Window || child->windowType() == Qt::Dialog ||
                            child->windowType() == Qt::Tool) &&
                           child->windowModality() == Qt::NonModal &&
                           !child->testAttribute(Qt::WA_ShowModal);
    if (ownWindow) windows_.Add(child);
  }
  return QMainWindow::event(event);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  if (isMinimized()) windows_.MainMinimized();
  else windows_.MainRestored();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The analysis runs inside the command that started it; ask it to end so that the
  // program can close once it has returned.
  if (ctx_.status.AnalysisRunning) ctx_.status.StopRequested = true;
  if (ctx_.svc.settings) SaveWindowPlacement(*this, *ctx_.svc.settings);
  windows_.UnloadAll();
  DeleteTempFiles(ctx_);
  event->accept();
}

}  // namespace qm
