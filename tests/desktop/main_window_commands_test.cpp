// The main window's commands: the menu bar and its states per analysis, the lists kept
// in step, double click and Enter, the file information, the keys and clicks with
// modifiers, the window list, the options kept in the settings, About, the manual and
// what happens at exit.
#include <QtTest>

#include "desktop/support/desktop_services.h"
#include "desktop/support/list_rows.h"
#include "desktop/support/modal_helpers.h"

#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <memory>

#include "analysis/open_project.h"
#include "analysis/procedure_grid.h"
#include "app/desktop/main_window.h"
#include "app/desktop/output/desktop_output.h"
#include "app/startup_paths.h"
#include "app/temp_files.h"
#include "platform/host_file_system.h"
#include "platform/ini_file.h"
#include "platform/qt/qt_dialogs.h"

namespace {

// Drives the main window through its named actions, widgets and command hooks and checks what
// comes out: hooks run, messages shown, settings written, rows selected. Each test builds its own
// DesktopRun, which sets up the services first and then the window on top of them. Tests either
// open a bundled sample through OpenProject or fill the file and procedure tables by hand and set
// AnalysisState directly, so a window state can be tried without running an analysis. Clicks, keys
// and menu triggers then go in as real Qt events. A modal guard runs around each test, so a test
// that expects a message box has to queue its answer beforehand.
const QString kSourceDir = QUILLMAP_SOURCE_DIR;

// One program run: the services of the desktop program and its main window.
struct DesktopRun : qm::test::DesktopServices<qm::QtDialogs> {
  // Being a member of the derived struct, the window is destroyed before the base class with the
  // context, settings and dialogs it was built on.
  std::unique_ptr<qm::MainWindow> window;
  // Tests compare this list as a whole, so both a missing hook and an extra or misplaced one among
  // the recorded names make them fail.
  QStringList ran;  // the command hooks run, in order

  // Settings written by prepare are there when the window reads them.
  explicit DesktopRun(const std::function<void(qm::IniFile&)>& prepare = {}) {
    // The default argument is an empty std::function, which tests false here; calling it unchecked
    // would throw.
    if (prepare) prepare(settings);
    window = std::make_unique<qm::MainWindow>(ctx);
    // The window's constructor needs the context, so the context can point back to the window only
    // afterwards. OpenProject later works with this same context.
    ctx.svc.view = window.get();
    dialogs.SetParent(window.get());
  }

  // Every named command records its name when run.
  void RecordCommands(const QStringList& names) {
    // Walks the command numbers from 0 up to kCommandCount - 1 and asks CommandName for each, so a
    // test can name commands without knowing their enumerators.
    for (int i = 0; i < qm::kCommandCount; ++i) {
      const auto command = static_cast<qm::Command>(i);
      const QString name = qm::CommandName(command);
      // Commands that are not named keep the hook they had. The name is captured by value because
      // the loop variable is gone when the hook runs; this is captured as a pointer, so a
      // DesktopRun must stay where it was built.
      if (names.contains(name)) window->SetCommand(command, [this, name] { ran << name; });
    }
  }
  std::string Dos(const QString& relative) { return SourceDos(relative); }
  // Searches all descendants by object name and type, and gives null when either does not match.
  // Tests that use the result at once rely on the control existing;
  // reportTargetControlsAndHiddenControlsExist checks many of those names.
  template <typename T = QWidget>
  T* Find(const char* name) { return window->findChild<T*>(name); }
  // A top menu has an action and a QMenu under one object name, and the requested type tells them
  // apart: Item("mView") gives the entry in the menu bar, while Open("mView") reaches the menu
  // behind it.
  QAction* Item(const char* name) { return window->findChild<QAction*>(name); }
  QListView* FileList() { return Find<QListView>("FileList"); }
  QListView* Grid() { return Find<QListView>("Grid"); }
  QString LastMessage() {
    // An empty string stands for no message yet, so a test can compare with "" to state that no
    // box was shown.
    return dialogs.messages().empty() ? QString()
                                      : QString::fromStdString(dialogs.messages().back().text);
  }

  // A file of the table with its FileList row; returns its index.
  int AddFile(const std::string& name, bool basic, bool library = false, bool binary = false) {
    ctx.files.Append();
    qm::FileRecord& file = ctx.files.Last();
    file.Name = name;
    file.IsBasic = basic;
    file.IsLibrary = library;
    file.IsBinary = binary;
    // The count is read after the append, so it is the index of the new record. Indexes start at
    // 1, which leaves 0 free to mean none.
    int index = ctx.FileCount();
    // The row shows the name without its folder: C:\P\MAIN.BAS becomes MAIN.BAS. For a name
    // without a backslash, such as USER, find_last_of gives npos, and npos + 1 wraps to 0, so the
    // whole name is kept. Tabs separate the columns, and the index ties the row to its record.
    window->AddFileRow(name.substr(name.find_last_of('\\') + 1) + "\t2024-01-02\t1 kB", index);
    return index;
  }
  // A procedure of a file (its Grid row comes with ShowGrid); the first one of a Basic
  // file is its declarations section.
  int AddProc(int fileIndex, const std::string& name) {
    ctx.procs.Append();
    qm::ProcRecord& proc = ctx.procs.Last();
    proc.Name = name;
    proc.FileIndex = fileIndex;
    int index = ctx.ProcCount();
    qm::FileRecord& file = ctx.files[fileIndex];
    // The position decides, not the name: DeclProc is 0 until the first procedure of a Basic file
    // takes it. In SmallProject procedure 1 becomes the declarations of MAIN.BAS, and Main then
    // finds DeclProc set and stays ordinary. A library is not Basic, so its DeclProc remains 0.
    if (file.IsBasic && file.DeclProc == 0) {
      file.DeclProc = index;
      proc.IsDeclarations = true;
    }
    return index;
  }
  // The Grid rows of every procedure, as an analysis gives them to the window.
  void ShowGrid() {
    // The outer vector is indexed by file number, so the loop starts at 1. Files without
    // procedures are skipped; in SmallProject those are FORM1.FRX and APP.RES, which therefore
    // have no Grid rows.
    std::vector<std::vector<int>> byFile = qm::ProceduresByFile(ctx);
    for (int f = 1; f < static_cast<int>(byFile.size()); ++f)
      if (!byFile[f].empty()) window->TakeGridFile(f, byFile[f]);
  }
  // MAIN.BAS (declarations 1, Main 2), FORM1.FRM (declarations 3, Form_Load 4), the
  // library USER (GetTickCount 5), FORM1.FRX, APP.RES.
  void SmallProject(int state) {
    // The order of these calls fixes the numbers the tests use. A row counts from 0 and an index
    // from 1, so FileList row 1 is file 2 (FORM1.FRM) and Grid row 3 is procedure 4 (Form_Load).
    // Inserting an entry shifts every expectation after it.
    int bas = AddFile("C:\\P\\MAIN.BAS", true);
    int frm = AddFile("C:\\P\\FORM1.FRM", true);
    int lib = AddFile("USER", false, true);
    AddFile("C:\\P\\FORM1.FRX", false);
    AddFile("C:\\P\\APP.RES", false);
    AddProc(bas, "(declarations)");
    AddProc(bas, "Main");
    AddProc(frm, "(declarations)");
    AddProc(frm, "Form_Load");
    AddProc(lib, "GetTickCount");
    // Has to follow the last AddProc, since the rows are built from the procedures present at this
    // moment.
    ShowGrid();
    // Only the number is set; none of the window's analysis notifications are called. A test that
    // depends on those calls them itself.
    ctx.status.AnalysisState = state;
  }

  QPoint RowCentre(QListView* list, int row) {
    return qm::test::RowRect(list, row).center();
  }
  // The events go to the viewport, because that is the child widget through which a Qt item view
  // receives its mouse input. Tests that click show the window first so that the rows are laid
  // out.
  void Click(QListView* list, int row, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, RowCentre(list, row));
  }
  // As a person does it: a click, then the double click.
  void DoubleClick(QListView* list, int row) {
    Click(list, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, row));
  }
  // Gives the table index stored with the selected row, not the row number, and 0 when nothing is
  // selected. With FORM1.FRM selected in row 1 the result is 2.
  int SelectedData(QListView* list) { return qm::test::SelectedData(list); }
  // Opens a top menu's states as if the user opened it.
  void Open(const char* menu) { emit Find<QMenu>(menu)->aboutToShow(); }
};

}  // namespace

// Private slots are the test functions, and a slot ending in _data supplies the rows for the one
// it is named after. The guard is the only state the tests share; windows and services are built
// anew in each.
class MainWindowCommandsTest : public QObject {
  Q_OBJECT

  // A message box nobody queued an answer for would wait for a person: close it and
  // fail the test instead.
  qm::test::ModalGuard modalGuard_;

 private slots:
  // Qt Test calls this before each test function and before each row of a data-driven one, so the
  // guard starts afresh for every row.
  void init() { modalGuard_.Start(500); }
  void cleanup() {
    // The guard is stopped before its result is checked, because a failing QVERIFY2 returns from
    // the function at once. Qt Test runs cleanup after a failed test too, so no guard is left
    // running into the next one.
    QString unexpected = modalGuard_.Stop();
    QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected dialog: " + unexpected));
  }

  // Within each menu an access key reaches one item.
  void accessKeysAreUniquePerMenu() {
    DesktopRun run;
    // The search is recursive, so submenus are checked too. Each menu starts with an empty key
    // list: the same letter may serve in two menus, but not twice in one.
    for (QMenu* menu : run.window->findChildren<QMenu*>()) {
      QStringList keys;
      for (QAction* item : menu->actions()) {
        if (item->isSeparator()) continue;
        // For "File c&all tree" this gives "alt+a". A caption without an ampersand, such as "RTF
        // editor is MS Word", gives an empty sequence and is skipped below. Visibility is not
        // looked at, so hidden items must have distinct keys as well.
        const QString key = QKeySequence::mnemonic(item->text()).toString().toLower();
        if (key.isEmpty()) continue;
        QVERIFY2(!keys.contains(key), qPrintable(menu->objectName() + ": " + item->text()));
        keys << key;
      }
    }
  }

  // Every menu item by its name, caption and shortcut; hidden items stay hidden.
  void menuItemsCaptionsAndShortcuts() {
    DesktopRun run;
    // Captions are compared exactly, with ampersand and dots, so moving an access key has to be
    // matched here. Object names are the handle by which the other tests find the same items.
    const QList<QPair<const char*, const char*>> items = {
        {"mFile", "&File"}, {"mFileOpen", "&Open project..."}, {"mFileSaveAnalysis", "&Save analysis"},
        {"mFileConstants", "&Generate constants module..."}, {"mProjectARJ", "&Archive project files..."},
        {"mFileExit", "E&xit"}, {"mView", "&View"}, {"mProjectFind", "&Find procedure..."},
        {"mViewFile", "File &details"}, {"mViewProcedure", "&Procedure details"},
        {"mViewIdents", "&Variable and constant list"}, {"mViewComplexity", "&Cyclomatic complexities..."},
        {"mViewLoops", "&Nested loops..."}, {"mViewFileTree", "File c&all tree"},
        {"mViewCallTree", "Procedure call &tree"}, {"mViewProcTree0", "&All procedures"},
        {"mViewProcTree1", "Selected &file only"}, {"mViewProcTree2", "Selected &procedure only"},
        {"mProjectHypertext", "&Hypertext"}, {"mReport", "&Report"}, {"mReportFile", "&File details"},
        {"mReportProcedure", "&Procedure details"}, {"mReportFileTree", "File &call tree"},
        {"mReportProcTree", "Procedure call &tree"}, {"mProjectTreeType0", "&All procedures"},
        {"mProjectTreeType1", "Selected &file only"}, {"mProjectTreeType2", "Selected &procedure only"},
        {"mProjectListFiles", "List fil&es..."}, {"mProjectListProcedures", "List pr&ocedures..."},
        {"mProjectListVars", "List &variables and constants..."}, {"mReportLocalDef", "List &local definitions"},
        {"mNeedlessGlobals", "&Needless globals report"}, {"mReportDLLs", "&DLL report"},
        {"mProjectProblems", "Problem &report"}, {"mReportProject", "Project &summary"},
        {"mOptions", "&Options"}, {"mOptionsDblClick0", "Show &report on double click"},
        {"mOptionsDblClick1", "Show detail &window on double click"}, {"mOutput", "Report &to"},
        {"mOutputSwitch0", "&Display"}, {"mOutputSwitch1", "&Printer"}, {"mOutputSwitch2", "&File..."},
        {"mOutputSwitch3", "&Editor..."}, {"mOutputSwitch4", "De&bug window"},
        {"mPrinterSetup", "&Printer setup..."}, {"mOptionsPrinterFont", "Printer &font..."},
        {"mEnhancedDisplay", "&Enhanced display output"}, {"mGray", "&Dull gray windows"},
        {"mOutputUseWord", "RTF editor is MS Word"}, {"mOptionsHypertext", "&Hypertext options..."},
        {"mOptionsCodePage", "&Code page..."},
        {"mHelp", "He&lp"}, {"mHelpContents", "&Contents"}, {"mHelpAbout", "&About Quillmap..."}};
    for (const auto& [name, caption] : items) {
      QAction* item = run.Item(name);
      QVERIFY2(item, name);
      QCOMPARE(item->text(), QString(caption));
    }
    QCOMPARE(run.Item("mProjectFind")->shortcut(), QKeySequence("Ctrl+F"));
    QCOMPARE(run.Item("mHelpContents")->shortcut(), QKeySequence("F1"));
    QCOMPARE(run.Item("mOutput")->property("HelpContextID").toInt(), 80);
    QVERIFY(run.Item("mOutputSwitch0")->isChecked());
    QVERIFY(run.Item("mEnhancedDisplay")->isChecked());  // no setting: on
    // Without a stored choice a double click opens the detail window; optionsReadAtStartUp checks
    // that values out of range end up here too.
    QVERIFY(run.Item("mOptionsDblClick1")->isChecked());
  }

  void projectMenusHiddenUntilAProjectIsOpened() {
    DesktopRun run;
    // These must stay hidden even once the View and Report menus appear, so they are checked after
    // a project has been opened.
    const char* const alwaysHidden[] = {"mFileSaveAnalysis", "mReportFileTree", "mReportLocalDef",
                                        "mOutputSwitch4"};
    QVERIFY(!run.Item("mView")->isVisible());
    QVERIFY(!run.Item("mReport")->isVisible());
    // Opens a real sample from the source tree. The window is the context's view, so the opening
    // itself has to reveal the menus; the test calls nothing on the window.
    QVERIFY(qm::OpenProject(run.ctx, run.Dos("examples/vb4/INVENTRY.VBP")));
    QVERIFY(run.Item("mView")->isVisible());
    QVERIFY(run.Item("mReport")->isVisible());
    for (const char* name : alwaysHidden) QVERIFY2(!run.Item(name)->isVisible(), name);

    // A project that cannot be read leaves them shown.
    run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);
    // The failed opening shows a message box, which takes the answer queued just before. The
    // earlier project's menus must survive the failure.
    QVERIFY(!qm::OpenProject(run.ctx, run.Dos("examples/vb4/NOSUCH.VBP")));
    QVERIFY(run.Item("mView")->isVisible());
  }

  void menuStatesFollowTheAnalysis_data() {
    // The state is cumulative: 0 allows only the items in always, 1 adds those in phase1 and 2
    // adds those in complete. Each row also lists what must still be disabled, so an item enabled
    // too early fails as surely as one enabled too late.
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    // (Hidden items count as disabled whatever their state.)
    const QStringList phase1 = {"mViewFile", "mViewProcedure", "mViewIdents",
                                "mReportProcedure", "mProjectListVars", "mProjectProblems", "mReportDLLs"};
    // These wait for state 2. At state 1, with the first phase finished, they must still be
    // disabled although the phase1 items are already usable.
    const QStringList complete = {"mFileConstants", "mViewCallTree", "mViewFileTree", "mViewComplexity",
                                  "mViewLoops", "mReportProcTree", "mNeedlessGlobals"};
    const QStringList always = {"mReportFile", "mProjectListFiles", "mReportProject"};
    QTest::newRow("phase 1 not finished") << 0 << always << phase1 + complete;
    QTest::newRow("phase 1 finished") << 1 << always + phase1 << complete;
    QTest::newRow("complete") << 2 << always + phase1 + complete << QStringList();
  }
  void menuStatesFollowTheAnalysis() {
    QFETCH(int, state);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    DesktopRun run;
    run.ctx.status.AnalysisState = state;
    // The state was written straight into the context, so the window has had no notice of it.
    // Announcing each menu as about to show makes it work out its items anew; all three are opened
    // because the lists mix items of each.
    for (const char* menu : {"mFile", "mView", "mReport"}) run.Open(menu);
    for (const QString& name : enabled) QVERIFY2(run.Item(qPrintable(name))->isEnabled(), qPrintable(name));
    for (const QString& name : disabled) QVERIFY2(!run.Item(qPrintable(name))->isEnabled(), qPrintable(name));
  }

  void findAndHypertextItemsFollowTheWindow() {
    DesktopRun run;
    // A complete state alone is not enough: with no rows in the Grid there is nothing to find or
    // to show as hypertext.
    run.ctx.status.AnalysisState = 2;
    run.Open("mView");
    QVERIFY(!run.Item("mProjectFind")->isEnabled());  // empty Grid
    QVERIFY(!run.Item("mProjectHypertext")->isEnabled());
    run.SmallProject(2);
    run.window->PhaseTwoStarted();
    // The menu is opened a second time because its items were last worked out while the Grid was
    // empty.
    run.Open("mView");
    QVERIFY(run.Item("mProjectFind")->isEnabled());
    QVERIFY(run.Item("mProjectHypertext")->isEnabled());
  }

  // Listing procedures waits for phase 2, even when the Report menu is opened meanwhile.
  void listProceduresWaitsForPhaseTwo() {
    DesktopRun run;
    auto* item = run.Item("mProjectListProcedures");
    // From here the window's notifications are called by hand in the order of an analysis:
    // started, phase one finished, phase two started, ended. Opening the Report menu in between
    // must not enable the item early.
    run.window->AnalysisStarted();
    run.Open("mReport");
    QVERIFY(!item->isEnabled());
    run.window->PhaseOneFinished();
    QVERIFY(!item->isEnabled());
    // The menu is not opened again after this call, so the notification itself has to enable the
    // item.
    run.window->PhaseTwoStarted();
    QVERIFY(item->isEnabled());
    run.window->AnalysisEnded(true);
    QVERIFY(item->isEnabled());
  }

  void listsFollowEachOther() {
    DesktopRun run;
    run.window->show();
    run.SmallProject(0);
    QListView* files = run.FileList();
    QListView* grid = run.Grid();

    run.Click(files, 1);  // before phase 1 ends the Grid stays
    // 0 means that no Grid row is selected: at state 0 a click on a file does not reach the Grid.
    QCOMPARE(run.SelectedData(grid), 0);

    run.ctx.status.AnalysisState = 1;
    run.Click(files, 1);  // FORM1.FRM: its declarations
    // Row 1 is file 2, whose DeclProc is 3, so the Grid goes to procedure 3.
    QCOMPARE(run.SelectedData(grid), 3);
    run.Click(grid, 1);  // Main: its file MAIN.BAS
    QCOMPARE(run.SelectedData(files), 1);
    run.Click(files, 0);  // the Grid row already belongs to MAIN.BAS
    // The answer is 2, not the declarations 1: Main is already selected and belongs to MAIN.BAS.
    // Jumping to the declarations each time would lose the procedure the user had chosen.
    QCOMPARE(run.SelectedData(grid), 2);
    run.Click(files, 2);  // the library: its first procedure
    // USER has no declarations section, its DeclProc being 0, so the choice falls on its first
    // procedure, GetTickCount.
    QCOMPARE(run.SelectedData(grid), 5);
    run.Click(files, 3);  // FORM1.FRX has no rows: the Grid stays
    QCOMPARE(run.SelectedData(grid), 5);
    // The file selection moves on to FORM1.FRX while the Grid still shows a procedure of USER. The
    // two lists may differ when a file has no procedures.
    QCOMPARE(run.SelectedData(files), 4);
  }

  // file name, basic, library, binary, analysis state, report on double click ->
  // the hook run, or the message shown.
  void fileInformation_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("basic");
    QTest::addColumn<bool>("library");
    QTest::addColumn<bool>("binary");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("asReport");
    QTest::addColumn<QString>("hook");
    QTest::addColumn<QString>("message");
    const QString none = "Sorry, no information available on this file!";
    QTest::newRow("basic file, window") << "C:\\P\\A.BAS" << true << false << false << 1 << false << "FileDetailsWindow" << "";
    QTest::newRow("basic file, report") << "C:\\P\\A.BAS" << true << false << false << 1 << true << "FileDetailsReport" << "";
    QTest::newRow("library") << "USER" << false << true << false << 2 << false << "FileDetailsWindow" << "";
    // Counts as Basic and still gives the message: the binary flag outweighs the Basic one.
    QTest::newRow("binary form") << "C:\\P\\B.FRM" << true << false << true << 2 << false << ""
                                 << "Please switch to Visual Basic, save this file in text format and try again.";
    // FORM1.FRX-like files are neither Basic nor library, so here the extension picks the hook.
    QTest::newRow("pictures") << "C:\\P\\B.FRX" << false << false << false << 2 << false << "FrxPictures" << "";
    QTest::newRow("res before analysis") << "C:\\P\\A.RES" << false << false << false << 0 << false << ""
                                         << "Sorry, no information available on resource files!";
    // Differs from the row before in three ways that must not matter: the lower-case extension,
    // the later state and the report option.
    QTest::newRow("res after analysis") << "C:\\P\\A.res" << false << false << false << 2 << true << ""
                                        << "Sorry, no information available on resource files!";
    QTest::newRow("vbx") << "C:\\W\\GRID.VBX" << false << false << false << 2 << false << ""
                         << "Sorry, no information available on VBX or OCX files!";
    QTest::newRow("ocx") << "C:\\W\\COMDLG32.OCX" << false << false << false << 0 << false << ""
                         << "Sorry, no information available on VBX or OCX files!";
    // A source extension whose record is not marked as Basic. Before the analysis the user is told
    // to wait; the next row shows that the same kind of file at state 2 gets the general message
    // instead.
    QTest::newRow("bas not analysed yet") << "C:\\P\\C.BAS" << false << false << false << 0 << false << ""
                                          << "This file has not been analyzed yet.";
    QTest::newRow("glb after analysis") << "C:\\P\\C.GLB" << false << false << false << 2 << false << "" << none;
    // The state is 0 here as well, but an extension that is not source gets the general message,
    // not the one about a pending analysis.
    QTest::newRow("other file") << "C:\\P\\README.DOC" << false << false << false << 0 << false << "" << none;
  }
  void fileInformation() {
    QFETCH(QString, name);
    QFETCH(bool, basic);
    QFETCH(bool, library);
    QFETCH(bool, binary);
    QFETCH(int, state);
    QFETCH(bool, asReport);
    QFETCH(QString, hook);
    QFETCH(QString, message);
    DesktopRun run;
    run.window->show();
    run.RecordCommands({"FileDetailsWindow", "FileDetailsReport", "FrxPictures"});
    run.AddFile(name.toStdString(), basic, library, binary);
    run.ctx.status.AnalysisState = state;
    // Triggered before the double click, as the option is looked at when the click arrives.
    if (asReport) run.Item("mOptionsDblClick0")->trigger();
    // Queued only for rows that expect a message. In a hook row nothing is queued, so an
    // unexpected box is left to the guard.
    if (!message.isEmpty()) run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);

    run.DoubleClick(run.FileList(), 0);
    QCOMPARE(run.ran, hook.isEmpty() ? QStringList() : QStringList{hook});
    // In hook rows both sides are empty, which proves that no box came up beside the hook.
    QCOMPARE(run.LastMessage(), message);
    if (!message.isEmpty()) QCOMPARE(run.dialogs.messages().back().icon, qm::MessageIcon::Information);
  }

  // The double-click option decides what Enter does, and is remembered.
  void enterChoosesReportOrWindow() {
    DesktopRun run;
    run.window->show();
    run.SmallProject(2);
    run.RecordCommands({"mViewProcedure", "mReportProcedure", "FileDetailsWindow", "FileDetailsReport"});
    QListView* grid = run.Grid();
    run.Click(grid, 1);
    // Return and the keypad's Enter are separate keys in Qt, so the test uses one here and the
    // other after the option has changed.
    QTest::keyClick(grid, Qt::Key_Return);
    run.Item("mOptionsDblClick0")->trigger();
    QVERIFY(!run.Item("mOptionsDblClick1")->isChecked());
    // The choice is stored as soon as the item is triggered, not when the window closes.
    QCOMPARE(run.Setting("Options", "DblClick"), std::string("0"));
    QTest::keyClick(grid, Qt::Key_Enter);
    run.Click(run.FileList(), 0);
    QTest::keyClick(run.FileList(), Qt::Key_Return);
    // One entry for each key press: the procedure window under the default option, then the
    // procedure report and the file report after the switch.
    QCOMPARE(run.ran, (QStringList{"mViewProcedure", "mReportProcedure", "FileDetailsReport"}));

    // The menu items and buttons ask for their own form whatever the option.
    run.ran.clear();
    // The option still asks for reports at this point, yet the View items must run the window
    // hooks.
    run.Item("mViewProcedure")->trigger();
    run.Item("mViewFile")->trigger();
    QTest::mouseClick(run.Find("ShowFileDet"), Qt::LeftButton);  // disabled: nothing
    QCOMPARE(run.ran, (QStringList{"mViewProcedure", "FileDetailsWindow"}));
  }

  void modifierClicksAndCtrlH() {
    DesktopRun run;
    run.window->show();
    run.SmallProject(2);
    run.RecordCommands({"mProjectHypertext", "mProjectTreeType1", "mProjectTreeType2"});
    QListView* files = run.FileList();
    QListView* grid = run.Grid();

    run.Click(grid, 3, Qt::ControlModifier);  // Form_Load
    QCOMPARE(run.SelectedData(grid), 4);  // selected, not toggled off
    // A second Ctrl+click on the same row would normally deselect it in a Qt list that toggles;
    // here the row has to stay selected and the hook has to run again.
    run.Click(grid, 3, Qt::ControlModifier);
    QCOMPARE(run.SelectedData(grid), 4);
    run.Click(files, 0, Qt::AltModifier);
    QCOMPARE(run.SelectedData(files), 1);
    run.Click(grid, 1, Qt::AltModifier);
    QCOMPARE(run.ran, (QStringList{"mProjectHypertext", "mProjectHypertext", "mProjectTreeType1",
                                   "mProjectTreeType2"}));

    // Ctrl+H: with no procedure selected the file's declarations are chosen first.
    run.ran.clear();
    grid->clearSelection();
    QTest::keyClick(files, Qt::Key_H, Qt::ControlModifier);
    // The Alt+click above left FileList on MAIN.BAS, whose declarations are procedure 1. Hypertext
    // needs a procedure, so the key selects this one before running the command.
    QCOMPARE(run.SelectedData(grid), 1);
    qm::test::SetCurrentRow(files, 3);  // FORM1.FRX is not Basic source
    QTest::keyClick(files, Qt::Key_H, Qt::ControlModifier);
    // One entry for two key presses: the first came from MAIN.BAS, and FORM1.FRX added none.
    QCOMPARE(run.ran, QStringList{"mProjectHypertext"});
  }

  void findProcedureSelectsIt() {
    DesktopRun run;
    run.window->show();
    run.SmallProject(2);
    // The finder returns the index of the procedure found, with 0 for cancelled; this works
    // because procedure indexes start at 1.
    run.window->SetProcedureFinder([] { return 4; });
    run.Item("mProjectFind")->trigger();
    QCOMPARE(run.SelectedData(run.Grid()), 4);
    // Procedure 4 belongs to FORM1.FRM, file 2, so the file list follows a found procedure just as
    // it follows a click in the Grid.
    QCOMPARE(run.SelectedData(run.FileList()), 2);
    QCOMPARE(run.window->SelectedProcedure(), 4);
    run.window->SetProcedureFinder([] { return 0; });  // cancelled
    run.Item("mProjectFind")->trigger();
    QCOMPARE(run.window->SelectedProcedure(), 4);
  }

  void notImplementedCommands() {
    DesktopRun run;
    run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);
    run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);
    // Each of the two triggers uses up one of the queued answers. The messages are then read by
    // position, so the order of these two lines matters.
    run.Item("mFileSaveAnalysis")->trigger();
    run.Item("mReportFileTree")->trigger();
    QCOMPARE(run.dialogs.messages().size(), size_t(2));
    QCOMPARE(run.dialogs.messages()[0].text, std::string("Sorry, I haven't had time to implement this feature yet!"));
    QCOMPARE(run.dialogs.messages()[0].icon, qm::MessageIcon::Critical);
    QCOMPARE(run.dialogs.messages()[1].text, std::string("Feature not implemented yet."));
    QCOMPARE(run.dialogs.messages()[1].icon, qm::MessageIcon::Exclamation);
    // A command whose work is not connected does nothing.
    run.Item("mReportProject")->trigger();
    QCOMPARE(run.dialogs.messages().size(), size_t(2));
  }

  // Minimising hides the other windows; restoring shows those that were visible.
  void otherWindowsFollowMinimiseAndRestore() {
    DesktopRun run;
    run.window->show();
    auto* hypertext = new QWidget(run.window.get(), Qt::Window);
    auto* tree = new QWidget(run.window.get(), Qt::Window);
    auto* hidden = new QWidget(run.window.get(), Qt::Window);
    // Added before it is shown, while tree joins the list only through show(). The list keeps the
    // order of joining, hence hypertext, hidden, tree, although tree was created before hidden.
    run.window->Windows().Add(hypertext);
    run.window->Windows().Add(hidden);
    hypertext->show();
    tree->show();  // a window over the main window joins the list when shown
    QCOMPARE(run.window->Windows().Windows(), (QList<QWidget*>{hypertext, hidden, tree}));

    run.window->setWindowState(Qt::WindowMinimized);
    QVERIFY(!hypertext->isVisible());
    QVERIFY(!tree->isVisible());
    // The list has to drop a window that is destroyed while it is remembered as visible; otherwise
    // the restore below would reach for a deleted widget.
    delete tree;  // closed while minimised
    run.window->setWindowState(Qt::WindowNoState);
    QVERIFY(hypertext->isVisible());
    // Was never shown, so the restore must not bring it up: it shows only what the minimising
    // itself had hidden.
    QVERIFY(!hidden->isVisible());
    QCOMPARE(run.window->Windows().Count(), 2);

    // A second restore (maximising) changes nothing.
    hypertext->hide();
    // The first restore has used up what was remembered at minimising. A window hidden since then
    // stays hidden when the state changes again.
    run.window->setWindowState(Qt::WindowMaximized);
    QVERIFY(!hypertext->isVisible());
  }

  void newProjectUnloadsTheProjectWindows() {
    DesktopRun run;
    // QPointer turns null when its widget is destroyed, which is how the test sees which windows
    // were really deleted.
    QPointer<QWidget> details = new QWidget(nullptr, Qt::Window);
    QPointer<QWidget> listOptions = new QWidget(nullptr, Qt::Window);
    run.window->Windows().Add(details);
    // The second argument marks the window as one that outlives a project; it is the only
    // difference between the two windows here.
    run.window->Windows().Add(listOptions, true);
    run.window->UnloadProjectWindows();
    // Deferred deletions normally wait for the event loop, which does not run here. Without this
    // call the details window would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(details.isNull());
    QVERIFY(!listOptions.isNull());
    // The window has no parent and was kept on purpose, so the test deletes it.
    delete listOptions;
  }

  void grayWindows() {
    const QColor yellow(255, 255, 224), gray(192, 192, 192);
    DesktopRun run;
    QWidget* panel = run.window->centralWidget();
    auto* identData = new QWidget(run.window.get(), Qt::Window);
    identData->setObjectName("IdentData");
    run.window->Windows().Add(identData);
    QCOMPARE(panel->palette().color(QPalette::Window), yellow);
    // This panel is gray from the start, while the central widget changes with the option.
    QCOMPARE(run.Find("W95Picture")->palette().color(QPalette::Window), gray);
    // Attached after the window is built, so the count of 2 at the end stands for the two triggers
    // alone.
    QSignalSpy changed(run.window.get(), &qm::MainWindow::grayWindowsChanged);

    run.Item("mGray")->trigger();
    QVERIFY(run.window->GrayWindows());
    QCOMPARE(panel->palette().color(QPalette::Window), gray);
    QCOMPARE(identData->palette().color(QPalette::Window), gray);
    QCOMPARE(run.Setting("Output", "Gray"), std::string("1"));
    run.Item("mGray")->trigger();
    QCOMPARE(panel->palette().color(QPalette::Window), yellow);
    QCOMPARE(identData->palette().color(QPalette::Window), yellow);
    QCOMPARE(run.Setting("Output", "Gray"), std::string("0"));
    QCOMPARE(changed.count(), 2);
  }

  // Gray, WinWord, DblClick and EnhancedDisplay as the window finds them at start-up.
  void optionsReadAtStartUp_data() {
    // The first four columns are the raw texts as stored in the settings, the last four what the
    // window must make of them.
    QTest::addColumn<QString>("gray");
    QTest::addColumn<QString>("winWord");
    QTest::addColumn<QString>("dblClick");
    QTest::addColumn<QString>("enhanced");
    QTest::addColumn<bool>("grayOn");
    QTest::addColumn<bool>("wordOn");
    QTest::addColumn<bool>("reportOnDblClick");
    QTest::addColumn<bool>("enhancedOn");
    QTest::newRow("all set") << "1" << "True" << "0" << "0" << true << true << true << false;
    // Words for false count whatever their case, and any text that reads as a non-zero number,
    // here -1, switches the enhanced display on.
    QTest::newRow("false words") << "FALSE" << "False" << "1" << "-1" << false << false << false << true;
    // A double-click choice of 2 falls back to the detail window. An empty EnhancedDisplay means
    // on, whereas the next row shows an empty WinWord meaning off: each option has its own
    // default.
    QTest::newRow("out of range, empty") << "yes" << "0" << "2" << "" << true << false << false << true;
    QTest::newRow("negative choice") << "0" << "" << "-1" << "false" << false << false << false << false;
  }
  void optionsReadAtStartUp() {
    QFETCH(QString, gray);
    QFETCH(QString, winWord);
    QFETCH(QString, dblClick);
    QFETCH(QString, enhanced);
    QFETCH(bool, grayOn);
    QFETCH(bool, wordOn);
    QFETCH(bool, reportOnDblClick);
    QFETCH(bool, enhancedOn);
    // Passed as prepare because the window reads these while it is being built. The function runs
    // inside the constructor, so capturing the fetched values by reference is fine.
    DesktopRun run([&](qm::IniFile& settings) {
      settings.Write("Output", "Gray", gray.toStdString());
      settings.Write("Output", "WinWord", winWord.toStdString());
      settings.Write("Options", "DblClick", dblClick.toStdString());
      settings.Write("Options", "EnhancedDisplay", enhanced.toStdString());
    });
    QCOMPARE(run.Item("mGray")->isChecked(), grayOn);
    QCOMPARE(run.Item("mOutputUseWord")->isChecked(), wordOn);
    QCOMPARE(run.window->ReportOnDoubleClick(), reportOnDblClick);
    QCOMPARE(run.Item("mOptionsDblClick1")->isChecked(), !reportOnDblClick);
    QCOMPARE(run.Item("mEnhancedDisplay")->isChecked(), enhancedOn);
    QCOMPARE(run.window->centralWidget()->palette().color(QPalette::Window),
             grayOn ? QColor(192, 192, 192) : QColor(255, 255, 224));
  }

  // Without the report writer's side connected the window remembers the toggles.
  void outputTogglesAreRemembered() {
    DesktopRun run;
    // The enhanced display starts on, so one trigger switches it off and stores 0. The Word option
    // starts off and is stored as a word, True, not as a number.
    run.Item("mEnhancedDisplay")->trigger();
    run.Item("mOutputUseWord")->trigger();
    QCOMPARE(run.Setting("Options", "EnhancedDisplay"), std::string("0"));
    QCOMPARE(run.Setting("Output", "WinWord"), std::string("True"));
  }

  // Connected to the report writer, the controls choose its target and follow it.
  void reportTargetDrivesTheWriter() {
    // With the enhanced display off, the Display button stands for kOutputDisplay; left on, the
    // same button would give kOutputEnhancedDisplay.
    DesktopRun run([](qm::IniFile& settings) { settings.Write("Options", "EnhancedDisplay", "0"); });
    run.window->show();
    // Declared after run, so it is destroyed first, while the window and context it was given
    // still exist.
    qm::DesktopOutput output(run.ctx, run.window.get());
    run.window->ConnectOutput(output.controller);
    output.controller.LoadSettings();
    qm::ReportWriter& writer = output.writer;
    QVERIFY(!run.Item("mEnhancedDisplay")->isChecked());

    QTest::mouseClick(run.Find("OutputType1"), Qt::LeftButton);
    QCOMPARE(writer.GetOutputType(), int(qm::kOutputPrinter));
    // The check marks in the menu are brought up to date when the menu opens, so it is opened
    // before each look at them.
    run.Open("mOptions");
    QVERIFY(run.Item("mOutputSwitch1")->isChecked());
    // The target is the printer at this moment. Choosing a display number also moves the target
    // back to the display, since a number makes sense only there.
    QTest::mouseClick(run.Find("DisplayNr3"), Qt::LeftButton);
    QCOMPARE(writer.DisplayNumber(), 3);
    QCOMPARE(writer.GetOutputType(), int(qm::kOutputDisplay));
    QVERIFY(run.Find<QRadioButton>("OutputType0")->isChecked());

    run.Item("mEnhancedDisplay")->trigger();
    QVERIFY(writer.EnhancedDisplayChecked());
    QVERIFY(run.Item("mEnhancedDisplay")->isChecked());
    // The target was already the display, so switching the option on changes the writer's output
    // type at once, without another click on a target.
    QCOMPARE(writer.GetOutputType(), int(qm::kOutputEnhancedDisplay));
    run.Open("mOptions");
    QVERIFY(run.Item("mOutputSwitch0")->isChecked());
    run.Item("mGray")->trigger();
    QVERIFY(writer.GrayWindows());
  }

  // The targets and the display numbers are two groups: one button of each is checked,
  // and the checked target is the one reports go to.
  void reportTargetButtonsAreTwoExclusiveGroups() {
    DesktopRun run([](qm::IniFile& settings) { settings.Write("Options", "EnhancedDisplay", "0"); });
    run.window->show();
    qm::DesktopOutput output(run.ctx, run.window.get());
    run.window->ConnectOutput(output.controller);
    output.controller.LoadSettings();
    // Collects the checked names in a fixed order, targets before display numbers. A correct state
    // therefore has exactly two names, one from each group.
    auto checked = [&run] {
      QStringList names;
      for (const char* name : {"OutputType0", "OutputType1", "OutputType2", "OutputType3",
                               "OutputType4", "DisplayNr1", "DisplayNr2", "DisplayNr3"})
        if (run.Find<QRadioButton>(name)->isChecked()) names << name;
      return names;
    };
    struct Step {
      const char* click;
      QStringList checked;
      int target;
    };
    // The steps build on each other, so their order matters. The fourth clicks the printer again
    // and must not uncheck it. The fifth picks number 2 while the printer is the target, which
    // moves the target to the display; the sixth returns to the printer and keeps number 2.
    const Step steps[] = {
        {"OutputType1", {"OutputType1", "DisplayNr1"}, qm::kOutputPrinter},
        {"OutputType0", {"OutputType0", "DisplayNr1"}, qm::kOutputDisplay},
        {"OutputType1", {"OutputType1", "DisplayNr1"}, qm::kOutputPrinter},
        {"OutputType1", {"OutputType1", "DisplayNr1"}, qm::kOutputPrinter},
        {"DisplayNr2", {"OutputType0", "DisplayNr2"}, qm::kOutputDisplay},
        {"OutputType1", {"OutputType1", "DisplayNr2"}, qm::kOutputPrinter},
        {"DisplayNr3", {"OutputType0", "DisplayNr3"}, qm::kOutputDisplay},
    };
    for (const Step& step : steps) {
      QTest::mouseClick(run.Find(step.click), Qt::LeftButton);
      QCOMPARE(checked(), step.checked);
      QCOMPARE(output.writer.GetOutputType(), step.target);
    }
  }

  void reportTargetControls() {
    DesktopRun run;
    run.window->show();
    run.RecordCommands({"OutputType0", "OutputType1", "OutputType2", "DisplayNr2"});
    auto* display = run.Find<QRadioButton>("OutputType0");
    QCOMPARE(run.Find<QWidget>("Frame1")->parentWidget(), run.Find("W95Picture"));
    QVERIFY(display->isChecked());
    // The window is shown in this test, so a false result means that the button itself is hidden.
    // debugWindowSwitches covers the start-up options that reveal the matching menu item.
    QVERIFY(!run.Find("OutputType4")->isVisible());

    // The menu item works through the radio button: the button becomes checked and the hook
    // recorded is that of OutputType1.
    run.Item("mOutputSwitch1")->trigger();  // Printer
    QVERIFY(run.Find<QRadioButton>("OutputType1")->isChecked());
    run.Item("mOutputSwitch2")->trigger();
    run.Item("mOutputSwitch2")->trigger();  // chosen again: asked again
    QTest::mouseClick(run.Find("DisplayNr2"), Qt::LeftButton);  // selects Display as well
    QVERIFY(display->isChecked());
    // The click on the number records DisplayNr2 first and then OutputType0, the hook of the
    // target it selects along with it.
    QCOMPARE(run.ran, (QStringList{"OutputType1", "OutputType2", "OutputType2", "DisplayNr2",
                                   "OutputType0"}));

    // The check marks follow the target; the enhanced display is item 0.
    run.Open("mOptions");
    QVERIFY(run.Item("mOutputSwitch0")->isChecked());
    // The Display button is still checked when the source starts to answer 3, so the marks below
    // prove that a connected source outweighs the buttons.
    run.window->SetReportTargetSource([] { return 3; });
    run.Open("mOptions");
    QVERIFY(run.Item("mOutputSwitch3")->isChecked());
    QVERIFY(!run.Item("mOutputSwitch0")->isChecked());
  }

  void debugWindowSwitches() {
    DesktopRun run;
    run.RecordCommands({"OutputType4"});
    qm::StartupOptions debugWin;
    debugWin.ShowDebugWindowOutput = true;
    // This option only makes the debug target available. No hook may run, because the target in
    // use does not change.
    run.window->ApplyStartupOptions(debugWin);
    QVERIFY(run.Item("mOutputSwitch4")->isVisible());
    QVERIFY(run.ran.isEmpty());

    DesktopRun use;
    use.RecordCommands({"OutputType4"});
    qm::StartupOptions useDebugWin;
    useDebugWin.UseDebugWindow = true;
    useDebugWin.NoShell32 = true;
    // The flag that shows the item is left unset here: using the debug window has to reveal it as
    // well as select it, which runs the hook once.
    use.window->ApplyStartupOptions(useDebugWin);
    QVERIFY(use.Item("mOutputSwitch4")->isVisible());
    QVERIFY(use.Find<QRadioButton>("OutputType4")->isChecked());
    QCOMPARE(use.ran, QStringList{"OutputType4"});
    QVERIFY(use.ctx.run.NoShell32);
    use.Open("mOptions");
    QVERIFY(use.Item("mOutputSwitch4")->isChecked());
  }

  void aboutWindow() {
    DesktopRun run;
    run.window->show();
    QString version;
    bool hadOk = false;
    // Set up before the trigger, because the About box is modal and the trigger returns only once
    // it is closed. The timer fires inside the dialog's own event loop, while the captured locals
    // are still alive.
    QTimer::singleShot(0, this, [&] {
      auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // Leaves any other dialog alone, so that it ends up with the guard and not with a click on
      // the wrong button.
      if (!about || about->objectName() != "About") return;
      for (QLabel* label : about->findChildren<QLabel*>())
        if (label->text().startsWith("Quillmap")) version = label->text();
      if (auto* ok = about->findChild<QPushButton*>("OK")) {
        hadOk = ok->text() == "OK";
        ok->click();
      }
    });
    run.Item("mHelpAbout")->trigger();
    QCOMPARE(version, QString("Quillmap 3.0.03 (16-bit)"));
    QVERIFY(hadOk);
  }

  void manualOpensInTheBrowser() {
    DesktopRun run;
    QList<QUrl> opened;
    // The opener returns an error text, and an empty one means success. Replacing it keeps the
    // test from starting a browser and captures the address instead.
    run.window->SetUrlOpener([&](const QUrl& url) {
      opened << url;
      return std::string();
    });
    run.Item("mHelpContents")->trigger();
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0].isLocalFile());
    QFile manual(opened[0].toLocalFile());
    QCOMPARE(QFileInfo(manual).fileName(), QString("manual.html"));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(manual.readAll());
    // The captions are given without their ampersands, as a reader of the manual sees them.
    // Renaming one of these commands means changing the manual too.
    for (const char* command : {"Open project...", "Find procedure...", "Problem report", "Dull gray windows",
                                "Hypertext options...", "About Quillmap..."})
      QVERIFY2(text.contains(command), command);

    // No browser: the user is told so.
    run.window->SetUrlOpener([](const QUrl&) { return std::string("no browser"); });
    run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);
    run.Item("mHelpContents")->trigger();
    QCOMPARE(run.dialogs.messages().size(), size_t(1));
    QCOMPARE(run.dialogs.messages()[0].icon, qm::MessageIcon::Exclamation);
  }

  // Closing remembers the placement, unloads the other windows, deletes the temporary
  // files and leaves other files alone.
  void exitCleansUp() {
    DesktopRun run;
    run.window->show();
    QPointer<QWidget> other = new QWidget(nullptr, Qt::Window);
    run.window->Windows().Add(other);
    other->show();
    // Never registered as temporary, so it shows that the clean-up goes by the list of names and
    // does not empty a folder.
    const QString kept = run.home.filePath("kept.txt");
    std::ofstream(kept.toStdString()) << "mine";
    std::string temp = qm::NewTempFileName(run.ctx, "~QM", "TXT");
    QVERIFY(!temp.empty());
    // The first name has not been written yet, but a second request must not return it. The second
    // name never becomes a file, so the exit also has to cope with a listed name that does not
    // exist.
    QCOMPARE(qm::NewTempFileName(run.ctx, "~QM", "TXT") == temp, false);
    std::string error;
    QVERIFY(run.fs.WriteFile(temp, "temporary", false, &error));
    // The name is a DOS-style path as the program sees it, and has to be translated before Qt can
    // look for the file. The check that it exists now gives meaning to its absence after the exit.
    auto tempHost = run.fs.ToHostPath(temp);
    QVERIFY(tempHost && QFile::exists(QString::fromStdString(*tempHost)));

    run.Item("mFileExit")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!run.window->isVisible());
    QVERIFY(other.isNull());
    QVERIFY(!QFile::exists(QString::fromStdString(*tempHost)));
    QVERIFY(QFile::exists(kept));
    QVERIFY(run.ctx.run.temporaryFiles.empty());
    // Closing hides the window without destroying the object, which run still owns, so its width
    // can be compared with the stored one.
    QCOMPARE(run.Setting("WindowPosition", "Quillmap.Width"), std::to_string(run.window->width()));
  }

  void reportTargetControlsAndHiddenControlsExist() {
    DesktopRun run;
    // Existence is all that is asked here, as several of these controls are not meant to be seen.
    for (const char* name :
         {"W95Picture", "Frame1", "OutputType0", "OutputType1", "OutputType2", "OutputType3",
          "OutputType4", "Picture1", "DisplayNr1", "DisplayNr2", "DisplayNr3", "HiddenList",
          "Icon_Project", "DDE", "ProjectIcon", "ProjectTitle"})
      QVERIFY2(run.Find(name), name);
    QCOMPARE(run.Find<QWidget>("Frame1")->property("title").toString(), QString("Report to:"));
    // The position in the list is the number in the button's name: entry 2, "F&ile...", belongs to
    // OutputType2.
    const QStringList captions = {"&Display:", "Printer", "F&ile...", "Editor...", "De&bug window"};
    for (int i = 0; i < 5; ++i)
      QCOMPARE(run.Find<QRadioButton>(qPrintable(QString("OutputType%1").arg(i)))->text(), captions[i]);
    QCOMPARE(run.Find<QRadioButton>("DisplayNr3")->text(), QString("&3"));
    QVERIFY(run.Find<QRadioButton>("DisplayNr1")->isChecked());
    // The window is not shown in this test, so isVisible would be false for every control.
    // isVisibleTo asks whether the list would appear if the window were shown.
    QVERIFY(!run.Find("HiddenList")->isVisibleTo(run.window.get()));
  }
};

// The test class with Q_OBJECT is defined in a .cpp, so the code moc generates for it is included
// below, after the class is complete.
QTEST_MAIN(MainWindowCommandsTest)
#include "main_window_commands_test.moc"
