// The main window "Quillmap": the open project's title, icon, file list and procedure
// list, the statistics and progress of an analysis, the report target, and the menu
// bar with every command of the program.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QUrl>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/desktop/commands.h"
#include "app/desktop/window_list.h"
#include "model/context.h"
#include "model/main_view.h"
#include "output/output_types.h"
#include "widgets/label_size_hold.h"
#include "widgets/vb_color.h"

class QAction;
class QActionGroup;
class QGridLayout;
class QLabel;
class QListView;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;

namespace qm {

class Gauge;
class OutputController;
class ProcedureGridModel;
class RowListModel;

// A caption as a label without an access key shows it: "&&" gives "&", a single "&"
// (the access key marker) is dropped.
QString CaptionText(const QString& caption);
// Sets a window's background: gray when gray is on, else the window's own colour.
void ApplyWindowColor(QWidget& window, unsigned int ownColor, bool gray);

class MainWindow final : public QMainWindow, public MainView {
  Q_OBJECT
 public:
  // Reads the options of the menus from the settings (Gray, WinWord, DblClick,
  // EnhancedDisplay).
  explicit MainWindow(Context& ctx, QWidget* parent = nullptr);
  ~MainWindow() override;

  // --- Commands -------------------------------------------------------------------
  // The work behind a command whose work lives elsewhere (see Command). The menu items
  // and buttons run the hooks of their commands (ShowProcDet: ProcedureDetails,
  // ShowIdentDet: IdentWindow, ShowHypertext: Hypertext). A command without a hook
  // does nothing. An empty function removes the hook.
  using CommandHook = std::function<void()>;
  void SetCommand(Command command, CommandHook hook);
  // Runs the hook of a command; false when there is none.
  bool RunCommand(Command command);
  // "&Find procedure...": asks for a procedure and returns its index, 0 for none.
  void SetProcedureFinder(std::function<int()> finder) { findProcedure_ = std::move(finder); }
  // The report target the check marks of "Report &to" follow (0..5, as OutputType); by
  // default the selected OutputType option, 5 for Display with the enhanced display on.
  void SetReportTargetSource(std::function<int()> source) { reportTarget_ = std::move(source); }
  // How the manual is opened (the desktop's browser by default): "" when it was, else
  // why not; for tests.
  void SetUrlOpener(std::function<std::string(const QUrl&)> opener) { openUrl_ = std::move(opener); }

  // The file index of the selected FileList row, the procedure index of the selected
  // Grid row; 0 for none.
  int SelectedFile() const;
  int SelectedProcedure() const;
  // Selects a procedure in Grid and its file in FileList, and focuses Grid.
  void SelectProcedure(int procIndex);

  // The windows of the program other than the main window. A window made over the main
  // window (Qt::Window, not modal) is added when it is first shown; others register
  // here themselves.
  WindowList& Windows() { return windows_; }
  // "&Dull gray windows" is checked: windows that follow the colour scheme take gray.
  bool GrayWindows() const;
  // "Show &report on double click" is checked.
  bool ReportOnDoubleClick() const;

  // Connects the report target controls, the output toggles and the printer commands
  // to the report writer's desktop side, and the check marks back.
  void ConnectOutput(OutputController& output);

  // The start-up switches: "/DEBUGWIN" offers the debug window target, "/USEDEBUGWIN"
  // also selects it; "/NOSHELL32" is remembered for the run.
  void ApplyStartupOptions(const StartupOptions& options);

  // --- What the engine shows ------------------------------------------------------
  void SetCaption(const std::string& caption) override;
  void ShowProjectMenus() override;
  void ClearLists() override;
  void AddFileRow(const std::string& text, int fileIndex) override;
  void AppendFileRowText(int fileIndex, const std::string& text) override;
  void RemoveFileRowEnding(int fileIndex, const std::string& text) override;
  void SelectFirstFile() override;
  bool ShowsProcedureGrid() const override { return true; }
  bool TakeGridFile(int fileIndex, std::vector<int>& procIndices) override;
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
  // The list-selection dialog "Select" with the group's projects, the first selected.
  int ChooseGroupProject(const std::vector<std::string>& names) override;

  // --- Commands of this window ----------------------------------------------------
  // "&Open project...": the Open Project dialog, then the analysis.
  void OpenProjectCommand();
  // The information of the selected file as a window, a report, or as the double-click
  // option chooses.
  enum class InfoMode { Window, Report, Choose };
  void ShowFileInformation(InfoMode mode);
  // The details of the selected procedure, likewise.
  void ShowProcedureDetails(InfoMode mode);
  // The help text of a statistics label (value or caption) in an information box.
  void ShowStatisticHelp(const QString& labelName);
  // "&Contents": the manual beside the program in the desktop's browser.
  void ShowManual();
  void ShowAbout();
  // Options > Code page...: the chosen code page is kept in the settings, and an open
  // project is read again in it.
  void ChooseCodePage();

 signals:
  // "&Dull gray windows" was toggled.
  void grayWindowsChanged(bool gray);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building the window.
  QWidget* BuildHeader();
  QWidget* BuildLists();
  QWidget* BuildStatistics();
  QWidget* BuildProgress();
  QWidget* BuildDetailButtons();
  QWidget* BuildReportTarget();
  void BuildHiddenControls();
  void AddStatistic(QGridLayout* grid, int row, const char* captionName, const char* caption,
                    const char* valueName, const char* unitName = nullptr);
  void GiveClickableLabelsTheirPointer();
  void ReadOptionSettings();

  // The menu bar (main_window_menus.cpp).
  void BuildMenus();
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption);
  // An item named after its command, which it runs.
  QAction* AddHookItem(QMenu* menu, Command command, const QString& caption);
  QAction* Item(const char* name) const;
  void UpdateFileMenu();
  void UpdateViewMenu();
  void UpdateReportMenu();
  void UpdateOptionsMenu();
  void ChooseDoubleClick(int item);
  void ToggleGray();
  void ApplyColors();
  void NotImplementedYet(bool critical);

  // The report target (main_window_output.cpp).
  void ConnectReportTarget();
  void SelectOutputType(int option);
  int CurrentReportTarget() const;

  // The lists (main_window_lists.cpp).
  void FileRowChanged();
  void GridRowChanged();
  void MoveGridToFile(int fileIndex);
  // Makes a row of one of the two lists current and selected, and scrolls to it.
  void SetCurrentRow(QListView* list, int row);
  void RepaintHeldFileRow(int row);
  void ShowHeldFileRows();
  // The labels' new texts (and the file rows marked meanwhile) are shown now when
  // kLabelIntervalMs has passed since they were last shown, else once it has.
  void ShowLabelsSoon();
  void ShowPendingLabels();
  bool ListKeyPressed(QListView* list, QKeyEvent* key);
  bool ListMousePressed(QListView* list, QMouseEvent* mouse);
  void FindProcedureCommand();

  void ShowElapsedTime();
  void Inform(const std::string& text);

  Context& ctx_;
  std::array<CommandHook, kCommandCount> commands_{};
  std::function<int()> findProcedure_;
  std::function<int()> reportTarget_;
  std::function<std::string(const QUrl&)> openUrl_;
  WindowList windows_;

  QHash<QString, QAction*> items_;  // menu items by name
  QMenu* mFile_ = nullptr;
  QMenu* mView_ = nullptr;
  QMenu* mReport_ = nullptr;
  QMenu* mOptions_ = nullptr;
  QMenu* mHelp_ = nullptr;
  QMenu* mViewCallTree_ = nullptr;
  QMenu* mReportProcTree_ = nullptr;
  QMenu* mOutput_ = nullptr;
  QAction* mFileOpen_ = nullptr;
  QAction* mGray_ = nullptr;
  QAction* mEnhancedDisplay_ = nullptr;
  QAction* mOutputUseWord_ = nullptr;
  QAction* mOptionsDblClick_[2] = {};
  QAction* mOutputSwitch_[5] = {};
  bool projectMenusShown_ = false;

  QWidget* mainPanel_ = nullptr;
  QLabel* projectIcon_ = nullptr;
  QLabel* iconProject_ = nullptr;
  QLabel* projectTitle_ = nullptr;
  QListView* fileList_ = nullptr;
  QListView* grid_ = nullptr;
  QListWidget* hiddenList_ = nullptr;
  RowListModel* fileRows_ = nullptr;  // rows by file index
  ProcedureGridModel* gridRows_ = nullptr;  // rows by procedure index
  bool syncingLists_ = false;
  int heldRowsFirst_ = -1, heldRowsLast_ = -1;  // file rows changed, not yet repainted
  // A label the engine sets, by its control name, with the text set and not yet shown.
  struct EngineLabel {
    QLabel* label = nullptr;
    std::string pending;
    bool waiting = false;  // in waitingLabels_
  };
  std::map<std::string, EngineLabel, std::less<>> labels_;
  std::vector<EngineLabel*> waitingLabels_;             // texts set, not yet shown
  QElapsedTimer labelClock_;                            // since the labels were last shown
  QTimer* labelTimer_ = nullptr;                        // shows held-back labels
  LabelSizeHold heldLabels_;                            // during an analysis
  static constexpr int kLabelIntervalMs = 40;
  static constexpr int kGridLayoutBatch = 500;
  Gauge* gauge_ = nullptr;
  QPushButton* stopButton_ = nullptr;
  QPushButton* showIdentDet_ = nullptr;
  QPushButton* showProcDet_ = nullptr;
  QPushButton* showFileDet_ = nullptr;
  QPushButton* showHypertext_ = nullptr;
  QRadioButton* outputType_[5] = {};
  QRadioButton* displayNr_[4] = {};  // 1..3 used
  QTimer* interrupt_ = nullptr;
};

}  // namespace qm
