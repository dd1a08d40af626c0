// The main window's menu bar: its items, which of them are enabled when a menu opens,
// and the options the window keeps itself (double click, gray windows).
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "analysis/open_project.h"
#include "app/code_page_setting.h"
#include "app/desktop/code_page_dialog.h"
#include "app/desktop/main_window.h"
#include "app/desktop/procedure_grid_model.h"
#include "output/output_choice.h"
#include "platform/settings.h"

namespace qm {

namespace {

// Context numbers of the help topics behind menu items.
struct HelpTopic {
  // The key under which the item or submenu is registered in items_; the spelling must match
  // exactly.
  const char* item;
  // Kept on the action as its HelpContextID property.
  int context;
};
// Whole menus such as mOptions and mOutput can stand here beside plain items, because BuildMenus
// registers a menu's own action under the menu's name.
constexpr HelpTopic kHelpTopics[] = {
    {"mFileOpen", 70},          {"mFileSaveAnalysis", 140},      {"mFileConstants", 350},
    {"mProjectARJ", 50},        {"mViewComplexity", 260},        {"mViewLoops", 390},
    {"mProjectHypertext", 120}, {"mReportProcTree", 170},        {"mProjectListFiles", 20},
    {"mProjectListProcedures", 40}, {"mProjectListVars", 130},   {"mOptions", 300},
    {"mOutput", 80}};

}  // namespace

QAction* MainWindow::AddItem(QMenu* menu, const char* name, const QString& caption) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  // Inserting a name a second time would replace the first entry, so names have to be unique
  // across all menus and items.
  items_.insert(name, item);
  return item;
}

QAction* MainWindow::AddHookItem(QMenu* menu, Command command, const QString& caption) {
  // The command's name becomes the key in items_. The names that the Update methods pass to Item
  // must therefore agree with what CommandName returns.
  QAction* item = AddItem(menu, CommandName(command), caption);
  // The hook is looked up at each click, not now, so SetCommand can supply or change it after the
  // menus are built.
  connect(item, &QAction::triggered, this, [this, command] { RunCommand(command); });
  return item;
}

// An unknown name gives null. The Update methods use the result without a test, so an item they
// mention has to stay registered even when it is hidden.
QAction* MainWindow::Item(const char* name) const { return items_.value(name); }

void MainWindow::BuildMenus() {
  // Without a parent the menu goes on the menu bar, otherwise it becomes a submenu of the parent.
  auto addMenu = [this](QMenu* parent, const char* name, const QString& caption) {
    QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    // Registering the menu's action lets Item treat a submenu like an item: disabling
    // mViewCallTree blocks all the commands below it in one step.
    items_.insert(name, menu->menuAction());
    return menu;
  };
  auto addSeparator = [](QMenu* menu, const char* name = nullptr) {
    QAction* separator = menu->addSeparator();
    if (name) separator->setObjectName(name);
  };

  // File
  mFile_ = addMenu(nullptr, "mFile", "&File");
  mFileOpen_ = AddItem(mFile_, "mFileOpen", "&Open project...");
  connect(mFileOpen_, &QAction::triggered, this, &MainWindow::OpenProjectCommand);
  QAction* saveAnalysis = AddItem(mFile_, "mFileSaveAnalysis", "&Save analysis");
  // Hidden but still registered, because UpdateFileMenu looks it up each time the menu opens.
  saveAnalysis->setVisible(false);
  connect(saveAnalysis, &QAction::triggered, this, [this] { NotImplementedYet(true); });
  addSeparator(mFile_, "mFileSep1");
  AddHookItem(mFile_, Command::GenerateConstantsModule, "&Generate constants module...");
  AddHookItem(mFile_, Command::ArchiveProject, "&Archive project files...");
  addSeparator(mFile_, "mFileSep2");
  connect(AddItem(mFile_, "mFileExit", "E&xit"), &QAction::triggered, this, &QWidget::close);
  // The enabled states are worked out afresh whenever the menu is about to open, so a change in
  // the analysis does not have to update the items itself.
  connect(mFile_, &QMenu::aboutToShow, this, &MainWindow::UpdateFileMenu);

  // View
  mView_ = addMenu(nullptr, "mView", "&View");
  QAction* find = AddItem(mView_, "mProjectFind", "&Find procedure...");
  find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  connect(find, &QAction::triggered, this, &MainWindow::FindProcedureCommand);
  addSeparator(mView_);
  connect(AddItem(mView_, "mViewFile", "File &details"), &QAction::triggered, this,
          [this] { ShowFileInformation(InfoMode::Window); });
  connect(AddItem(mView_, "mViewProcedure", "&Procedure details"), &QAction::triggered, this,
          [this] { ShowProcedureDetails(InfoMode::Window); });
  AddHookItem(mView_, Command::IdentWindow, "&Variable and constant list");
  addSeparator(mView_);
  AddHookItem(mView_, Command::Complexities, "&Cyclomatic complexities...");
  AddHookItem(mView_, Command::NestedLoops, "&Nested loops...");
  addSeparator(mView_);
  AddHookItem(mView_, Command::FileCallTree, "File c&all tree");
  mViewCallTree_ = addMenu(mView_, "mViewCallTree", "Procedure call &tree");
  AddHookItem(mViewCallTree_, Command::ProcTreeAll, "&All procedures");
  AddHookItem(mViewCallTree_, Command::ProcTreeFile, "Selected &file only");
  AddHookItem(mViewCallTree_, Command::ProcTreeProcedure, "Selected &procedure only");
  addSeparator(mView_);
  AddHookItem(mView_, Command::Hypertext, "&Hypertext");
  connect(mView_, &QMenu::aboutToShow, this, &MainWindow::UpdateViewMenu);

  // Report
  mReport_ = addMenu(nullptr, "mReport", "&Report");
  connect(AddItem(mReport_, "mReportFile", "&File details"), &QAction::triggered, this,
          [this] { ShowFileInformation(InfoMode::Report); });
  connect(AddItem(mReport_, "mReportProcedure", "&Procedure details"), &QAction::triggered, this,
          [this] { ShowProcedureDetails(InfoMode::Report); });
  addSeparator(mReport_);
  QAction* fileTree = AddItem(mReport_, "mReportFileTree", "File &call tree");
  // Hidden as well, yet UpdateReportMenu still sets its enabled state by name.
  fileTree->setVisible(false);
  connect(fileTree, &QAction::triggered, this, [this] { NotImplementedYet(false); });
  mReportProcTree_ = addMenu(mReport_, "mReportProcTree", "Procedure call &tree");
  AddHookItem(mReportProcTree_, Command::ProcTreeReportAll, "&All procedures");
  AddHookItem(mReportProcTree_, Command::ProcTreeReportFile, "Selected &file only");
  AddHookItem(mReportProcTree_, Command::ProcTreeReportProcedure, "Selected &procedure only");
  addSeparator(mReport_);
  AddHookItem(mReport_, Command::ListFiles, "List fil&es...");
  AddHookItem(mReport_, Command::ListProcedures, "List pr&ocedures...");
  AddHookItem(mReport_, Command::ListVariables, "List &variables and constants...");
  AddHookItem(mReport_, Command::LocalDefinitions, "List &local definitions")->setVisible(false);
  AddHookItem(mReport_, Command::NeedlessGlobals, "&Needless globals report");
  AddHookItem(mReport_, Command::DllReport, "&DLL report");
  addSeparator(mReport_);
  AddHookItem(mReport_, Command::ProblemReport, "Problem &report");
  AddHookItem(mReport_, Command::ProjectSummary, "Project &summary");
  connect(mReport_, &QMenu::aboutToShow, this, &MainWindow::UpdateReportMenu);

  // Options
  mOptions_ = addMenu(nullptr, "mOptions", "&Options");
  // A QActionGroup is exclusive by default, so checking one of the two items clears the other.
  auto* dblClick = new QActionGroup(this);
  const char* const dblClickCaptions[] = {"Show &report on double click",
                                          "Show detail &window on double click"};
  for (int i = 0; i < 2; ++i) {
    // Gives mOptionsDblClick0 and mOptionsDblClick1. The array has to live until AddItem returns;
    // after that the action and items_ hold their own QString copies.
    QByteArray name = "mOptionsDblClick" + QByteArray::number(i);
    mOptionsDblClick_[i] = AddItem(mOptions_, name.constData(), dblClickCaptions[i]);
    mOptionsDblClick_[i]->setCheckable(true);
    dblClick->addAction(mOptionsDblClick_[i]);
    // triggered comes from a user's choice and not from setChecked, so setting a check mark in
    // code writes nothing to the settings.
    connect(mOptionsDblClick_[i], &QAction::triggered, this, [this, i] { ChooseDoubleClick(i); });
  }
  // Item 1, the detail window, is the choice until something else is set.
  mOptionsDblClick_[1]->setChecked(true);
  addSeparator(mOptions_);
  mOutput_ = addMenu(mOptions_, "mOutput", "Report &to");
  const char* const outputCaptions[] = {"&Display", "&Printer", "&File...", "&Editor...",
                                        "De&bug window"};
  for (int i = 0; i < 5; ++i) {
    QByteArray name = "mOutputSwitch" + QByteArray::number(i);
    mOutputSwitch_[i] = AddItem(mOutput_, name.constData(), outputCaptions[i]);
    // No action group joins these five items. UpdateOptionsMenu sets all their check marks from
    // the current report target whenever Options opens.
    mOutputSwitch_[i]->setCheckable(true);
  }
  mOutputSwitch_[0]->setChecked(true);
  // The debug window target is offered only after a start-up switch asks for it.
  mOutputSwitch_[4]->setVisible(false);
  AddHookItem(mOptions_, Command::PrinterSetup, "&Printer setup...");
  AddHookItem(mOptions_, Command::PrinterFont, "Printer &font...");
  addSeparator(mOptions_);
  mEnhancedDisplay_ = AddItem(mOptions_, "mEnhancedDisplay", "&Enhanced display output");
  mEnhancedDisplay_->setCheckable(true);
  mEnhancedDisplay_->setChecked(true);
  mGray_ = AddItem(mOptions_, "mGray", "&Dull gray windows");
  mGray_->setCheckable(true);
  // Qt flips the check mark of a checkable action before it emits triggered, so ToggleGray already
  // reads the new state.
  connect(mGray_, &QAction::triggered, this, &MainWindow::ToggleGray);
  mOutputUseWord_ = AddItem(mOptions_, "mOutputUseWord", "RTF editor is MS Word");
  mOutputUseWord_->setCheckable(true);
  addSeparator(mOptions_);
  AddHookItem(mOptions_, Command::HypertextOptions, "&Hypertext options...");
  connect(AddItem(mOptions_, "mOptionsCodePage", "&Code page..."), &QAction::triggered, this,
          &MainWindow::ChooseCodePage);
  connect(mOptions_, &QMenu::aboutToShow, this, &MainWindow::UpdateOptionsMenu);

  // Help
  mHelp_ = addMenu(nullptr, "mHelp", "He&lp");
  QAction* contents = AddItem(mHelp_, "mHelpContents", "&Contents");
  contents->setShortcut(QKeySequence(Qt::Key_F1));
  connect(contents, &QAction::triggered, this, &MainWindow::ShowManual);
  addSeparator(mHelp_, "mHelpSep2");
  connect(AddItem(mHelp_, "mHelpAbout", "&About Quillmap..."), &QAction::triggered, this,
          &MainWindow::ShowAbout);

  // This has to follow the building of all menus, since only registered names are found. A topic
  // without an item is passed over.
  for (const HelpTopic& topic : kHelpTopics)
    if (QAction* item = Item(topic.item)) item->setProperty("HelpContextID", topic.context);

  // Until the first project is opened there is nothing to view or report.
  mView_->menuAction()->setVisible(false);
  mReport_->menuAction()->setVisible(false);
}

void MainWindow::UpdateFileMenu() {
  // States are compared by order: an item that needs phase 1 stays enabled in every later state.
  const int state = ctx_.status.AnalysisState;
  Item("mFileSaveAnalysis")->setEnabled(state >= kPhase1Finished);
  Item("mFileConstants")->setEnabled(state >= kAnalysisComplete);
}

void MainWindow::UpdateViewMenu() {
  const int state = ctx_.status.AnalysisState;
  // Searching depends on Grid having rows and not on the analysis state.
  Item("mProjectFind")->setEnabled(gridRows_->rowCount() > 0);
  // Copying the button's state keeps the menu item and the button in agreement.
  Item("mProjectHypertext")->setEnabled(showHypertext_->isEnabled());
  for (const char* name : {"mViewFile", "mViewProcedure", "mViewIdents"})
    Item(name)->setEnabled(state >= kPhase1Finished);
  // These need the complete analysis, while the detail items above are enabled once phase 1 has
  // finished.
  for (const char* name : {"mViewCallTree", "mViewFileTree", "mViewComplexity", "mViewLoops"})
    Item(name)->setEnabled(state >= kAnalysisComplete);
}

void MainWindow::UpdateReportMenu() {
  const int state = ctx_.status.AnalysisState;
  // The same two thresholds as in the View menu apply: phase 1 for this group, the complete
  // analysis for the next.
  for (const char* name : {"mReportProcedure", "mProjectListVars", "mProjectProblems", "mReportDLLs"})
    Item(name)->setEnabled(state >= kPhase1Finished);
  for (const char* name : {"mReportProcTree", "mReportFileTree", "mNeedlessGlobals"})
    Item(name)->setEnabled(state >= kAnalysisComplete);
  // mProjectListProcedures follows the analysis (disabled until phase 2 starts).
  for (const char* name : {"mReportFile", "mProjectListFiles", "mReportLocalDef", "mReportProject"})
    Item(name)->setEnabled(true);
}

void MainWindow::UpdateOptionsMenu() {
  // The target is first mapped to a menu position. A result of 2 checks only "&File..."; one
  // outside 0 to 4 would leave all five unchecked.
  const int checked = OutputMenuItem(CurrentReportTarget());
  for (int i = 0; i < 5; ++i) mOutputSwitch_[i]->setChecked(i == checked);
  // The files still to be read are named in the code page the analysis began with.
  Item("mOptionsCodePage")->setEnabled(!ctx_.status.AnalysisRunning);
}

void MainWindow::ChooseDoubleClick(int item) {
  // Both marks are set explicitly, so the outcome does not depend on how they stood before the
  // call.
  for (int i = 0; i < 2; ++i) mOptionsDblClick_[i]->setChecked(i == item);
  // The stored number is the item's position: 0 for the report, 1 for the window. Without a
  // settings service the choice lasts only for this run.
  if (ctx_.svc.settings) WriteSetting(*ctx_.svc.settings, "Options", "DblClick", item);
}

void MainWindow::ChooseCodePage() {
  // The menu item is disabled only when Options opens, so the state is tested again here before
  // the code page can change under a running analysis.
  if (ctx_.status.AnalysisRunning) return;
  CodePageDialog dialog(ctx_.run.codePage.Number(), this);
  // Confirming the code page already in use counts as no change and spares the project a new
  // analysis.
  if (dialog.exec() != QDialog::Accepted || dialog.Chosen() == ctx_.run.codePage.Number()) return;
  // The project's DOS path is spelled in the old code page: its host file is found
  // before the change, and named again after it.
  std::optional<std::string> host;
  // Without an open project or a file system service host stays empty, and only the code page and
  // its setting change.
  if (!ctx_.project.File.empty() && ctx_.svc.fs)
    host = ctx_.svc.fs->ToHostPath(ctx_.project.File);
  ctx_.run.codePage = CodePage(dialog.Chosen());
  if (ctx_.svc.settings) WriteCodePageSetting(*ctx_.svc.settings, ctx_.run.codePage.Number());
  if (!host) return;
  // The project is opened again only if its host file has a DOS path in the new code page.
  // Otherwise the new code page stays in force and no analysis starts.
  if (std::optional<std::string> dos = ctx_.svc.fs->ToDosPath(*host)) OpenProject(ctx_, *dos);
}

// Item 0 is the report choice. As the two items exclude each other, false means that the detail
// window is chosen.
bool MainWindow::ReportOnDoubleClick() const { return mOptionsDblClick_[0]->isChecked(); }

bool MainWindow::GrayWindows() const { return mGray_->isChecked(); }

void MainWindow::ToggleGray() {
  // The action has toggled its own check mark already.
  if (ctx_.svc.settings) WriteBoolSetting(*ctx_.svc.settings, "Output", "Gray", GrayWindows());
  ApplyColors();
  // Sent last, so that receivers find the setting written, where there is a settings service, and
  // this window already recoloured.
  emit grayWindowsChanged(GrayWindows());
}

void MainWindow::ApplyColors() {
  const bool gray = GrayWindows();
  // Passing the window's own colour each time lets the same call bring it back when gray is
  // switched off.
  ApplyWindowColor(*mainPanel_, kMainWindowColor, gray);
  // The variable and constant window follows at once; the others when next loaded.
  if (QWidget* identData = windows_.Find("IdentData"))
    ApplyWindowColor(*identData, kMainWindowColor, gray);
}

// The hidden "&Save analysis" item uses the critical form, the hidden "File &call tree" item the
// milder one.
void MainWindow::NotImplementedYet(bool critical) {
  // Without a dialog service the command ends silently.
  if (!ctx_.svc.dialogs) return;
  if (critical)
    ctx_.svc.dialogs->MessageBox("Sorry, I haven't had time to implement this feature yet!", "",
                                 MessageIcon::Critical, MessageButtons::Ok);
  else
    ctx_.svc.dialogs->MessageBox("Feature not implemented yet.", "", MessageIcon::Exclamation,
                                 MessageButtons::Ok);
}

void MainWindow::SetCommand(Command command, CommandHook hook) {
  // The command's enum value is its position in commands_, which has kCommandCount places. Storing
  // an empty function clears the place, and RunCommand then reports false.
  commands_[static_cast<size_t>(command)] = std::move(hook);
}

bool MainWindow::RunCommand(Command command) {
  // A copy: the command may replace its own hook.
  CommandHook hook = commands_[static_cast<size_t>(command)];
  // Menu items ignore this result, so choosing a command without a hook has no effect; other
  // callers can use it to learn that nothing ran.
  if (!hook) return false;
  hook();
  return true;
}

}  // namespace qm
