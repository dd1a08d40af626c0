// The main window over the real engine and host file system, on the bundled samples:
// its controls and their names, the caption, the file list after a project is read,
// the Stop button, the statistics labels and the File menu.
#include <QtTest>

#include "desktop/support/desktop_services.h"
#include "desktop/support/list_rows.h"
#include "desktop/support/modal_helpers.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <memory>
#include <sstream>

#include "analysis/open_project.h"
#include "app/desktop/default_icon.h"
#include "app/desktop/gauge.h"
#include "app/desktop/main_window.h"
#include "app/startup_paths.h"
#include "platform/host_file_system.h"
#include "platform/ini_file.h"
#include "platform/qt/qt_dialogs.h"
#include "widgets/window_placement.h"

namespace {

// The build has to define QUILLMAP_SOURCE_DIR. The constant serves for host paths; sample projects
// go through Dos() instead.
const QString kSourceDir = QUILLMAP_SOURCE_DIR;

// One program run: the services of the desktop program and its main window.
struct DesktopRun : qm::test::DesktopServices<qm::QtDialogs> {
  // Declared in the derived struct, so it is destroyed before the base's services. The window was
  // built on ctx and must not outlive it.
  std::unique_ptr<qm::MainWindow> window;

  // The base has already set up ctx and dialogs when this body runs. The window can only be
  // registered as the view, and as the parent of the dialogs, once it exists.
  DesktopRun() {
    window = std::make_unique<qm::MainWindow>(ctx);
    ctx.svc.view = window.get();
    dialogs.SetParent(window.get());
  }

  std::string Dos(const QString& relative) { return SourceDos(relative); }
  // findChild searches the whole tree below the window by object name and gives null when the name
  // or the type does not match. Actions and timers are not widgets, so a call for one must name
  // its type.
  template <typename T = QWidget>
  T* Find(const char* name) { return window->findChild<T*>(name); }
  QListView* FileList() { return Find<QListView>("FileList"); }
};

}  // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup and the _data tables. The
// tests build their own DesktopRun, so no window or project carries over from one to the next.
class MainWindowTest : public QObject {
  Q_OBJECT

  // A message box nobody queued an answer for would wait for a person: close it and
  // fail the test instead.
  qm::test::ModalGuard modalGuard_;

 private slots:
  // Qt Test calls this before each test function, and before each row of one that has a data
  // table, so the guard covers one run at a time.
  void init() { modalGuard_.Start(200); }
  // Runs even after a failed test. Stop() hands back a text for the dialog it met, and an empty
  // text means there was none.
  void cleanup() {
    QString unexpected = modalGuard_.Stop();
    QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected dialog: " + unexpected));
  }

  // Names are more than labels here: SetLabel, SetControlEnabled and the other tests reach
  // controls by them, so renaming one breaks its callers without a compile error.
  void everyControlHasItsName() {
    DesktopRun run;
    QCOMPARE(run.window->objectName(), QString("Quillmap"));
    for (const char* name :
         {"FileList", "Grid", "Label1", "Label2", "AllFiles", "lAllFiles", "BinaryFiles",
          "BinaryFilesLabel", "SourceFiles", "lSourceFiles", "SourceSize", "lSourceSize",
          "kbSourceSize", "SourceLines", "lblSource", "Procedures", "lProcedures", "VarsAndConsts",
          "lVarsAndConsts", "LocalVarsAndConsts", "lLocalVarsAndConsts", "iRefs", "lIFDeps",
          "ProjectTitle", "ProjectIcon", "PhaseNr", "Label12", "TimeLabel", "Label11", "Gauge",
          "StopButton", "ShowIdentDet", "ShowProcDet", "ShowFileDet", "ShowHypertext"})
      QVERIFY2(run.Find(name), name);
    QVERIFY(run.Find<QMenu>("mFile"));
    QVERIFY(run.Find<QAction>("mFileOpen"));
    QVERIFY(run.Find<QAction>("mFileExit"));
    QVERIFY(run.Find<QTimer>("Interrupt"));
  }

  // text() returns the raw string with its ampersands, so these rows also pin the shortcut keys.
  // On a button a single ampersand marks the key and a double one draws a plain ampersand: "Vars
  // && &consts" appears as "Vars & consts" with c as the key.
  void labelAndButtonCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1") << "Label1" << "Fil&es:";
    QTest::newRow("Label2") << "Label2" << "&Procedures:";
    QTest::newRow("Label12") << "Label12" << "Phase:";
    QTest::newRow("Label11") << "Label11" << "Time:";
    QTest::newRow("lAllFiles") << "lAllFiles" << "Files:";
    QTest::newRow("BinaryFilesLabel") << "BinaryFilesLabel" << "Binary files:";
    QTest::newRow("lSourceFiles") << "lSourceFiles" << "Source files:";
    QTest::newRow("lSourceSize") << "lSourceSize" << "Source size:";
    QTest::newRow("kbSourceSize") << "kbSourceSize" << "kB";
    QTest::newRow("lblSource") << "lblSource" << "Source lines:";
    QTest::newRow("lProcedures") << "lProcedures" << "Procedures:";
    QTest::newRow("lVarsAndConsts") << "lVarsAndConsts" << "Non-local vars & consts:";
    QTest::newRow("lLocalVarsAndConsts") << "lLocalVarsAndConsts" << "Local vars & consts:";
    QTest::newRow("lIFDeps") << "lIFDeps" << "Var & const references:";
    QTest::newRow("ShowIdentDet") << "ShowIdentDet" << "Vars && &consts";
    QTest::newRow("ShowProcDet") << "ShowProcDet" << "Procedure Details";
    QTest::newRow("ShowFileDet") << "ShowFileDet" << "File Details";
    QTest::newRow("ShowHypertext") << "ShowHypertext" << "&Hypertext";
    QTest::newRow("StopButton") << "StopButton" << "&Stop";
  }
  void labelAndButtonCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    DesktopRun run;
    QWidget* widget = run.Find(qPrintable(name));
    QVERIFY(widget);
    // Whatever is not a QLabel is read as a QPushButton, so a row for another kind of widget would
    // need a branch of its own.
    if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), text);
    else QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), text);
  }

  void windowFitsASmallScreen() {
    DesktopRun run;
    // The hint is the least size the layout accepts, so it can be checked without showing the
    // window. The failure message gives the measured size.
    QSize hint = run.window->minimumSizeHint();
    QVERIFY2(hint.width() <= 1024 && hint.height() <= 740,
             qPrintable(QString("%1 x %2").arg(hint.width()).arg(hint.height())));
    QCOMPARE(run.window->centralWidget()->palette().color(QPalette::Window), QColor(255, 255, 224));
  }

  // The placement is remembered under the window's name and fitted to the screen.
  void windowPlacementRoundTrip() {
    DesktopRun run;
    QSize screen = run.window->screen()->availableGeometry().size();
    // Fractions of the screen keep the placement valid on any display: 1920 x 1080 gives 960 x 540
    // at 240, 135. Later checks compare the two windows rather than these numbers, so an adjusted
    // size does not matter.
    run.window->resize(screen.width() / 2, screen.height() / 2);
    run.window->move(screen.width() / 8, screen.height() / 8);
    qm::SaveWindowPlacement(*run.window, run.settings);
    // The key is the window's object name followed by the field, which ties saved placements to
    // the name "Quillmap".
    QVERIFY(run.settings.Read("WindowPosition", "Quillmap.Width"));

    qm::MainWindow second(run.ctx);
    qm::RestoreWindowPlacement(second, run.settings);
    QCOMPARE(second.size(), run.window->size());
    QCOMPARE(second.pos(), run.window->pos());

    // A stored width no screen can hold, such as 5760 on a screen 1920 wide, must come back as
    // 1920. A window that wide fits only at the left edge, hence x = 0.
    run.settings.Write("WindowPosition", "Quillmap.Width", std::to_string(screen.width() * 3));
    qm::RestoreWindowPlacement(second, run.settings);
    QCOMPARE(second.width(), screen.width());
    QCOMPARE(second.x(), 0);
  }

  void captionBeforeAndAfterOpening() {
    DesktopRun run;
    QCOMPARE(run.window->windowTitle(), QString("Quillmap 3.0"));
    QVERIFY(qm::OpenProject(run.ctx, run.Dos("examples/vb4/INVENTRY.VBP")));
    QCOMPARE(run.window->windowTitle(), QString("Quillmap 3.0 - INVENTRY.VBP"));
  }

  // The .VBP lists the files in upper case; on disk they are mixed case, as the list
  // shows them.
  void fileListAfterOpeningTheSample() {
    DesktopRun run;
    QVERIFY(qm::OpenProject(run.ctx, run.Dos("examples/vb4/INVENTRY.VBP")));
    QListView* list = run.FileList();
    const QStringList names = {"frmMain.frm", "frmMain.frx", "Inventory.bas",
                               "Item.cls",    "frmAbout.frm", "COMDLG32.OCX"};
    // Only a lower bound, because rows for declared libraries follow the project's own files and
    // are not listed in names.
    QVERIFY(qm::test::RowCount(list) >= names.size());
    static const QRegularExpression date("^\\d{4}-\\d\\d-\\d\\d$");
    static const QRegularExpression size("^\\d+ kB$");
    for (int row = 0; row < qm::test::RowCount(list); ++row) {
      // Each row carries its file number, which counts from 1: row 0 holds 1. It is the same
      // number that AddFileRow and AppendFileRowText take.
      QCOMPARE(qm::test::RowData(list, row), row + 1);
      const QString text = qm::test::RowText(list, row);
      if (row >= names.size()) continue;  // libraries named by Declare statements
      // A row is one string with tabs between name, date, size and later marks. An unfound file
      // keeps its size column, only empty, so the split still gives at least three parts.
      QStringList columns = text.split('\t');
      QVERIFY2(columns.size() >= 3, qPrintable(text));
      QCOMPARE(columns[0], names[row]);
      if (names[row] == "COMDLG32.OCX") {
        QCOMPARE(columns[1], QString("Not found"));
        QCOMPARE(columns[2], QString());
      } else {
        QVERIFY2(date.match(columns[1]).hasMatch(), qPrintable(text));
        QVERIFY2(size.match(columns[2]).hasMatch(), qPrintable(text));
      }
    }
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(run.Find<QLabel>("AllFiles")->text(), QString::number(run.ctx.FileCount()));
    QCOMPARE(run.Find<QLabel>("ProjectTitle")->text(), QString("Inventory"));
    QCOMPARE(run.Find<qm::Gauge>("Gauge")->text(), QString("Ready!"));
    QCOMPARE(run.Find<QLabel>("PhaseNr")->text(), QString("2/2"));
  }

  // A second project replaces the first one's rows.
  void openingAnotherProjectReplacesTheRows() {
    DesktopRun run;
    QVERIFY(qm::OpenProject(run.ctx, run.Dos("examples/vb4/INVENTRY.VBP")));
    QVERIFY(qm::OpenProject(run.ctx, run.Dos("examples/vb3/ORDERS.MAK")));
    // section('\t', 0, 0) takes the first column, the name. If the new rows were merely appended,
    // row 0 would still read frmMain.frm.
    QCOMPARE(qm::test::RowText(run.FileList(), 0).section('\t', 0, 0), QString("Orders.frm"));
    QCOMPARE(qm::test::RowText(run.FileList(), 1).section('\t', 0, 0), QString("Orders.frx"));
    QCOMPARE(run.Find<QLabel>("ProjectTitle")->text(), QString("Order Entry"));
    QCOMPARE(run.window->windowTitle(), QString("Quillmap 3.0 - ORDERS.MAK"));
  }

  void missingProjectIsReported() {
    DesktopRun run;
    // The answer has to be queued before the call, because OpenProject asks and gets its reply
    // before it returns.
    run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);
    QVERIFY(!qm::OpenProject(run.ctx, run.Dos("examples/vb4/NOSUCH.VBP")));
    QCOMPARE(run.dialogs.messages().size(), size_t(1));
    QCOMPARE(qm::test::RowCount(run.FileList()), 0);
    // A failed open must leave the menu item usable, or the user could not try another project.
    QVERIFY(run.Find<QAction>("mFileOpen")->isEnabled());
  }

  void stopButtonDuringAnalysis() {
    DesktopRun run;
    // Child widgets count as invisible while their window is hidden, so without show() the checks
    // that the button is hidden would prove nothing.
    run.window->show();
    auto* stop = run.Find<QPushButton>("StopButton");
    QVERIFY(!stop->isVisible());

    // The test plays the engine's part by setting the flag and calling the window itself.
    // OpenProject returns only after the analysis, too late to see the state in between.
    run.ctx.status.AnalysisRunning = true;
    run.window->AnalysisStarted();
    QVERIFY(stop->isVisible());
    QVERIFY(!run.Find<QAction>("mFileOpen")->isEnabled());
    QVERIFY(run.Find<QTimer>("Interrupt")->isActive());
    // The click only records the request and hides the button. Open stays disabled and the timer
    // runs until AnalysisEnded puts them back.
    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(run.ctx.status.StopRequested);
    QVERIFY(!stop->isVisible());

    run.window->AnalysisEnded(false);
    QVERIFY(run.Find<QAction>("mFileOpen")->isEnabled());
    QVERIFY(!run.Find<QTimer>("Interrupt")->isActive());

    // After a whole analysis the button is gone again.
    QVERIFY(qm::OpenProject(run.ctx, run.Dos("examples/vb4/INVENTRY.VBP")));
    QVERIFY(!stop->isVisible());
  }

  void detailButtonsFollowThePhases() {
    DesktopRun run;
    for (const char* name : {"ShowIdentDet", "ShowProcDet", "ShowFileDet", "ShowHypertext"})
      QVERIFY2(!run.Find(name)->isEnabled(), name);
    // OpenProject returns when the analysis is over, so this sees the buttons before and after,
    // not the moment at which each is enabled.
    QVERIFY(qm::OpenProject(run.ctx, run.Dos("examples/vb4/INVENTRY.VBP")));
    for (const char* name : {"ShowIdentDet", "ShowProcDet", "ShowFileDet", "ShowHypertext"})
      QVERIFY2(run.Find(name)->isEnabled(), name);
  }

  // One row for each kind of label a statistic has. A click on any of them explains the statistic,
  // so the unit label "kB" is expected to bring up the text for "Source size:".
  void statisticsLabelsShowTheirHelp_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("helpStart");
    QTest::newRow("value label") << "SourceFiles" << "Source files:";
    QTest::newRow("caption label") << "lIFDeps" << "Var & const references:";
    QTest::newRow("unit label") << "kbSourceSize" << "Source size:";
  }
  void statisticsLabelsShowTheirHelp() {
    QFETCH(QString, label);
    QFETCH(QString, helpStart);
    DesktopRun run;
    run.window->show();
    auto* widget = run.Find<QLabel>(qPrintable(label));
    // The pointer is the picture held by Icon_Project.
    QCOMPARE(widget->cursor().pixmap().toImage(),
             run.Find<QLabel>("Icon_Project")->pixmap().toImage());
    // Queued first, since mouseClick runs the label's handler at once and the message is already
    // recorded when it returns.
    run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);
    QTest::mouseClick(widget, Qt::LeftButton);
    QCOMPARE(run.dialogs.messages().size(), size_t(1));
    QVERIFY(QString::fromStdString(run.dialogs.messages()[0].text).startsWith(helpStart));
    QCOMPARE(run.dialogs.messages()[0].icon, qm::MessageIcon::Information);
  }

  // A binary form cannot be analysed: its row says so and the count turns red, until
  // a project without binary files is opened.
  void binaryFilesTurnRed() {
    DesktopRun run;
    auto color = [&](const char* name) {
      return run.Find<QLabel>(name)->palette().color(QPalette::WindowText);
    };
    // Taken before any project is opened, so the test does not depend on the text colour of the
    // desktop theme.
    QColor normal = color("BinaryFiles");
    const QString dir = run.home.path();
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // the project is read. The project names them in upper case while the disk has lower case, so
    // finding them must ignore case.
    std::ofstream(QString(dir + "/BIN.MAK").toStdString(), std::ios::binary) << "BINFORM.FRM\r\nMODULE.BAS\r\n";
    // The explicit length 16 is needed because the bytes contain zeros: built from the literal
    // alone, the string would end after 3 bytes.
    std::ofstream(QString(dir + "/binform.frm").toStdString(), std::ios::binary)
        << std::string("\xFF\xCC\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 16)
        << "frmBin\r\n" << std::string(40, '\0');
    std::ofstream(QString(dir + "/module.bas").toStdString(), std::ios::binary) << "Sub Main ()\r\nEnd Sub\r\n";
    auto dos = run.fs.ToDosPath((dir + "/BIN.MAK").toStdString());
    QVERIFY(dos && qm::OpenProject(run.ctx, *dos));

    // section('\t', 3) takes everything from the fourth column on, which is the mark added after
    // name, date and size.
    QCOMPARE(qm::test::RowText(run.FileList(), 0).section('\t', 3), QString("Binary"));
    QCOMPARE(qm::test::RowText(run.FileList(), 1).section('\t', 3), QString("Text"));
    QCOMPARE(run.Find<QLabel>("BinaryFiles")->text(), QString("1"));
    QCOMPARE(color("BinaryFiles"), QColor(255, 0, 0));
    QCOMPARE(color("BinaryFilesLabel"), QColor(255, 0, 0));

    // Opening a project with no binary files has to undo the colour on the value and on its
    // caption alike.
    QVERIFY(qm::OpenProject(run.ctx, run.Dos("examples/vb4/INVENTRY.VBP")));
    QCOMPARE(color("BinaryFiles"), normal);
    QCOMPARE(color("BinaryFilesLabel"), normal);
  }

  // One call serves widgets and menu actions, although a QAction is not a QWidget. For the unknown
  // name the test asks only that the call returns.
  void controlsEnabledByName() {
    DesktopRun run;
    run.window->SetControlEnabled("ShowHypertext", true);
    QVERIFY(run.Find("ShowHypertext")->isEnabled());
    run.window->SetControlEnabled("mFileOpen", false);
    QVERIFY(!run.Find<QAction>("mFileOpen")->isEnabled());
    run.window->SetControlEnabled("NoSuchControl", false);  // ignored
  }

  void projectIconFromIconBytes() {
    DesktopRun run;
    auto* icon = run.Find<QLabel>("ProjectIcon");
    QImage defaultImage = qm::DefaultProjectIcon().toImage();

    // frmMain.frx: a 4-byte length, "lt", two zero bytes, a 4-byte size, then the icon.
    std::ifstream frx((kSourceDir + "/examples/vb4/frmMain.frx").toStdString(), std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(frx)), std::istreambuf_iterator<char>());
    QVERIFY(bytes.size() > 12);
    // The header described above takes 4 + 2 + 2 + 4 = 12 bytes, so the icon starts at offset 12.
    run.window->SetProjectIcon(bytes.substr(12));
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    // The size alone would not show that the bytes were decoded, so the picture must also differ
    // from the default one.
    QVERIFY(icon->pixmap().toImage() != defaultImage);

    // Set after a real icon, so the default picture has to replace it; leaving the old icon in
    // place would fail.
    run.window->SetProjectIcon("not an icon");
    QCOMPARE(icon->pixmap().toImage(), defaultImage);
    run.window->SetProjectIcon("");
    QCOMPARE(icon->pixmap().toImage(), defaultImage);
  }

  // During an analysis a statistic set again within a moment waits until a few tens of
  // milliseconds have passed and events run; the end of the analysis shows the last
  // value, and outside an analysis every value is shown at once.
  void statisticsHeldBackDuringAnAnalysisAreShownWhenEventsRun() {
    DesktopRun run;
    auto* lines = run.Find<QLabel>("SourceLines");
    // Setting the flag is enough for values to be held back; AnalysisStarted is not called here.
    run.ctx.status.AnalysisRunning = true;
    run.window->SetLabel("SourceLines", "1");
    QCOMPARE(lines->text(), QString("1"));
    run.window->SetLabel("SourceLines", "2");
    QVERIFY(lines->text() == "1" || lines->text() == "2");  // "2" only on a stalled machine
    // QTRY_COMPARE keeps running the event loop until the values match or it times out, which
    // gives the held value its chance to appear.
    QTRY_COMPARE(lines->text(), QString("2"));
    run.window->SetLabel("SourceLines", "3");
    // No events run between setting "3" and the check, so AnalysisEnded itself must write the
    // waiting value.
    run.window->AnalysisEnded(true);
    QCOMPARE(lines->text(), QString("3"));
    run.ctx.status.AnalysisRunning = false;
    run.window->SetLabel("SourceLines", "4");
    QCOMPARE(lines->text(), QString("4"));
  }

  // The statistics keep their size while an analysis sets them, so that the window is
  // not laid out again for each number; one that outgrows its label is shown whole,
  // and afterwards the labels are free again.
  void statisticsKeepTheirSizeDuringAnAnalysisUnlessOutgrown() {
    DesktopRun run;
    run.window->show();
    // The layout gives the labels their real sizes only once the window is shown, and size below
    // is the reference for the later checks.
    QVERIFY(QTest::qWaitForWindowExposed(run.window.get()));
    auto* lines = run.Find<QLabel>("SourceLines");
    auto* files = run.Find<QLabel>("AllFiles");
    const QSize size = lines->size();
    run.ctx.status.AnalysisRunning = true;
    run.window->AnalysisStarted();
    run.window->SetLabel("SourceLines", "4711");
    QTRY_COMPARE(lines->text(), QString("4711"));
    QCOMPARE(lines->size(), size);
    // The size is held by the label's maximum, which is why a longer number needs that limit
    // lifted.
    QCOMPARE(lines->maximumSize(), size);

    const QString wide = "123456789";
    QTest::qWait(50);  // past the interval in which new values wait
    run.window->SetLabel("SourceLines", wide.toStdString());
    // The width is measured in the label's own font, so the check holds whatever font the machine
    // uses.
    QTRY_VERIFY(lines->width() >= lines->fontMetrics().horizontalAdvance(wide));
    QCOMPARE(lines->text(), wide);
    // The others stay in line with it on the right.
    QCOMPARE(files->geometry().right(), lines->geometry().right());

    run.window->AnalysisEnded(true);
    run.ctx.status.AnalysisRunning = false;
    // QWIDGETSIZE_MAX is Qt's default maximum and means no limit. AllFiles was never given a text
    // here, yet it has to be released too.
    QCOMPARE(files->maximumWidth(), QWIDGETSIZE_MAX);
  }

  // The marks the files get while phase 1 parses them reach the list in one change.
  void fileRowMarksDuringAnAnalysisReachTheListAtOnce() {
    DesktopRun run;
    run.window->show();
    run.window->AddFileRow("A.FRM\t2024-01-02\t1 kB", 1);
    run.window->AddFileRow("B.FRM\t2024-01-02\t3 kB", 2);
    // Attached once the rows are in, so only changes made by the marks are counted.
    QSignalSpy changes(run.FileList()->model(), &QAbstractItemModel::dataChanged);
    run.ctx.status.AnalysisRunning = true;
    run.window->AnalysisStarted();
    run.window->AppendFileRowText(1, "\tText");
    run.window->AppendFileRowText(2, "\tBinary");
    // The model already returns the new text although no signal has gone out. Views learn of it
    // when PhaseOneFinished reports the change.
    QCOMPARE(qm::test::RowText(run.FileList(), 1), QString("B.FRM\t2024-01-02\t3 kB\tBinary"));
    QCOMPARE(changes.size(), 0);
    run.window->PhaseOneFinished();
    QCOMPARE(changes.size(), 1);
    // The first two arguments of dataChanged are the corners of the changed range. Files 1 and 2
    // are rows 0 and 1, so a single signal covers both.
    QCOMPARE(changes[0][0].value<QModelIndex>().row(), 0);
    QCOMPARE(changes[0][1].value<QModelIndex>().row(), 1);
    run.window->AnalysisEnded(true);
    // Nothing is left waiting after phase 1, so the end of the analysis must not report the same
    // marks again.
    QCOMPARE(changes.size(), 1);
  }

  void fileListRowsGetTheirSuffix() {
    DesktopRun run;
    run.window->AddFileRow("A.BAS\t2024-01-02\t1 kB", 1);
    run.window->AddFileRow("B.FRM\t2024-01-02\t3 kB", 2);
    // The argument is the file number, not the row: 2 marks the second row, and 7 matches none.
    run.window->AppendFileRowText(2, "\tBinary");
    run.window->AppendFileRowText(7, "\tText");  // no such row: nothing happens
    QCOMPARE(qm::test::RowText(run.FileList(), 0), QString("A.BAS\t2024-01-02\t1 kB"));
    QCOMPARE(qm::test::RowText(run.FileList(), 1), QString("B.FRM\t2024-01-02\t3 kB\tBinary"));
    run.window->ClearLists();
    QCOMPARE(qm::test::RowCount(run.FileList()), 0);
  }

  void fileMenuOpenAndExit() {
    DesktopRun run;
    run.window->show();
    auto* open = run.Find<QAction>("mFileOpen");

    // An empty file name stands for Cancel. The request is still recorded, but the caption must
    // stay without a project.
    run.dialogs.QueueFileName("");  // cancelled
    open->trigger();
    QCOMPARE(run.dialogs.fileRequests().size(), size_t(1));
    QCOMPARE(QString::fromStdString(run.dialogs.fileRequests()[0].title), QString("Open Project"));
    QCOMPARE(run.window->windowTitle(), QString("Quillmap 3.0"));

    run.dialogs.QueueFileName(run.Dos("examples/vb3/ORDERS.MAK"));
    open->trigger();
    QCOMPARE(run.window->windowTitle(), QString("Quillmap 3.0 - ORDERS.MAK"));
    QVERIFY(qm::test::RowCount(run.FileList()) >= 5);

    // Exit closes the window but does not delete it; run still owns it, so it can be asked whether
    // it is visible.
    run.Find<QAction>("mFileExit")->trigger();
    QVERIFY(!run.window->isVisible());
  }

  // A group file offers its projects, the start-up project first and selected; the one
  // chosen is opened, and Cancel opens none.
  void groupFileOffersItsProjects() {
    DesktopRun run;
    run.window->show();
    auto* open = run.Find<QAction>("mFileOpen");
    QStringList offered;
    int selectedRow = -1;
    auto choose = [&](bool openSecond) {
      // The handler runs later, while the dialog is open. openSecond is copied because the
      // parameter is gone by then; offered and selectedRow outlive the dialog and are captured by
      // reference.
      qm::test::WhenModal([&, openSecond](QWidget* modal) {
        auto* list = modal->findChild<QListWidget*>("List");
        offered.clear();
        for (int i = 0; list && i < list->count(); ++i) offered << list->item(i)->text();
        selectedRow = list ? list->currentRow() : -1;
        if (!openSecond) {
          QTest::mouseClick(modal->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
          return;
        }
        // List items are not widgets, so the click goes to the viewport at the centre of the
        // second item's rectangle.
        QRect second = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseClick(modal->findChild<QPushButton*>("OK"), Qt::LeftButton);
      });
    };

    // Has to come before trigger(), which does not return until the dialog is closed. What the
    // handler recorded is checked afterwards.
    choose(false);
    run.dialogs.QueueFileName(run.Dos("examples/vb6/Kiln.vbg"));
    open->trigger();
    QCOMPARE(offered, QStringList({"Kiln.vbp", "KilnLog.vbp"}));
    QCOMPARE(selectedRow, 0);
    QCOMPARE(run.window->windowTitle(), QString("Quillmap 3.0"));

    choose(true);
    run.dialogs.QueueFileName(run.Dos("examples/vb6/Kiln.vbg"));
    open->trigger();
    QCOMPARE(run.window->windowTitle(), QString("Quillmap 3.0 - KilnLog.vbp"));
    // The project type confirms that the second project itself was read, not just its name put in
    // the caption.
    QCOMPARE(run.ctx.project.ProjectType, std::string("OleDll"));
  }
};

// Supplies main(), which creates the application object and runs the slots. The .moc include has
// to follow because a Q_OBJECT class defined in a .cpp file needs its generated code compiled in
// the same file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
