// The main window "Quillmap": the open project's title, icon, file list and procedure
// list, the statistics and progress of an analysis, and the menu bar.
#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "app/main_view.h"
#include "project/context.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QTimer;
class QAction;
class QGridLayout;

namespace qm {

class Gauge;

// VB colour words are 0x00BBGGRR.
QColor FromVbColor(unsigned int bgr);
// A caption as a label without an access key shows it: "&&" gives "&", a single "&"
// (the access key marker) is dropped.
QString CaptionText(const QString& caption);

class MainWindow final : public QMainWindow, public MainView {
  Q_OBJECT
 public:
  explicit MainWindow(Context& ctx, QWidget* parent = nullptr);

  // What the engine shows.
  void SetCaption(const std::string& caption) override;
  void ShowProjectMenus() override;
  void ClearLists() override;
  void AddFileRow(const std::string& text, int fileIndex) override;
  void AppendFileRowText(int fileIndex, const std::string& text) override;
  void SelectFirstFile() override;
  void AddGridRow(const std::string& text, int procIndex) override;
  void SetLabel(std::string_view control, const std::string& text) override;
  // A colour value below 0 gives the label back the window's text colour.
  void SetLabelColor(std::string_view control, int colorValue) override;
  void SetControlEnabled(std::string_view control, bool enabled) override;
  void SetProjectIcon(const std::string& iconBytes) override;
  void AnalysisStarted() override;
  void AnalysisEnded(bool processedOk) override;
  void PhaseOneFinished() override;
  void PhaseTwoStarted() override;
  void SetGauge(long long value, long long max) override;
  void SetGaugeColor(std::uint32_t bgr) override;
  void SetGaugeText(const std::string& text) override;
  void HideAnalysisListOptions() override;
  void RestoreAnalysisListOptions() override;
  void UnloadProjectWindows() override;

  // The command "&Open project...": the Open Project dialog, then the analysis.
  void OpenProjectCommand();
  // The help text of a statistics label (value or caption) in an information box.
  void ShowStatisticHelp(const QString& labelName);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  QWidget* BuildHeader();
  QWidget* BuildLists();
  QWidget* BuildStatistics();
  QWidget* BuildProgress();
  QWidget* BuildDetailButtons();
  void AddStatistic(QGridLayout* grid, int row, const char* captionName, const char* caption,
                    const char* valueName, const char* unitName = nullptr);
  void ShowElapsedTime();

  Context& ctx_;
  QMenu* mFile_ = nullptr;
  QAction* mFileOpen_ = nullptr;
  QAction* mFileExit_ = nullptr;
  // Top menus that stay hidden until the first project is opened.
  QList<QMenu*> projectMenus_;
  bool projectMenusShown_ = false;

  QLabel* projectIcon_ = nullptr;
  QLabel* projectTitle_ = nullptr;
  QListWidget* fileList_ = nullptr;
  QListWidget* grid_ = nullptr;
  QHash<int, QListWidgetItem*> fileRows_;  // file index -> row
  std::map<std::string, QLabel*, std::less<>> labels_;  // labels the engine sets
  Gauge* gauge_ = nullptr;
  QPushButton* stopButton_ = nullptr;
  QPushButton* showIdentDet_ = nullptr;
  QPushButton* showProcDet_ = nullptr;
  QPushButton* showFileDet_ = nullptr;
  QPushButton* showHypertext_ = nullptr;
  QTimer* interrupt_ = nullptr;
};

}  // namespace qm
