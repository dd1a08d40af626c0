// The detail windows over the analysed sample project: their controls, the procedure
// details and its history, Find with wildcards, the variable and constant filters,
// the file details' control list and the selection dialog of identifier references.
#include <QtTest>

#include "desktop/support/desktop_services.h"
#include "desktop/support/modal_helpers.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "analysis/open_project.h"
#include "app/desktop/connect_details.h"
#include "app/desktop/main_window.h"
#include "app/startup_paths.h"
#include "platform/ansi_text.h"
#include "platform/host_file_system.h"
#include "platform/ini_file.h"
#include "platform/qt/qt_dialogs.h"
#include "views/details/detail_windows.h"
#include "views/details/file_data.h"
#include "views/details/find_dialog.h"
#include "views/details/ident_data.h"
#include "views/details/list_select.h"
#include "views/details/proc_data.h"
#include "views/details/proc_list_dialog.h"
#include "widgets/tab_stop_delegate.h"

namespace {

// One recorded request of the showHypertext hook. The members stand in the order in which the hook
// receives its arguments, so DetailsRun can fill one with {f, p, h}; reordering them would swap
// the indices without a compile error.
struct HypertextCall {
  int file, proc;
  std::string highlight;
};

// The desktop services, the main window, the sample analysed, and the detail windows
// with their hypertext requests recorded.
struct DetailsRun : qm::test::DesktopServices<qm::QtDialogs> {
  // Declared before details, and so destroyed after it: the detail windows are built with this
  // pointer.
  std::unique_ptr<qm::MainWindow> window;
  std::unique_ptr<qm::DetailWindows> details;
  std::vector<HypertextCall> hypertext;

  // Wires the services in a fixed order: the main window is registered as the view and as the
  // dialogs' parent before the project is opened, and the detail windows come last, over the
  // project already analysed. A project that cannot be opened leaves opened false and does not
  // stop the constructor.
  explicit DetailsRun(const char* project = "/examples/vb4/INVENTRY.VBP") {
    window = std::make_unique<qm::MainWindow>(ctx);
    ctx.svc.view = window.get();
    dialogs.SetParent(window.get());
    auto dos = fs.ToDosPath(QUILLMAP_SOURCE_DIR + std::string(project));
    opened = dos && qm::OpenProject(ctx, *dos);
    qm::DetailHooks hooks;
    // The lambda keeps this, so the run has to stay at one address for as long as the detail
    // windows can call the hook.
    hooks.showHypertext = [this](int f, int p, const std::string& h) { hypertext.push_back({f, p, h}); };
    details = std::make_unique<qm::DetailWindows>(ctx, window.get(), hooks);
  }
  // Members are destroyed in reverse order, which would take hypertext away before details.
  // Resetting details first keeps the vector alive for as long as the hook can still write to it.
  ~DetailsRun() { details.reset(); }
  // Default initialisers run before the constructor's body, so this one does not overwrite the
  // result stored there, although it stands below.
  bool opened = false;

  // Index of the first procedure with this name, or 0 when there is none. The tables count from 1,
  // so 0 is free to mean "not found". The stored names are trimmed of blanks before they are
  // compared.
  int Proc(std::string_view name) const {
    for (int p = 1; p <= ctx.ProcCount(); ++p)
      if (qm::TextEquals(qm::TrimBlanks(ctx.procs[p].Name), name)) return p;
    return 0;
  }
  // The backslash in front makes the whole file name match: "MAIN.FRM" does not find a path ending
  // in "\FRMMAIN.FRM". The comparison is case-sensitive, which is why the callers write the names
  // in capitals. Returns 0 when nothing matches.
  int File(std::string_view nameExt) const {
    for (int f = 1; f <= ctx.FileCount(); ++f)
      if (ctx.files[f].Name.ends_with("\\" + std::string(nameExt))) return f;
    return 0;
  }
  // Same rules as Proc, over the identifier table.
  int Ident(std::string_view name) const {
    for (int k = 1; k <= ctx.idents.Count(); ++k)
      if (qm::TextEquals(qm::TrimBlanks(ctx.idents[k].Name), name)) return k;
    return 0;
  }
};

// Looks through all levels below the window by object name. A null window and an unknown name both
// give null, so a caller that needs to tell them apart has to check the window first.
template <typename T = QWidget>
T* Child(QWidget* window, const char* name) {
  return window ? window->findChild<T*>(name) : nullptr;
}

// A missing label yields a text such as "<no ProcName>", so that a comparison fails with the
// label's name in its message instead of crashing on a null pointer.
QString Text(QWidget* window, const char* name) {
  QLabel* label = Child<QLabel>(window, name);
  return label ? label->text() : QString("<no %1>").arg(name);
}

// The texts in row order with their tabs left in, so a test can match whole rows or cut out single
// columns.
QStringList Items(QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

// The table indices the rows carry in their user role, in row order. A row without such a value
// reads as 0, which is not an index of any table here.
QList<int> Data(QListWidget* list) {
  QList<int> data;
  for (int i = 0; i < list->count(); ++i) data << list->item(i)->data(Qt::UserRole).toInt();
  return data;
}

using qm::test::WhenModal;

}  // namespace

// Qt Test runs each private slot as a test of its own. The tests build their own DetailsRun, so
// windows, history and analysis state do not carry over from one to the next.
class DetailsWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyWindowHasItsControls() {
    DetailsRun run;
    QVERIFY(run.opened);
    // The three windows are shown before the table below is built, because the table reads their
    // pointers once, when it is initialised.
    run.details->ShowProcedureDetails(run.Proc("LoadItems"));
    run.details->ShowFileDetails(run.File("FRMMAIN.FRM"));
    run.details->ShowIdentWindow();
    struct Expect { QWidget* window; QStringList names; } expected[] = {
        {run.details->procData(),
         {"FileNameLabel", "ProcName", "Label10", "Filename", "DeclarationLabel", "Declaration", "Label7",
          "CodeLines", "Label6", "Dead", "Label2", "Complexity", "Label1", "CalledByList", "Label12",
          "CallsList", "NameLabel", "TypeLabel", "FileLabel", "Label13", "HistoryList", "Back",
          "ShowHypertext", "Report", "Cancel", "UpdateIt", "mView"}},
        {run.details->fileData(),
         {"FileIcon", "FileNameLabel", "FormName", "FormNameLabel", "Filename", "Label10", "Version",
          "Label8", "Size", "Label7", "CodeLines", "Label1", "ProcList", "NameLabel", "TypeLabel",
          "LinesLabel", "ComplexityLabel", "DeadLabel", "Label2", "IdentList", "Label15", "iDeclLabel",
          "iDeadLabel", "CtrlLabel", "CtrlList", "Label9", "cClassLabel", "cEventsLabel", "Label19",
          "CallsList", "Label18", "CalledByList", "HyperTextButton", "ProcDetails", "Report", "Cancel",
          "UpdateIt", "CtrlImage", "Label17", "Label16", "Icon_Form", "Icon_MDIChild", "Icon_MDIParent",
          "Icon_Class", "Icon_Module", "mView"}},
        {run.details->identData(),
         {"ShowConstants", "ShowVariables", "ShowGlobal", "ShowModuleLevel", "ShowLive", "ShowDead",
          "SortBy(0)", "SortBy(1)", "IdentList", "ListCount", "Label15", "TypeLabel", "DataLabel",
          "FileLabel", "ShowDecl", "ShowCalledBy", "Report", "Cancel", "UpdateIt", "mView"}},
    };
    // The names are looked up as QObject because the lists mix widgets with menus such as mView. A
    // failure names both the window and the missing control.
    for (const Expect& e : expected) {
      QVERIFY(e.window);
      for (const QString& name : e.names)
        QVERIFY2(e.window->findChild<QObject*>(name), qPrintable(e.window->objectName() + ": " + name));
      QVERIFY(e.window->isVisible());
    }
    for (const char* action : {"mFindProcedure", "mViewHypertext", "mViewReport", "mViewRefresh", "mClose"})
      QVERIFY2(run.details->procData()->findChild<QAction*>(action), action);
    for (const char* action : {"mViewDecl", "mViewReferences", "mReport", "mClose"})
      QVERIFY2(run.details->identData()->findChild<QAction*>(action), action);
    // In a window title the ampersand is an ordinary character, while in the button text below it
    // marks the shortcut letter.
    QCOMPARE(run.details->identData()->windowTitle(), QString("Global & module-level variables and constants"));
    QCOMPARE(Child<QPushButton>(run.details->identData(), "ShowDecl")->text(), QString("Vie&w declaration"));
  }

  void procedureDetailsShowTheProcedure() {
    DetailsRun run;
    // LoadItems has code in the sample, so its line count, complexity and use are all shown as
    // values; the test for a DLL procedure covers the opposite case.
    int load = run.Proc("LoadItems");
    QVERIFY(load > 0);
    run.details->ShowProcedureDetails(load);
    QWidget* w = run.details->procData();
    QCOMPARE(w->windowTitle(), QString("Function: LoadItems"));
    QCOMPARE(Text(w, "ProcName"), QString("LoadItems"));
    // The label shows the host path with the spelling used on disk, not the DOS path in capitals
    // that the file table holds.
    QCOMPARE(Text(w, "Filename"), QString(QUILLMAP_SOURCE_DIR "/examples/vb4/Inventory.bas"));
    QVERIFY2(Text(w, "Declaration").startsWith("Public Function LoadItems(ByVal FileName As String)"),
             qPrintable(Text(w, "Declaration")));
    // The expected numbers come from the analysed tables and not from constants, so this checks
    // that the window passes them on, not that the analysis counted correctly.
    QCOMPARE(Text(w, "CodeLines"), QString::number(run.ctx.procs[load].LineCount));
    QCOMPARE(Text(w, "Complexity"), QString::number(run.ctx.procs[load].Complexity));
    QCOMPARE(Text(w, "Dead"), QString(run.ctx.procs[load].IsLive ? "No" : "Yes"));
    auto* calledBy = Child<QListWidget>(w, "CalledByList");
    QVERIFY(calledBy->isEnabled());
    // Checks the list from the other side: each caller shown must have LoadItems among its own
    // callees. The search starts at begin() + 1 because the callees are counted from 1 and slot 0
    // is not an entry.
    for (int i = 0; i < calledBy->count(); ++i) {
      int caller = calledBy->item(i)->data(Qt::UserRole).toInt();
      const auto& callees = run.ctx.procs[caller].Callees;
      QVERIFY(std::find(callees.begin() + 1, callees.end(), load) != callees.end());
    }

    // A click on the file name opens that file's details.
    QTest::mouseClick(Child<QLabel>(w, "Filename"), Qt::LeftButton);
    QVERIFY(run.details->fileData());
    // The index must be that of the file the procedure belongs to, so the click has to carry over
    // which procedure is on show.
    QCOMPARE(run.details->fileData()->CurrentFile(), run.ctx.procs[load].FileIndex);
  }

  void aDllProcedureHasNoCodeToAnalyse() {
    DetailsRun run;
    // The sample declares this function from a DLL, so there is an entry in the procedure table
    // but no body to count lines or calls in.
    int api = run.Proc("GetPrivateProfileString");
    QVERIFY(api > 0);
    run.details->ShowProcedureDetails(api);
    qm::ProcData* w = run.details->procData();
    QCOMPARE(w->windowTitle(), QString("DLL Function: GetPrivateProfileString"));
    QCOMPARE(Text(w, "CodeLines"), QString("N/A"));
    QCOMPARE(Text(w, "Complexity"), QString("N/A"));
    QVERIFY(Child<QLabel>(w, "DeclarationLabel")->isHidden());
    auto* calls = Child<QListWidget>(w, "CallsList");
    QVERIFY(!calls->isEnabled());
    // The list is disabled but not empty: its single row gives the reason.
    QCOMPARE(Items(calls), QStringList{"DLL procedures cannot be analyzed"});
    QMenu* menu = Child<QMenu>(w, "mView");
    // The menu is not really opened. Emitting the signal by hand runs what is connected to it, and
    // the action's state is read only after that.
    emit menu->aboutToShow();
    QVERIFY(!w->findChild<QAction*>("mViewHypertext")->isEnabled());
  }

  void historyIsNewestFirstAndBackLeavesItAlone() {
    DetailsRun run;
    int a = run.Proc("LoadItems"), b = run.Proc("SaveItems");
    // Three visits but two entries: showing B again while it is the newest entry adds nothing, so
    // A, B, B is kept as B, A.
    run.details->ShowProcedureDetails(a);
    run.details->ShowProcedureDetails(b);
    run.details->ShowProcedureDetails(b);
    qm::ProcData* w = run.details->procData();
    auto* history = Child<QListWidget>(w, "HistoryList");
    QCOMPARE(Data(history), (QList<int>{b, a}));

    // Back from B (nothing selected) shows A, and the history stays B, A.
    QTest::mouseClick(Child<QPushButton>(w, "Back"), Qt::LeftButton);
    QCOMPARE(w->CurrentProcedure(), a);
    QCOMPARE(Data(history), (QList<int>{b, a}));
    // The selected row marks the place Back has reached. Row 1 of two is the oldest entry, which
    // is why the second click below has nowhere to go.
    QCOMPARE(history->currentRow(), 1);
    // At the oldest entry Back does nothing.
    QTest::mouseClick(Child<QPushButton>(w, "Back"), Qt::LeftButton);
    QCOMPARE(w->CurrentProcedure(), a);

    // Enter in the history shows the entry as a new visit: A, B, A.
    history->setCurrentRow(0);
    // The key goes to the list itself, with row 0 (B) selected, while the window still shows A.
    QTest::keyClick(history, Qt::Key_Return);
    QCOMPARE(w->CurrentProcedure(), b);
    QCOMPARE(Data(history), (QList<int>{b, a}));  // B is the newest already
    // Only a repeat of the newest entry is dropped. A stands further down already, but the newest
    // is B, so A is put in front once more and the list grows to three.
    run.details->ShowProcedureDetails(a);
    QCOMPARE(Data(history), (QList<int>{a, b, a}));
  }

  void enterInTheCallersListOpensTheCaller() {
    DetailsRun run;
    // A procedure with a caller in the sample.
    int callee = 0;
    // Takes the first callee of the first procedure that calls anything. That callee is certain to
    // have at least one caller, without tying the test to a name in the sample. The loop ends as
    // soon as callee is set.
    for (int p = 1; p <= run.ctx.ProcCount() && !callee; ++p)
      if (run.ctx.procs[p].CalleeCount > 0) callee = run.ctx.procs[p].Callees[1];
    QVERIFY(callee > 0);
    run.details->ShowProcedureDetails(callee);
    auto* calledBy = Child<QListWidget>(run.details->procData(), "CalledByList");
    QVERIFY(calledBy->count() > 0);
    calledBy->setCurrentRow(0);
    // Read before the key press, since afterwards the window shows the caller and its lists belong
    // to that procedure.
    int caller = calledBy->item(0)->data(Qt::UserRole).toInt();
    QTest::keyClick(calledBy, Qt::Key_Return);
    QCOMPARE(run.details->procData()->CurrentProcedure(), caller);
  }

  // Each row gives the text typed, the entry to choose and the names expected in list order. A
  // pattern needs to match only the start of a name: in "[rw]?i" the list takes the W of
  // WriteSetting, the question mark its r, and the i follows; ReadSetting fails because its third
  // letter is a. In "*setting" the star stands for "Read" or "Write".
  void findWithWildcardsSelectsTheProcedure_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("prefix in any case") << "LOADITEMS" << "LoadItems" << QStringList{"LoadItems"};
    QTest::newRow("star inside") << "*setting" << "WriteSetting" << QStringList{"ReadSetting", "WriteSetting"};
    QTest::newRow("list and question mark") << "[rw]?i" << "WriteSetting"
                                            << QStringList{"WriteSetting", "WritePrivateProfileString"};
  }
  void findWithWildcardsSelectsTheProcedure() {
    QFETCH(QString, search);
    QFETCH(QString, chosen);
    QFETCH(QStringList, found);
    DetailsRun run;
    QStringList listed;
    // Set up before FindProcedure is called, because that call does not return until its dialog
    // has closed. The check macros return from the callback alone, so the names found are
    // collected in listed and compared afterwards.
    WhenModal([&](QWidget* modal) {
      QCOMPARE(modal->objectName(), QString("Find"));
      QCOMPARE(modal->windowTitle(), QString("Find Procedure"));
      auto* text = Child<QLineEdit>(modal, "Text");
      QTest::keyClicks(text, search);
      QVERIFY(Child<QPushButton>(modal, "bFind")->isDefault());
      QTest::keyClick(text, Qt::Key_Return);  // "&Find" is the default button
      auto* list = Child<QListWidget>(modal, "List");
      // A row holds several columns separated by tabs; only the first, the procedure's name, is
      // compared.
      for (const QString& item : Items(list)) listed << item.section('\t', 0, 0);
      // The search moves the default from bFind to ShowIt, so a second Enter would show the
      // selection instead of searching again.
      QVERIFY(Child<QPushButton>(modal, "ShowIt")->isDefault());
      // The tab after the name makes the match complete, so a longer name with the same beginning
      // is not chosen by mistake.
      for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(chosen + "\t")) list->setCurrentRow(i);
      QTest::mouseClick(Child<QPushButton>(modal, "ShowIt"), Qt::LeftButton);
    });
    int p = run.details->FindProcedure();
    QCOMPARE(listed, found);
    // The dialog's choice comes back as an index into the procedure table, the same one that
    // looking up the name gives.
    QCOMPARE(p, run.Proc(chosen.toStdString()));

    // Closing leaves the tag empty.
    WhenModal([](QWidget* modal) { QTest::mouseClick(Child<QPushButton>(modal, "Close"), Qt::LeftButton); });
    QCOMPARE(run.details->FindProcedure(), 0);
  }

  void identWindowFiltersInPairs() {
    DetailsRun run;
    run.details->ShowIdentWindow();
    qm::IdentData* w = run.details->identData();
    auto* list = Child<QListWidget>(w, "IdentList");
    auto* consts = Child<QCheckBox>(w, "ShowConstants");
    auto* vars = Child<QCheckBox>(w, "ShowVariables");
    // The number of rows with the boxes as they are when the window opens. The counter label must
    // agree with it.
    int all = list->count();
    QVERIFY(all > 0);
    QCOMPARE(Text(w, "ListCount"), QString("%1 listed").arg(all));
    QVERIFY(Data(list).contains(run.Ident("MAX_ITEMS")));

    // Both boxes of the pair start out checked, so this click unchecks constants: MAX_ITEMS must
    // go and the variable DataFile must stay.
    QTest::mouseClick(consts, Qt::LeftButton);
    QVERIFY(!Data(list).contains(run.Ident("MAX_ITEMS")));
    QVERIFY(Data(list).contains(run.Ident("DataFile")));
    // Unchecking the other box of the pair as well checks the first one again.
    QTest::mouseClick(vars, Qt::LeftButton);
    QVERIFY(consts->isChecked());
    QVERIFY(!vars->isChecked());
    QVERIFY(Data(list).contains(run.Ident("MAX_ITEMS")));
    QVERIFY(!Data(list).contains(run.Ident("DataFile")));

    // Before phase 2 has ended, use cannot be judged: both boxes checked and disabled.
    run.ctx.status.AnalysisState = qm::kPhase1Finished;
    w->Activated();
    for (const char* name : {"ShowLive", "ShowDead"}) {
      QVERIFY(Child<QCheckBox>(w, name)->isChecked());
      QVERIFY(!Child<QCheckBox>(w, name)->isEnabled());
    }
    // The list of references depends on the same phase, so its button is locked too.
    QVERIFY(!Child<QPushButton>(w, "ShowCalledBy")->isEnabled());
  }

  // "View references" on a constant nothing uses says so instead of an empty list.
  void unusedIdentHasNoReferencesToChoose() {
    DetailsRun run;
    run.details->ShowIdentWindow();
    qm::IdentData* w = run.details->identData();
    auto* list = Child<QListWidget>(w, "IdentList");
    const int k = run.Ident("MAX_ITEMS");
    // The row is clicked with the mouse, not selected by code. It is scrolled into view first,
    // because the rectangle of a row outside the visible part would put the click beyond the
    // viewport.
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->data(Qt::UserRole).toInt() == k) {
        list->scrollToItem(list->item(i));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
      }
    // Makes sure the click hit the intended row before the button acts on the current one.
    QCOMPARE(list->currentItem()->data(Qt::UserRole).toInt(), k);
    // The answer is queued before the button is clicked, because the message box appears during
    // the click.
    run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);
    qm::test::ModalGuard guard;
    guard.Start(20);
    QTest::mouseClick(Child<QPushButton>(w, "ShowCalledBy"), Qt::LeftButton);
    QCOMPARE(guard.Stop(), QString());
    QVERIFY(!run.dialogs.messages().empty());
    QCOMPARE(QString::fromStdString(run.dialogs.messages().back().text),
             QString("There are no references to MAX_ITEMS."));
  }

  void identReferencesListedForSelection() {
    DetailsRun run;
    int k = run.Ident("Items");
    QVERIFY(k > 0);
    QStringList listed;
    // Picks the first reference and confirms it. The rows are copied while the dialog is open and
    // checked after it has closed.
    WhenModal([&](QWidget* modal) {
      auto* list = Child<QListWidget>(modal, "List");
      listed = Items(list);
      list->setCurrentRow(0);
      QTest::mouseClick(Child<QPushButton>(modal, "OK"), Qt::LeftButton);
    });
    run.details->ShowIdentReferences(k);
    QVERIFY(!listed.isEmpty());
    // Each row states how the identifier is used there. Which use comes first depends on the
    // sample, so both kinds are accepted.
    QVERIFY2(listed.front().contains(" (Reference)") || listed.front().contains(" (Assignment)"),
             qPrintable(listed.front()));
    // One choice leads to exactly one request, with the identifier's name as the text to
    // highlight.
    QCOMPARE(run.hypertext.size(), size_t{1});
    QCOMPARE(run.hypertext.front().highlight, std::string("Items"));
    QCOMPARE(run.details->listSelect()->Tag(), QString("OK"));

    // Cancelled: nothing opens.
    WhenModal([](QWidget* modal) { QTest::mouseClick(Child<QPushButton>(modal, "Cancel"), Qt::LeftButton); });
    run.details->ShowIdentReferences(k);
    // The count is still 1 from the first half of the test, so the cancelled dialog has added no
    // request.
    QCOMPARE(run.hypertext.size(), size_t{1});
  }

  void fileDetailsListControlsOnceWithTheirEvents() {
    DetailsRun run;
    run.details->ShowFileDetails(run.File("FRMMAIN.FRM"));
    qm::FileData* w = run.details->fileData();
    QCOMPARE(w->windowTitle(), QString("Form: frmMain"));
    QStringList controls = Items(Child<QListWidget>(w, "CtrlList"));
    // The elements of a control array share one row, so txtField must match once, whatever its
    // indentation.
    QCOMPARE(controls.filter(QRegularExpression("^\\s*txtField")).size(), 1);
    // The last column of the expected row is borrowed from the list itself. This fixes the
    // indentation, the name with its (4) and the class, but leaves the events open. If no row
    // matches, value(0) gives an empty string and the check fails normally.
    QVERIFY2(controls.contains("    txtField(4)\tTextBox\t" + controls.filter("txtField(4)").value(0).section('\t', 2)),
             qPrintable(controls.join(" | ")));
    // The digit range leaves out 0, so the button must be listed with at least one event.
    QVERIFY2(!controls.filter(QRegularExpression("^cmdAdd\tCommandButton\t[1-9]")).isEmpty(),
             qPrintable(controls.join(" | ")));
    // Needs files: only after phase 2; the sample's form calls the module.
    QVERIFY(Items(Child<QListWidget>(w, "CallsList")).contains("Inventory.bas"));  // as on disk

    // A library has no code: the list of needed files says so.
    int library = 0;
    // Stops at the first library. A project without one leaves library at 0, and the check below
    // is skipped.
    for (int f = 1; f <= run.ctx.FileCount() && !library; ++f)
      if (run.ctx.files[f].IsLibrary) library = f;
    if (library) {
      run.details->ShowFileDetails(library);
      QCOMPARE(Items(Child<QListWidget>(w, "CallsList")), QStringList{"Can't analyze DLL"});
    }
  }

  // The form-like files of Visual Basic 5/6 have their own kind name and icon.
  void fileDetailsOfAUserControl() {
    // Uses another sample project, since the VB4 one has no user control.
    DetailsRun run("/examples/vb6/Kiln.vbp");
    QVERIFY(run.opened);
    run.details->ShowFileDetails(run.File("GAUGE.CTL"));
    qm::FileData* w = run.details->fileData();
    QCOMPARE(w->windowTitle(), QString("User Control: Gauge"));
    QCOMPARE(Text(w, "FileNameLabel"), QString("User Control:"));
    QCOMPARE(Text(w, "FormName"), QString("Gauge"));
    QCOMPARE(Text(w, "Version"), QString("5.0"));
    QVERIFY2(!Text(w, "CodeLines").contains("max"), qPrintable(Text(w, "CodeLines")));
    // The icons are compared by their pixels, against the hidden original that the window holds
    // for each kind of file. The comparison with the form's icon below makes sure that the first
    // match is not just two kinds sharing a picture.
    QImage icon = Child<QLabel>(w, "FileIcon")->pixmap().toImage();
    QCOMPARE(icon, Child<QLabel>(w, "Icon_UserControl")->pixmap().toImage());
    QVERIFY(icon != Child<QLabel>(w, "Icon_Form")->pixmap().toImage());
    QVERIFY(Items(Child<QListWidget>(w, "CtrlList")).filter(QRegularExpression("^\\s*lblValue\tLabel")).size() == 1);
  }

  // Each column of the procedure and control lists starts under its heading, also on
  // the form's declarations row and for the common dialog's long class name.
  void fileDetailsColumnsStayUnderTheirHeadings() {
    DetailsRun run;
    run.details->ShowFileDetails(run.File("FRMMAIN.FRM"));
    for (const char* name : {"ProcList", "CtrlList"}) {
      auto* list = Child<QListWidget>(run.details->fileData(), name);
      // The cast gives null when the list has some other delegate, and the check below then fails
      // with the list's name.
      auto* delegate = qobject_cast<qm::TabStopDelegate*>(list->itemDelegate());
      QVERIFY2(delegate && list->count() > 0, name);
      // Stops and text widths are both measured in the list's own font; with different metrics the
      // positions could not be compared.
      QFontMetrics metrics(list->font());
      QList<int> stops = delegate->StopsInPixels(metrics);
      for (int row = 0; row < list->count(); ++row) {
        // A row with two tabs has three segments. Their widths and the stops give the x position
        // at which each segment starts.
        QStringList segments = list->item(row)->text().split('\t');
        QList<int> widths;
        for (const QString& segment : segments) widths << metrics.horizontalAdvance(segment);
        QList<int> x = qm::TabbedSegmentPositions(widths, stops, 64);
        // Segment 0 starts at the left edge and has no stop, so segment 1 belongs at stops[0],
        // segment 2 at stops[1] and so on. A text too wide for its column would push the next one
        // off its stop. The loop ends with the segments or the stops, whichever run out first.
        for (int column = 1; column < segments.size() && column <= stops.size(); ++column)
          QVERIFY2(x[column] == stops[column - 1],
                   qPrintable(QString("%1 row %2 column %3: %4")
                                  .arg(name).arg(row).arg(column).arg(list->item(row)->text())));
      }
    }
  }

  // The main window's commands open the windows at its selection, and a new project
  // unloads them.
  void mainWindowCommandsOpenTheWindows() {
    DetailsRun run;
    // Without this connection the main window's commands would not reach the detail windows of
    // this run.
    qm::ConnectDetailWindows(*run.window, *run.details);
    int save = run.Proc("SaveItems");
    // The command takes no procedure of its own; it works on the selection, so that has to be made
    // first.
    run.window->SelectProcedure(save);
    QVERIFY(run.window->RunCommand(qm::Command::ProcedureDetails));
    QVERIFY(run.details->procData());
    QCOMPARE(run.details->procData()->CurrentProcedure(), save);
    QVERIFY(run.window->RunCommand(qm::Command::IdentWindow));
    QVERIFY(run.details->identData()->isVisible());
    run.window->UnloadProjectWindows();
    // Waits with the event loop running, since the windows may go only after the call has
    // returned. Both pointers must become null, not merely point to hidden windows.
    QTRY_VERIFY(!run.details->procData() && !run.details->identData());
  }

  void loopAndComplexityListsCountTheirProcedures() {
    DetailsRun run;
    qm::DetailWindows& d = *run.details;
    WhenModal([](QWidget* modal) {
      QCOMPARE(modal->windowTitle(), QString("Nested loops"));
      QCOMPARE(Text(modal, "ComplexLabel"), QString("&Procedures with at least 2 nested loops:"));
      auto* list = Child<QListWidget>(modal, "ComplexList");
      // The counter is compared with the rows of the same dialog, so the test does not depend on
      // how many loops the sample has.
      QCOMPARE(Text(modal, "Nr"), QString("%1 procedures").arg(list->count()));
      QTest::mouseClick(Child<QPushButton>(modal, "Close"), Qt::LeftButton);
    });
    d.ShowLoopList();
    // The dialog object is still there after it has been closed, so it can be asked for its help
    // context.
    QCOMPARE(d.procListDialog()->HelpContext(), 390);
  }
};

// Supplies main with an application object and runs the slots above. The test class is declared in
// a source file, so its generated meta-object code has to be included here, after the class.
QTEST_MAIN(DetailsWindowsTest)
#include "details_windows_test.moc"
