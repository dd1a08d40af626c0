// The list-option dialogs and the Report menu over the bundled samples analysed in the
// main window: what each dialog's choices print in the display window, the choices
// kept across projects and while an analysis runs, and every report command.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "analysis/open_project.h"
#include "desktop/support/desktop_services.h"
#include "desktop/support/list_rows.h"
#include "app/desktop/lists/list_dialogs.h"
#include "app/desktop/main_window.h"
#include "app/desktop/output/desktop_output.h"
#include "app/desktop/output/msg_form.h"
#include "app/desktop/report_commands.h"
#include "app/startup_paths.h"
#include "desktop/support/list_rows.h"
#include "platform/host_file_system.h"
#include "platform/ini_file.h"
#include "platform/qt/qt_dialogs.h"

namespace {

const QString kSourceDir = QUILLMAP_SOURCE_DIR;
const char* const kVb3 = "examples/vb3/ORDERS.MAK";
const char* const kVb4 = "examples/vb4/INVENTRY.VBP";

// Runs a function at each pump of the analysis; lets a test look at the windows while
// it runs, or stop it.
class WatchingPump final : public qm::EventPump {
 public:
  std::function<void()> onPump;
  void ProcessEvents() override {
    if (onPump) onPump();
  }
};

// One program run as the desktop main builds it, reports going to the plain display
// window 1.
struct DesktopRun : qm::test::DesktopServices<qm::QtDialogs> {
  WatchingPump watching;
  std::unique_ptr<qm::MainWindow> window;
  std::unique_ptr<qm::DesktopOutput> output;
  std::shared_ptr<qm::ListDialogs> lists;
  int beeps = 0;

  DesktopRun() {
    ctx.svc.events = &watching;
    settings.Write("Options", "EnhancedDisplay", "0");
    window = std::make_unique<qm::MainWindow>(ctx);
    ctx.svc.view = window.get();
    dialogs.SetParent(window.get());
    output = std::make_unique<qm::DesktopOutput>(ctx, window.get());
    window->ConnectOutput(output->controller);
    output->controller.LoadSettings();
    output->writer.SetClock([] { return qm::DateTime{2026, 12, 22, 9, 30, 0}; });
    lists = qm::ConnectReportCommands(*window, ctx, *output, {[this] { ++beeps; }});
  }
  ~DesktopRun() {
    window->Windows().UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::string Dos(const QString& relative) { return SourceDos(relative); }
  bool Open(const char* project) { return qm::OpenProject(ctx, Dos(project)); }
  QAction* Item(const char* name) { return window->findChild<QAction*>(name); }
  QListView* List(const char* name) { return window->findChild<QListView*>(name); }

  // The text of display window 1, line by line; empty before any report.
  QStringList Report() {
    qm::MsgForm* form = output->controller.PlainWindow(1);
    return form->isVisible() ? form->TextBox()->toPlainText().split('\n') : QStringList();
  }
  // Empties the display window, so that the next report is seen to arrive.
  void ClearReport() { output->controller.PlainWindow(1)->TextBox()->clear(); }
};

// Sets the controls of the next modal dialog, then presses OK (or Cancel).
void AnswerDialog(const QString& name, std::function<void(QDialog*)> set, bool ok = true) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [=] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->stop();
    timer->deleteLater();
    if (dialog->objectName() != name) {
      dialog->reject();
      QFAIL(qPrintable("expected " + name + ", got " + dialog->objectName()));
    }
    if (set) set(dialog);
    dialog->findChild<QPushButton*>(ok ? "OK" : "Cancel")->click();
  });
  timer->start();
}

void Check(QDialog* dialog, const char* name, bool on) {
  auto* box = dialog->findChild<QAbstractButton*>(name);
  QVERIFY2(box, name);
  box->setChecked(on);
}

// The title of a report: what follows the project name on its title line; "" for none.
QString Title(const QStringList& report) {
  for (const QString& line : report)
    if (line.startsWith("Project: ")) return line.section('\t', 1);
  return "";
}

// The lines of a report between its title block and its footer.
QStringList Body(const QStringList& report) {
  QStringList body;
  for (const QString& line : report) {
    if (line.startsWith("Quillmap 3.0")) break;
    if (line.startsWith("Project: ") || line.startsWith("-----")) continue;
    body << line;
  }
  return body;
}

// Selects the row of a list whose text starts with start (after a tab for Grid rows).
bool SelectRow(QListView* list, const QString& start) {
  for (int r = 0; r < qm::test::RowCount(list); ++r) {
    QString text = qm::test::RowText(list, r);
    if (text.startsWith(start) || text.section('\t', 1).startsWith(start)) {
      qm::test::SetCurrentRow(list, r);
      return true;
    }
  }
  return false;
}

template <typename T = QAbstractButton>
T* Control(QDialog& dialog, const char* name) {
  return dialog.findChild<T*>(name);
}

}  // namespace

class ListDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Controls, captions and access keys of the three dialogs.
  void dialogControlsAndCaptions() {
    DesktopRun run;
    struct Expect {
      QDialog* dialog;
      QString caption;
      std::vector<std::pair<const char*, const char*>> controls;
    };
    const Expect expected[] = {
        {&run.lists->Files(), "List files",
         {{"SortBy0", "By &name"}, {"SortBy1", "By &type"}, {"Details", "&Details"}, {"OK", "OK"}, {"Cancel", "Cancel"}}},
        {&run.lists->Procedures(), "List procedures",
         {{"Alive", "List &used procedures"}, {"Dead", "List u&nused procedures"},
          {"CalledProcs", "C&alled procedures"}, {"CallingProcs", "&Calling procedures"},
          {"Comments", "&Declarations and comments"}, {"OK", "OK"}, {"Cancel", "Cancel"}}},
        {&run.lists->Idents(), "List Global Variables and Constants",
         {{"ListType0", "List only global declarations, sorted by name"},
          {"ListType1", "List global && module level declarations sorted by file"}, {"OK", "OK"}, {"Cancel", "Cancel"}}},
    };
    for (const Expect& e : expected) {
      QCOMPARE(e.dialog->windowTitle(), e.caption);
      QVERIFY(e.dialog->isModal());
      for (auto [name, caption] : e.controls) {
        auto* control = Control(*e.dialog, name);
        QVERIFY2(control, name);
        QCOMPARE(control->text(), QString(caption));
      }
    }
    auto* frame = run.lists->Procedures().findChild<QGroupBox*>();
    QCOMPARE(frame->title(), QString("Dead code:"));
    QCOMPARE(Control<QCheckBox>(run.lists->Procedures(), "Alive")->parentWidget(), frame);
    QCOMPARE(Control<QCheckBox>(run.lists->Procedures(), "Dead")->parentWidget(), frame);
    // By default every section of every procedure is listed.
    for (const char* name : {"Alive", "Dead", "CalledProcs", "CallingProcs", "Comments"})
      QVERIFY2(Control(run.lists->Procedures(), name)->isChecked(), name);
    QVERIFY(Control(run.lists->Files(), "SortBy0")->isChecked());
    QVERIFY(!Control(run.lists->Files(), "Details")->isChecked());
    QVERIFY(Control(run.lists->Idents(), "ListType0")->isChecked());
  }

  void fileListFollowsItsChoices() {
    DesktopRun run;
    QVERIFY(run.Open(kVb3));

    // By name: the full paths, sorted by name with extension.
    AnswerDialog("AskListFiles", [](QDialog* d) { Check(d, "SortBy0", true); });
    run.window->RunCommand(qm::Command::ListFiles);
    QCOMPARE(Title(run.Report()), QString("File list"));
    QStringList names;
    for (const QString& line : Body(run.Report()))
      if (!line.isEmpty()) names << line.section('\\', -1);
    QCOMPARE(names, QStringList({"CMDIALOG.VBX", "CUSTOMER.FRM", "GLOBAL.BAS", "KERNEL", "ORDERS.BAS",
                                 "ORDERS.FRM", "ORDERS.FRX", "USER"}));

    // By type: the files of one extension together, each group closed by an empty line.
    AnswerDialog("AskListFiles", [](QDialog* d) { Check(d, "SortBy1", true); });
    run.window->RunCommand(qm::Command::ListFiles);
    QStringList body = Body(run.Report());
    const QString dir = QString::fromStdString(run.Dos("examples/vb3")) + "\\";
    int bas = body.indexOf(dir + "ORDERS.BAS");
    QVERIFY(bas > 0);
    QCOMPARE(body.mid(bas, 3), QStringList({dir + "ORDERS.BAS", dir + "GLOBAL.BAS", ""}));
    int frm = body.indexOf(dir + "ORDERS.FRM");
    QCOMPARE(body.mid(frm, 3), QStringList({dir + "ORDERS.FRM", dir + "CUSTOMER.FRM", ""}));

    // With details: every file's section, with module declarations and controls.
    AnswerDialog("AskListFiles", [](QDialog* d) { Check(d, "Details", true); });
    run.window->RunCommand(qm::Command::ListFiles);
    body = Body(run.Report());
    QVERIFY(body.contains("Controls on Form frmCustomer"));
    QVERIFY(body.contains("Global Const VAT_RATE = .175"));
    QVERIFY(body.contains("frmCustomer\t"));  // the file's heading
  }

  void procedureListFollowsItsChoices() {
    DesktopRun run;
    QVERIFY(run.Open(kVb3));
    AnswerDialog("ListPrcs", [](QDialog* d) { Check(d, "Alive", false); Check(d, "Comments", false); });
    run.window->RunCommand(qm::Command::ListProcedures);
    QCOMPARE(Title(run.Report()), QString("Procedure list"));
    QStringList body = Body(run.Report());
    // Every file's heading, but only the unused procedure, as one line.
    for (const char* heading : {"frmOrders\t", "frmCustomer\t", "ORDERS.BAS\t", "GLOBAL.BAS\t", "kernel\t", "user\t"})
      QVERIFY2(body.contains(heading), heading);
    body.removeAll("");
    QCOMPARE(body.filter(QRegularExpression("^(Sub|Function) ")), QStringList({"Function ReadOldOrderFile"}));

    AnswerDialog("ListPrcs", [](QDialog* d) {
      Check(d, "Alive", true);
      Check(d, "Comments", true);
      Check(d, "CallingProcs", false);
    });
    run.window->RunCommand(qm::Command::ListProcedures);
    body = Body(run.Report());
    QVERIFY(body.contains("Sub ShowLines ()"));  // the header line from the source
    QVERIFY(body.contains("Calls:"));
    QVERIFY(!body.contains("Called by:"));
  }

  void variableListTypes_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("global by name") << "ListType0" << "Global variables and constants"
                                    << QStringList{"Global variables:\t", "IniFile As String\tGLOBAL.BAS",
                                                   "Global constants:\t", "VAT_RATE = .175\tGLOBAL.BAS"};
    QTest::newRow("module level by file") << "ListType1" << "Variables and constants"
                                          << QStringList{"FILE: ORDERS.BAS\t", "Private NextOrderNo As Long",
                                                         "FILE: GLOBAL.BAS\t", "Global Const VAT_RATE = .175"};
  }
  void variableListTypes() {
    QFETCH(QString, option);
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    DesktopRun run;
    QVERIFY(run.Open(kVb3));
    AnswerDialog("ListIdents", [option](QDialog* d) { Check(d, qPrintable(option), true); });
    run.window->RunCommand(qm::Command::ListVariables);
    QCOMPARE(Title(run.Report()), title);
    QStringList body = Body(run.Report());
    int at = -1;
    for (const QString& line : lines) {
      int found = body.indexOf(line, at + 1);
      QVERIFY2(found > at, qPrintable("missing or out of order: " + line));
      at = found;
    }
  }

  // Cancel prints nothing and leaves the choices made before.
  void cancelKeepsTheChoices() {
    DesktopRun run;
    QVERIFY(run.Open(kVb3));
    AnswerDialog("AskListFiles", [](QDialog* d) { Check(d, "SortBy1", true); Check(d, "Details", true); });
    run.window->RunCommand(qm::Command::ListFiles);
    run.ClearReport();
    AnswerDialog("AskListFiles", [](QDialog* d) { Check(d, "SortBy0", true); Check(d, "Details", false); }, false);
    run.window->RunCommand(qm::Command::ListFiles);
    QCOMPARE(run.Report(), QStringList({""}));
    QVERIFY(Control(run.lists->Files(), "SortBy1")->isChecked());
    QVERIFY(Control(run.lists->Files(), "Details")->isChecked());
    QVERIFY(run.lists->Files().Options().details);
  }

  void choicesSurviveANewProject() {
    DesktopRun run;
    QVERIFY(run.Open(kVb3));
    AnswerDialog("AskListFiles", [](QDialog* d) { Check(d, "SortBy1", true); Check(d, "Details", true); });
    run.window->RunCommand(qm::Command::ListFiles);
    AnswerDialog("ListPrcs", [](QDialog* d) { Check(d, "Dead", false); Check(d, "CalledProcs", false); });
    run.window->RunCommand(qm::Command::ListProcedures);
    AnswerDialog("ListIdents", [](QDialog* d) { Check(d, "ListType1", true); });
    run.window->RunCommand(qm::Command::ListVariables);
    QPointer<QDialog> files = &run.lists->Files();

    QVERIFY(run.Open(kVb4));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!files.isNull());
    QVERIFY(run.window->Windows().Windows().contains(files.data()));
    // Each dialog opens with the choices of the last project, and OK uses them.
    AnswerDialog("AskListFiles", {});
    run.window->RunCommand(qm::Command::ListFiles);
    QVERIFY(Body(run.Report()).contains("Controls on Form frmMain"));
    QVERIFY(Control(run.lists->Files(), "SortBy1")->isChecked());
    AnswerDialog("ListPrcs", {});
    run.window->RunCommand(qm::Command::ListProcedures);
    QVERIFY(!run.lists->Procedures().Options().dead);
    QVERIFY(!run.lists->Procedures().Options().calledProcs);
    QVERIFY(Body(run.Report()).filter("Calls:").isEmpty());
    AnswerDialog("ListIdents", {});
    run.window->RunCommand(qm::Command::ListVariables);
    QCOMPARE(Title(run.Report()), QString("Variables and constants"));
  }

  // While an analysis runs, the options that need it are neutral and hidden; a complete
  // analysis gives them back, a stopped one leaves them so until the next one completes.
  void analysisOptionsHiddenWhileAnalysing() {
    DesktopRun run;
    QVERIFY(run.Open(kVb3));
    AnswerDialog("AskListFiles", [](QDialog* d) { Check(d, "Details", true); });
    run.window->RunCommand(qm::Command::ListFiles);
    AnswerDialog("ListPrcs", [](QDialog* d) {
      Check(d, "Alive", false);
      Check(d, "CalledProcs", true);
      Check(d, "CallingProcs", false);
      Check(d, "Comments", false);
    });
    run.window->RunCommand(qm::Command::ListProcedures);

    QDialog& files = run.lists->Files();
    QDialog& procs = run.lists->Procedures();
    auto state = [&](QDialog& d, const char* name) {
      QAbstractButton* b = Control(d, name);
      return QString("%1%2").arg(b->isChecked() ? "on" : "off").arg(b->isVisibleTo(&d) ? "" : " hidden");
    };
    auto states = [&] {
      return QStringList{state(files, "Details"), state(procs, "Alive"), state(procs, "Dead"),
                         state(procs, "CalledProcs"), state(procs, "CallingProcs"), state(procs, "Comments")};
    };
    const QStringList chosen{"on", "off", "on", "on", "off", "off"};
    const QStringList neutral{"off hidden", "on hidden", "on hidden", "off hidden", "off hidden", "off"};

    QStringList during;
    run.watching.onPump = [&] {
      if (run.ctx.status.AnalysisRunning && during.isEmpty()) during = states();
    };
    QVERIFY(run.Open(kVb3));
    QCOMPARE(during, neutral);
    QCOMPARE(states(), chosen);
    QVERIFY(!run.lists->Procedures().findChild<QGroupBox*>()->isHidden());

    // Stopped: still neutral; the next complete analysis restores the user's choices,
    // not the neutral values.
    run.watching.onPump = [&] { run.ctx.status.StopRequested = true; };
    run.Open(kVb3);
    QVERIFY(!run.ctx.status.Processed_OK);
    QCOMPARE(states(), neutral);
    run.watching.onPump = {};
    QVERIFY(run.Open(kVb3));
    QCOMPARE(states(), chosen);
  }

  // Every command of the Report menu writes its report.
  void reportMenuCommands_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("dialog");    // answered with OK
    QTest::addColumn<QString>("selected");  // file row or procedure to select first
    QTest::addColumn<QString>("title");     // "" for reports without one
    QTest::addColumn<QString>("line");      // a line of the report
    QTest::newRow("summary") << "mReportProject" << "" << "" << "Project summary"
                             << "Project created in Visual Basic 3.0";
    QTest::newRow("problems") << "mProjectProblems" << "" << "" << "Problem report" << "";
    QTest::newRow("needless globals") << "mNeedlessGlobals" << "" << "" << "Needless globals" << "";
    QTest::newRow("dll") << "mReportDLLs" << "" << "" << "DLL report" << "";
    QTest::newRow("tree all") << "mProjectTreeType0" << "" << "" << "Call tree" << "";
    QTest::newRow("tree file") << "mProjectTreeType1" << "" << "orders.bas" << "Call tree" << "File: ORDERS.BAS";
    QTest::newRow("tree procedure") << "mProjectTreeType2" << "" << "ShowLines" << "Call tree"
                                    << "Procedure: ShowLines";
    QTest::newRow("list files") << "mProjectListFiles" << "AskListFiles" << "" << "File list" << "";
    QTest::newRow("list procedures") << "mProjectListProcedures" << "ListPrcs" << "" << "Procedure list" << "";
    QTest::newRow("list variables") << "mProjectListVars" << "ListIdents" << "" << "Global variables and constants"
                                    << "";
    QTest::newRow("local definitions") << "mReportLocalDef" << "" << "" << "" << "ORDERS.FRM";
    QTest::newRow("file details") << "mReportFile" << "" << "global.bas" << "" << "GLOBAL.BAS\t";
    QTest::newRow("procedure details") << "mReportProcedure" << "" << "ShowLines" << "" << "Sub ShowLines ()";
  }
  void reportMenuCommands() {
    QFETCH(QString, item);
    QFETCH(QString, dialog);
    QFETCH(QString, selected);
    QFETCH(QString, title);
    QFETCH(QString, line);
    DesktopRun run;
    QVERIFY(run.Open(kVb3));
    if (!selected.isEmpty())
      QVERIFY(selected.contains('.') ? SelectRow(run.List("FileList"), selected)
                                     : SelectRow(run.List("Grid"), selected));
    if (!dialog.isEmpty()) AnswerDialog(dialog, {});
    emit run.window->findChild<QMenu*>("mReport")->aboutToShow();
    // A hidden item (List local definitions) cannot be triggered; its hook still runs.
    QAction* action = run.Item(qPrintable(item));
    if (action->isVisible()) {
      QVERIFY(action->isEnabled());
      action->trigger();
    } else {
      QVERIFY(run.window->RunCommand(qm::Command::LocalDefinitions));
      QCOMPARE(QString(qm::CommandName(qm::Command::LocalDefinitions)), item);
    }
    QStringList report = run.Report();
    QVERIFY2(!report.isEmpty(), "no report");
    QCOMPARE(Title(report), title);
    if (!line.isEmpty()) QVERIFY2(report.contains(line), qPrintable(report.join('\n')));
    QCOMPARE(run.beeps, 0);
  }

  // A click with Alt on a list row writes the call tree of that file or procedure.
  void altClickWritesTheCallTree() {
    DesktopRun run;
    run.window->show();
    QVERIFY(run.Open(kVb3));
    for (auto [list, row, line] : {std::tuple{"FileList", "orders.bas", "File: ORDERS.BAS"},
                                   std::tuple{"Grid", "ShowLines", "Procedure: ShowLines"}}) {
      QListView* widget = run.List(list);
      QVERIFY(SelectRow(widget, row));
      QPoint at = widget->visualRect(widget->currentIndex()).center();
      widget->clearSelection();
      QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::AltModifier, at);
      QVERIFY2(run.Report().contains(line), line);
    }
  }

  // Without a selection the trees of one file or procedure beep; before the analysis has
  // ended they refuse with their message instead.
  void treeReportsWithoutSelection() {
    DesktopRun run;
    QVERIFY(run.Open(kVb3));
    run.List("FileList")->clearSelection();
    run.List("Grid")->clearSelection();
    run.window->RunCommand(qm::Command::ProcTreeReportFile);
    run.window->RunCommand(qm::Command::ProcTreeReportProcedure);
    QCOMPARE(run.beeps, 2);
    QVERIFY(run.Report().isEmpty());

    run.ctx.status.AnalysisState = 1;
    run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);
    run.window->RunCommand(qm::Command::ProcTreeReportFile);
    QCOMPARE(run.beeps, 2);
    QCOMPARE(QString::fromStdString(run.dialogs.messages().back().text),
             QString("The analysis has not ended yet... Please be patient!"));
    QVERIFY(run.Report().isEmpty());
  }
};

QTEST_MAIN(ListDialogsTest)
#include "list_dialogs_test.moc"
