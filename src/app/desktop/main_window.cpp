#include "app/desktop/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/desktop/clickable_label.h"
#include "app/desktop/default_icon.h"
#include "app/desktop/gauge.h"
#include "app/desktop/tab_stop_delegate.h"
#include "platform/qt/qt_text.h"
#include "analysis/elapsed_time.h"
#include "analysis/statistics.h"
#include "project/open_project.h"

namespace qm {

namespace {

constexpr unsigned int kWindowColor = 0x00E0FFFF;   // light yellow
const char* const kCaption = "Quillmap 3.0";

// The labels the engine fills with counts start at 0.
const char* const kCounterLabels[] = {"AllFiles",      "BinaryFiles", "SourceFiles",
                                      "SourceSize",    "SourceLines", "Procedures",
                                      "VarsAndConsts", "LocalVarsAndConsts", "iRefs"};

}  // namespace

QColor FromVbColor(unsigned int bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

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

MainWindow::MainWindow(Context& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
  setObjectName("Quillmap");
  setWindowTitle(kCaption);
  setWindowIcon(QIcon(DefaultProjectIcon()));
  BuildMenus();

  auto* central = new QWidget(this);
  central->setObjectName("MainPanel");
  central->setAutoFillBackground(true);
  QPalette pal = central->palette();
  pal.setColor(QPalette::Window, FromVbColor(kWindowColor));
  central->setPalette(pal);

  auto* root = new QVBoxLayout(central);
  root->addWidget(BuildHeader());
  auto* body = new QHBoxLayout;
  body->addWidget(BuildLists(), 1);
  auto* side = new QVBoxLayout;
  side->addWidget(BuildStatistics());
  side->addSpacing(8);
  side->addWidget(BuildProgress());
  side->addStretch(1);
  side->addWidget(BuildDetailButtons());
  auto* sidePanel = new QWidget(central);
  sidePanel->setObjectName("SidePanel");
  sidePanel->setLayout(side);
  sidePanel->setFixedWidth(sidePanel->sizeHint().width() + 40);
  body->addWidget(sidePanel);
  root->addLayout(body, 1);
  setCentralWidget(central);

  interrupt_ = new QTimer(this);
  interrupt_->setObjectName("Interrupt");
  connect(interrupt_, &QTimer::timeout, this, &MainWindow::ShowElapsedTime);

  resize(960, 660);
}

void MainWindow::BuildMenus() {
  mFile_ = menuBar()->addMenu("&File");
  mFile_->setObjectName("mFile");
  mFileOpen_ = mFile_->addAction("&Open project...");
  mFileOpen_->setObjectName("mFileOpen");
  connect(mFileOpen_, &QAction::triggered, this, &MainWindow::OpenProjectCommand);
  mFile_->addSeparator()->setObjectName("mFileSep2");
  mFileExit_ = mFile_->addAction("E&xit");
  mFileExit_->setObjectName("mFileExit");
  connect(mFileExit_, &QAction::triggered, this, &QWidget::close);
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
  projectTitle_ = new QLabel;
  projectTitle_->setObjectName("ProjectTitle");
  projectTitle_->setTextFormat(Qt::PlainText);
  QFont titleFont = projectTitle_->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
  projectTitle_->setFont(titleFont);
  labels_["ProjectTitle"] = projectTitle_;
  row->addWidget(projectIcon_);
  row->addWidget(projectTitle_, 1);
  return header;
}

QWidget* MainWindow::BuildLists() {
  auto* panel = new QWidget;
  panel->setObjectName("ListsPanel");
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);

  auto makeList = [](const char* name, QList<int> stops, QObject* owner) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    list->setItemDelegate(new TabStopDelegate(std::move(stops), owner));
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
  };

  auto* label1 = new QLabel("Fil&es:");
  label1->setObjectName("Label1");
  fileList_ = makeList("FileList", {110, 160, 190}, this);
  label1->setBuddy(fileList_);
  auto* label2 = new QLabel("&Procedures:");
  label2->setObjectName("Label2");
  grid_ = makeList("Grid", {100}, this);
  label2->setBuddy(grid_);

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
  labels_[valueName] = value;
  grid->addWidget(captionLabel, row, 0);
  grid->addWidget(value, row, 1);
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
  labels_["PhaseNr"] = phase;
  labels_["TimeLabel"] = time;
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
  grid->addWidget(showFileDet_, 0, 0);
  grid->addWidget(showProcDet_, 0, 1);
  grid->addWidget(showIdentDet_, 1, 0);
  grid->addWidget(showHypertext_, 1, 1);
  return panel;
}

void MainWindow::SetCaption(const std::string& caption) { setWindowTitle(AnsiToQString(caption)); }

void MainWindow::ShowProjectMenus() {
  projectMenusShown_ = true;
  for (QMenu* menu : projectMenus_) menu->menuAction()->setVisible(true);
}

void MainWindow::ClearLists() {
  fileList_->clear();
  grid_->clear();
  fileRows_.clear();
}

void MainWindow::AddFileRow(const std::string& text, int fileIndex) {
  auto* item = new QListWidgetItem(AnsiToQString(text));
  item->setData(Qt::UserRole, fileIndex);
  fileList_->addItem(item);
  fileRows_.insert(fileIndex, item);
}

void MainWindow::AppendFileRowText(int fileIndex, const std::string& text) {
  auto it = fileRows_.find(fileIndex);
  if (it == fileRows_.end()) return;
  (*it)->setText((*it)->text() + AnsiToQString(text));
}

void MainWindow::SelectFirstFile() {
  if (fileList_->count() > 0) fileList_->setCurrentRow(0);
}

void MainWindow::AddGridRow(const std::string& text, int procIndex) {
  auto* item = new QListWidgetItem(AnsiToQString(text));
  item->setData(Qt::UserRole, procIndex);
  grid_->addItem(item);
}

void MainWindow::SetLabel(std::string_view control, const std::string& text) {
  auto it = labels_.find(control);
  if (it == labels_.end()) return;
  it->second->setText(AnsiToQString(text));
  // A new project starts without binary files: their count loses its warning colour.
  if (control == "BinaryFiles" && text == "0") {
    SetLabelColor("BinaryFiles", -1);
    SetLabelColor("BinaryFilesLabel", -1);
  }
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
  mFileOpen_->setEnabled(false);
  for (QPushButton* button : {showFileDet_, showIdentDet_, showProcDet_, showHypertext_})
    button->setEnabled(false);
  stopButton_->show();
}

void MainWindow::AnalysisEnded(bool) {
  interrupt_->stop();
  stopButton_->hide();
  mFileOpen_->setEnabled(true);
}

void MainWindow::PhaseOneFinished() {
  showIdentDet_->setEnabled(true);
  showProcDet_->setEnabled(true);
}

void MainWindow::PhaseTwoStarted() { showHypertext_->setEnabled(true); }

void MainWindow::SetGauge(long long value, long long max) { gauge_->SetProgress(value, max); }

void MainWindow::SetGaugeColor(std::uint32_t bgr) { gauge_->SetForeColor(FromVbColor(bgr)); }

void MainWindow::SetGaugeText(const std::string& text) { gauge_->ShowText(AnsiToQString(text)); }

// The list dialogs whose options these are do not exist yet.
void MainWindow::HideAnalysisListOptions() {}
void MainWindow::RestoreAnalysisListOptions() {}

// The project's own windows do not exist yet.
void MainWindow::UnloadProjectWindows() {}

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

void MainWindow::closeEvent(QCloseEvent* event) {
  // The analysis runs inside the command that started it; ask it to end so that the
  // program can close once it has returned.
  if (ctx_.status.AnalysisRunning) ctx_.status.StopRequested = true;
  event->accept();
}

}  // namespace qm
