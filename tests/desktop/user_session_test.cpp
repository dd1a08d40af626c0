// The desktop program wired as its main wires it, driven as a person drives it: mouse
// clicks and keys on the windows found by name, over the bundled samples.
#include <QtTest>

#include "desktop/support/list_rows.h"
#include "desktop/support/modal_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionMenuItem>
#include <QTextBlock>
#include <QWheelEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/desktop/gauge.h"
#include "app/desktop/desktop_program.h"
#include "desktop/support/desktop_services.h"
#include "desktop/support/desktop_session.h"
#include "app/startup_paths.h"
#include "platform/host_file_system.h"
#include "platform/ini_file.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_event_pump.h"
#include "analysis/open_project.h"
#include "app/desktop/output/msg_form.h"
#include "app/desktop/output/x_message_form.h"
#include "views/hypertext/hypertext_form.h"
#include "widgets/tab_stop_delegate.h"
#include "support/memory_file_system.h"
#include "support/memory_settings.h"

namespace {

const QString kSourceDir = QUILLMAP_SOURCE_DIR;

// The rows of a list as shown.
QStringList Rows(const QAbstractItemView* list) {
  QStringList rows;
  for (int row = 0; row < qm::test::RowCount(list); ++row) rows << qm::test::RowText(list, row);
  return rows;
}

// Clicks the first row whose text matches, scrolled into view; false when none does.
bool ClickRow(QAbstractItemView* list, const std::function<bool(const QString&)>& matches) {
  int row = 0;
  while (row < qm::test::RowCount(list) && !matches(qm::test::RowText(list, row))) ++row;
  if (row == qm::test::RowCount(list)) return false;
  list->scrollTo(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, qm::test::RowRect(list, row).center());
  return true;
}

// One run of the desktop program: its services, main window, report output and views.
struct Session : qm::test::DesktopServices<qm::QtDialogs> {
  qm::DesktopProgram program{ctx};
  qm::MainWindow* window = &program.window();
  qm::DesktopOutput* output = &program.output();

  Session() {
    dialogs.SetParent(window);
    output->printer.SetAlwaysPdf(true);
    window->show();
  }

  // Opens a project of the samples as the Open Project dialog would; the windows it
  // closes are gone afterwards.
  void Open(const QString& relative) { OpenHost(Host(relative)); }
  void OpenHost(const QString& hostPath) {
    dialogs.QueueFileName(*fs.ToDosPath(hostPath.toStdString()));
    window->findChild<QAction*>("mFileOpen")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static QString Host(const QString& relative) { return kSourceDir + "/" + relative; }
  // Clicks the file's row of the main window's file list, then the file details button;
  // null when no row names the file.
  QWidget* ShowFileDetails(const QString& fileName) {
    if (!ClickRow(Find<QListView>("FileList"), [&fileName](const QString& row) { return row.startsWith(fileName); }))
      return nullptr;
    QTest::mouseClick(Find<QPushButton>("ShowFileDet"), Qt::LeftButton);
    return window->Windows().Find("FileData");
  }
  // Clicks "Vars & consts": the variable and constant window, null when none shows.
  QWidget* ShowIdentWindow() {
    QTest::mouseClick(Find<QPushButton>("ShowIdentDet"), Qt::LeftButton);
    QWidget* idents = window->Windows().Find("IdentData");
    return idents && idents->isVisible() ? idents : nullptr;
  }
  template <typename T = QWidget>
  T* Find(const char* name) { return window->findChild<T*>(name); }
  qm::HyperTextForm* Hypertext() {
    return window->findChild<qm::HyperTextForm*>("HyperTextForm", Qt::FindDirectChildrenOnly);
  }
  QString LastMessage() {
    return dialogs.messages().empty() ? QString() : QString::fromStdString(dialogs.messages().back().text);
  }
};

// The desktop program over files in memory, whose reads can fail as a file without
// read permission does (a test running as root could not show that on the host). The
// files are parsed on the window's thread: the memory files have no reader for other
// threads, so a retry there would get the first read again.
struct MemorySession {
  qm::test::MemoryFileSystem fs;
  qm::test::MemorySettings settings;
  qm::QtDialogs dialogs{fs};
  qm::NullEventPump events;
  qm::Context ctx;
  std::unique_ptr<qm::DesktopProgram> program;

  MemorySession() {
    ctx.svc.fs = &fs;
    ctx.svc.settings = &settings;
    ctx.svc.dialogs = &dialogs;
    ctx.svc.events = &events;
    ctx.svc.programDir = ctx.svc.writableDir = "C:\\QUILLMAP";
    ctx.svc.startDir = "C:\\";
    QFile keywords(kSourceDir + "/data/freqkeyw.txt");  // delivered beside the program
    if (keywords.open(QIODevice::ReadOnly))
      fs.AddFile("C:\\QUILLMAP\\freqkeyw.txt", keywords.readAll().toStdString());
    program = std::make_unique<qm::DesktopProgram>(ctx);
    dialogs.SetParent(&program->window());
    program->window().show();
  }
  ~MemorySession() {
    program->window().Windows().UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

using qm::test::WhenModal;

// Children of this process that have ended and were not collected.
int ZombieChildren() {
  int zombies = 0;
  const QString self = QString::number(QCoreApplication::applicationPid());
  for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
    QFile stat("/proc/" + pid + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // pid (name) state ppid ...
    const QStringList fields = QString::fromLatin1(stat.readAll()).section(')', -1).split(' ', Qt::SkipEmptyParts);
    if (fields.size() > 1 && fields[0] == "Z" && fields[1] == self) ++zombies;
  }
  return zombies;
}

// One notch of the mouse wheel over a widget, towards the user (down) or away.
void Wheel(QWidget* widget, bool down, Qt::KeyboardModifiers mods = {}) {
  QPoint centre = widget->rect().center();
  QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, down ? -120 : 120),
                    Qt::NoButton, mods, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

// The page content of a PDF file Qt wrote: its compressed streams that draw text,
// unpacked, and the page boxes.
struct PdfPages {
  QList<QByteArray> contents;
  QList<QRectF> mediaBoxes;  // in points
  // Where the leftmost text of any page starts, in points from the paper's left edge:
  // the page matrix ("a 0 0 d e f cm") applied to the first position of each text.
  double TextLeft() const {
    static const QRegularExpression matrix(R"(([-\d.]+) 0 0 ([-\d.]+) ([-\d.]+) ([-\d.]+) cm)");
    static const QRegularExpression start(R"(BT\s*\n[^\n]*Tm\s*\n\s*([-\d.]+) [-\d.]+ Td)");
    double left = 1e9;
    for (const QByteArray& page : contents) {
      const QString text = QString::fromLatin1(page);
      auto cm = matrix.match(text);
      if (!cm.hasMatch()) continue;
      for (auto m = start.globalMatch(text); m.hasNext();)
        left = std::min(left, cm.captured(3).toDouble() + cm.captured(1).toDouble() * m.next().captured(1).toDouble());
    }
    return left;
  }
};
constexpr double kPointsPerMm = 72 / 25.4;

PdfPages ReadPdf(const QString& path) {
  QFile file(path);
  PdfPages pages;
  if (!file.open(QIODevice::ReadOnly)) return pages;
  const QByteArray pdf = file.readAll();
  static const QRegularExpression box(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
  for (auto m = box.globalMatch(QString::fromLatin1(pdf)); m.hasNext();) {
    auto b = m.next();
    pages.mediaBoxes << QRectF(QPointF(b.captured(1).toDouble(), b.captured(2).toDouble()),
                               QPointF(b.captured(3).toDouble(), b.captured(4).toDouble()));
  }
  // The stream lengths are objects of their own: a stream ends where "endstream" begins.
  for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
    if (at >= 3 && pdf.mid(at - 3, 3) == "end") continue;
    const qsizetype dictStart = pdf.lastIndexOf("<<", at);
    const QString dict = QString::fromLatin1(pdf.mid(dictStart, at - dictStart));
    const qsizetype end = pdf.indexOf("endstream", at);
    if (end < 0) break;
    QByteArray data = pdf.mid(at + 7, end - at - 7);
    if (dict.contains("FlateDecode")) {
      const quint32 guess = 1u << 22;
      data.prepend(QByteArray::fromRawData("\0\0\0\0", 4));
      data[0] = char(guess >> 24);
      data[1] = char((guess >> 16) & 0xFF);
      data[2] = char((guess >> 8) & 0xFF);
      data[3] = char(guess & 0xFF);
      data = qUncompress(data);
    }
    if (data.contains("BT")) pages.contents << data;
  }
  return pages;
}

}  // namespace

class UserSessionTest : public QObject {
  Q_OBJECT

 private slots:
  // Opening a project replaces the hypertext view; the new one still reaches the
  // selection dialog, Find and the procedure details.
  void hypertextCommandsWorkAfterAnotherProject() {
    Session run;
    run.Open("examples/vb4/INVENTRY.VBP");
    QTest::mouseClick(run.Find<QPushButton>("ShowHypertext"), Qt::LeftButton);
    QVERIFY(run.Hypertext());
    run.Open("examples/vb4/INVENTRY.VBP");
    QVERIFY(!run.Hypertext() || !run.Hypertext()->isVisible());
    QTest::mouseClick(run.Find<QPushButton>("ShowHypertext"), Qt::LeftButton);
    qm::HyperTextForm* form = run.Hypertext();
    QVERIFY(form && form->isVisible());

    // Called by: the selection dialog, answered with Cancel.
    QString title;
    WhenModal([&title](QWidget* modal) {
      title = modal->windowTitle();
      qobject_cast<QDialog*>(modal)->reject();
    });
    form->findChild<QAction*>("mViewcalledBy")->trigger();
    QVERIFY2(!title.isEmpty(), "no selection dialog for Called by");

    title.clear();
    WhenModal([&title](QWidget* modal) {
      title = modal->objectName();
      qobject_cast<QDialog*>(modal)->reject();
    });
    form->findChild<QAction*>("mViewFind")->trigger();
    QVERIFY2(!title.isEmpty(), "no Find dialog");

    form->findChild<QAction*>("mViewDetails")->trigger();
    QWidget* details = run.window->Windows().Find("ProcData");
    QVERIFY2(details && details->isVisible(), "no procedure details");
  }

  // The enhanced display and the hypertext view scroll by the wheel and the keys.
  void viewsScrollByWheelAndKeys() {
    Session run;
    run.Open("examples/vb4/INVENTRY.VBP");
    run.window->findChild<QAction*>("mReportProject")->trigger();
    auto* display = run.window->findChild<qm::XMessageForm*>("XMessageForm");
    QVERIFY(display && display->isVisible());
    QScrollBar* bar = display->VScroll();
    QVERIFY(bar->maximum() > 20);
    QTest::keyClick(display, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(bar->value(), bar->minimum());
    Wheel(display->Canvas(), true);
    QVERIFY(bar->value() > bar->minimum());
    int before = bar->value();
    QTest::keyClick(display, Qt::Key_PageDown);
    QCOMPARE(bar->value(), before + bar->pageStep());
    before = bar->value();
    QTest::keyClick(display, Qt::Key_Up);
    QCOMPARE(bar->value(), before - 1);
    Wheel(display->Canvas(), false);
    QCOMPARE(bar->value(), before - 1 - QApplication::wheelScrollLines());

    QTest::mouseClick(run.Find<QPushButton>("ShowHypertext"), Qt::LeftButton);
    qm::HyperTextForm* form = run.Hypertext();
    QVERIFY(form);
    auto* vScroll = form->findChild<QScrollBar*>("VScroll");
    QVERIFY(vScroll->maximum() > 0);
    before = vScroll->value();
    Wheel(form->findChild<QWidget*>("HyperText"), true);
    QVERIFY(vScroll->value() > before);
    before = vScroll->value();
    Wheel(form->findChild<QWidget*>("HyperText"), false);
    QVERIFY(vScroll->value() < before);
  }

  // A project that cannot be opened is named with the reason, and the window goes on
  // showing the project it had.
  void badProjectFilesAreNamedAndLeaveTheWindowAlone() {
    Session run;
    run.Open("examples/vb4/INVENTRY.VBP");
    const QString caption = run.window->windowTitle();
    QCOMPARE(run.Find<qm::Gauge>("Gauge")->text(), QString("Ready!"));
    QTemporaryDir work;
    QFile empty(work.filePath("Empty.vbp"));  // cut short by a failed copy
    QVERIFY(empty.open(QIODevice::WriteOnly) && empty.write("\r\n") == 2);
    empty.close();
    const struct {
      QString open;
      const char* message;
    } cases[] = {
        {Session::Host("examples/vb4/NOSUCH.VBP"), "Cannot open %1: No such file or directory."},
        {Session::Host("examples"), "Cannot open %1: Is a directory."},
        {Session::Host("examples/vb4/frmMain.frx"), "%1 is not a Visual Basic project file."},
        {empty.fileName(), "%1 is empty: it is not a Visual Basic project file."},
    };
    for (const auto& c : cases) {
      run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);
      run.OpenHost(c.open);
      QCOMPARE(run.LastMessage(), QString(c.message).arg(c.open));
      QCOMPARE(run.window->windowTitle(), caption);
      QCOMPARE(run.Find<qm::Gauge>("Gauge")->text(), QString("Ready!"));
      QVERIFY(run.Find<QAction>("mFileOpen")->isEnabled());
    }
  }

  // The file and procedure details name the files as they are on disk (the project
  // says FRMMAIN.FRM), and Esc closes them.
  void detailWindowsShowHostPathsAndCloseOnEscape() {
    Session run;
    run.Open("examples/vb4/INVENTRY.VBP");
    QTest::mouseClick(run.Find<QPushButton>("ShowFileDet"), Qt::LeftButton);
    QWidget* file = run.window->Windows().Find("FileData");
    QVERIFY(file && file->isVisible());
    QCOMPARE(file->findChild<QLabel*>("Filename")->text(), Session::Host("examples/vb4/frmMain.frm"));
    file->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(file));
    QTest::keyClick(file, Qt::Key_Escape);
    QVERIFY(!file->isVisible());

    auto* grid = run.Find<QListView>("Grid");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, qm::test::RowRect(grid, 1).center());
    QTest::mouseClick(run.Find<QPushButton>("ShowProcDet"), Qt::LeftButton);
    QWidget* proc = run.window->Windows().Find("ProcData");
    QVERIFY(proc && proc->isVisible());
    QCOMPARE(proc->findChild<QLabel*>("Filename")->text(), Session::Host("examples/vb4/frmMain.frm"));
    // The lists name the other files as the file list does.
    const QStringList calls = Rows(proc->findChild<QListWidget*>("CallsList"));
    QVERIFY2(calls.filter(QRegularExpression("\\tInventory\\.bas$")).size() >= 1, qPrintable(calls.join(" | ")));
    QVERIFY2(calls.filter(QRegularExpression("\\tItem\\.cls$")).size() >= 1, qPrintable(calls.join(" | ")));
    QCOMPARE(Rows(proc->findChild<QListWidget*>("HistoryList")).value(0).section('\t', 1), QString("frmMain.frm"));
    proc->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(proc));
    QTest::keyClick(proc, Qt::Key_Escape);
    QVERIFY(!proc->isVisible());
  }

  // Printer setup is a page setup whose choices the next print job takes; the text keeps
  // clear of the paper's edge, and the gauge says where the job went.
  void printerSetupReachesTheNextJob() {
    Session run;
    run.Open("examples/vb4/INVENTRY.VBP");
    QTemporaryDir out;
    auto print = [&](const QString& name) {
      run.dialogs.QueueFileName(*run.fs.ToDosPath(out.filePath(name).toStdString()));
      run.Find<QAction>("mReportProject")->trigger();
      return ReadPdf(out.filePath(name));
    };
    QTest::mouseClick(run.Find<QRadioButton>("OutputType1"), Qt::LeftButton, {}, QPoint(5, 5));
    const PdfPages first = print("FIRST.PDF");
    QVERIFY(!first.contents.isEmpty());
    // A PDF file has no unprintable border: the margin alone keeps the text inside.
    QVERIFY2(first.TextLeft() >= 15 * kPointsPerMm, qPrintable(QString::number(first.TextLeft() / kPointsPerMm)));
    QVERIFY(first.mediaBoxes.first().width() < first.mediaBoxes.first().height());
    QCOMPARE(run.Find<qm::Gauge>("Gauge")->text(), QString("Printed %1 to FIRST.PDF")
                                                       .arg(first.contents.size() == 1 ? "1 page" : QString("%1 pages").arg(first.contents.size())));

    // Options > Printer setup...: landscape, a left margin of 40 mm.
    QString title;
    WhenModal([&title](QWidget* modal) {
      title = modal->windowTitle();
      QCOMPARE(modal->objectName(), QString("PrinterSetupDialog"));
      QTest::mouseClick(modal->findChild<QRadioButton*>("landscape"), Qt::LeftButton, {}, QPoint(5, 5));
      auto* units = modal->findChild<QComboBox*>("unitCombo");
      QVERIFY(units);
      units->setCurrentIndex(units->findText("Millimeters (mm)"));
      auto* left = modal->findChild<QDoubleSpinBox*>("leftMargin");
      QVERIFY(left);
      left->selectAll();
      QTest::keyClicks(left, "40");
      QTest::keyClick(left, Qt::Key_Tab);
      QTest::mouseClick(modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    run.Find<QAction>("mPrinterSetup")->trigger();
    QCOMPARE(title, QString("Printer Setup"));
    const PdfPages second = print("SECOND.PDF");
    QVERIFY(!second.contents.isEmpty());
    QVERIFY(second.mediaBoxes.first().width() > second.mediaBoxes.first().height());
    QVERIFY2(std::abs(second.TextLeft() - 40 * kPointsPerMm) < 1, qPrintable(QString::number(second.TextLeft() / kPointsPerMm)));

    // The next run starts with the same choices.
    qm::test::DesktopSession next([&run](qm::IniFile& settings) {
      for (const char* key : {"PageSize", "Orientation", "Margins"})
        settings.Write("Printer", key, run.Setting("Printer", key));
    });
    QPageLayout layout = next.output().printer.PageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    QCOMPARE(layout.orientation(), QPageLayout::Landscape);
    QCOMPARE(layout.margins().left(), 40.0);
  }

  // The file details of a module whose constant names are long: every declaration
  // starts in its column, clear of the longest name, under its heading.
  void fileDetailsColumnsMakeRoomForLongNames() {
    Session run;
    run.Open("examples/vb3/ORDERS.MAK");
    QWidget* details = run.ShowFileDetails("global.bas");
    QVERIFY(details && details->isVisible());
    auto* list = details->findChild<QListWidget*>("IdentList");
    auto* delegate = qobject_cast<qm::TabStopDelegate*>(list->itemDelegate());
    QVERIFY(delegate);
    const QFontMetrics metrics = list->fontMetrics();
    const QList<int> stops = delegate->StopsInPixels(metrics);
    QVERIFY(!stops.isEmpty());
    bool sawLongName = false;
    for (int i = 0; i < list->count(); ++i) {
      const QStringList columns = list->item(i)->text().split('\t');
      sawLongName |= columns[0] == "MB_ICONEXCLAMATION";
      QVERIFY2(metrics.horizontalAdvance(columns[0]) + metrics.averageCharWidth() <= stops[0], qPrintable(columns[0]));
    }
    QVERIFY(sawLongName);
    // The heading sits over the column (the list draws its text a few pixels in).
    auto* heading = details->findChild<QLabel*>("iDeclLabel");
    const int headingX = heading->mapTo(details, QPoint(0, 0)).x();
    const int columnX = list->viewport()->mapTo(details, QPoint(stops[0], 0)).x();
    QVERIFY2(std::abs(headingX - columnX) <= 8, qPrintable(QString("%1 %2").arg(headingX).arg(columnX)));
  }

  // An event's declaration in the file details shows its parameters as written.
  void fileDetailsShowAnEventsParameters() {
    Session run;
    run.Open("examples/vb6/Kiln.vbp");
    QWidget* details = run.ShowFileDetails("CKiln.cls");
    QVERIFY(details && details->isVisible());
    auto* list = details->findChild<QListWidget*>("IdentList");
    QStringList rows;
    for (int row = 0; row < qm::test::RowCount(list); ++row) rows << qm::test::RowText(list, row);
    const QString expected = "TemperatureChanged\tPublic Event TemperatureChanged(ByVal Degrees As Single)\t";
    QVERIFY2(rows.filter(expected).size() == 1, qPrintable(rows.join(" | ")));
  }

  // The file details of a class name the class, in the caption and beside "Class:".
  void classDetailsNameTheClass() {
    const struct { const char* project; const char* file; const char* name; } cases[] = {
        {"examples/vb4/INVENTRY.VBP", "Item.cls", "Item"},
        {"examples/vb6/Kiln.vbp", "CKiln.cls", "CKiln"},
    };
    for (const auto& c : cases) {
      Session run;
      run.Open(c.project);
      QWidget* details = run.ShowFileDetails(c.file);
      QVERIFY(details && details->isVisible());
      QCOMPARE(details->windowTitle(), QString("Class: %1").arg(c.name));
      QCOMPARE(details->findChild<QLabel*>("FileNameLabel")->text(), QString("Class:"));
      QCOMPARE(details->findChild<QLabel*>("FormName")->text(), QString(c.name));
    }
  }

  // In the plain display the values of a report's label TAB value lines start at one
  // place, whatever the labels' lengths.
  void plainDisplayLinesUpPairs() {
    Session run;
    run.Open("examples/vb4/INVENTRY.VBP");
    QAction* enhanced = run.Find<QAction>("mEnhancedDisplay");
    if (enhanced->isChecked()) enhanced->trigger();
    QVERIFY(!enhanced->isChecked());
    run.Find<QAction>("mProjectProblems")->trigger();
    auto* form = run.window->findChild<qm::MsgForm*>("MsgForm");
    QVERIFY(form && form->isVisible());
    QPlainTextEdit* text = form->TextBox();
    QSet<int> valueStarts;
    int pairs = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
      const qsizetype tab = block.text().indexOf('\t');
      if (tab <= 0 || tab > 50 || block.text().startsWith("Project:")) continue;
      QTextCursor cursor(block);
      cursor.setPosition(block.position() + int(tab) + 1);
      valueStarts << text->cursorRect(cursor).left();
      ++pairs;
    }
    QVERIFY(pairs >= 3);
    QVERIFY2(valueStarts.size() == 1, qPrintable(QString::number(valueStarts.size())));
  }

  // A small dialog is wide enough for its title and the title bar's icon and buttons
  // (some seven text lines' worth).
  void constantsModuleTitleFits() {
    Session run;
    run.Open("examples/vb4/INVENTRY.VBP");
    int width = 0, needed = 0;
    WhenModal([&](QWidget* modal) {
      QFont bold = modal->font();
      bold.setBold(true);
      const QFontMetrics metrics(bold);
      needed = metrics.horizontalAdvance(modal->windowTitle()) + 7 * metrics.height();
      width = modal->width();
      qobject_cast<QDialog*>(modal)->reject();
    });
    run.Find<QAction>("mFileConstants")->trigger();
    QVERIFY(needed > 0);
    QVERIFY2(width >= needed, qPrintable(QString("%1 < %2").arg(width).arg(needed)));
  }

  // An opener that finds no program: F1 says so, and the opener is collected.
  void helpSaysWhenNoProgramOpensTheManual() {
    QTemporaryDir bin;
    auto script = [&bin](const char* name, const char* body) {
      QFile file(bin.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray("#!/bin/sh\n") + body + "\n");
      file.close();
      file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    };
    script("xdg-mime", "[ \"$2\" = filetype ] && echo text/html || echo browser.desktop");
    script("xdg-open", "exit 3");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ":" + path);
    Session run;
    run.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(run.window));
    run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);
    QTest::keyClick(run.window, Qt::Key_F1);
    qputenv("PATH", path);
    QCOMPARE(run.LastMessage(), QString("No program is set up to open " QUILLMAP_BINARY_DIR
                                        "/manual.html: no tool to open it is installed."));
    QTRY_COMPARE(ZombieChildren(), 0);
  }

  // Save dialogs start in the project's folder, then where the person saved; Open
  // Project starts beside the last project, wherever reports went.
  void fileDialogsStartWhereThePersonExpects() {
    Session run;
    QVERIFY(qm::OpenProject(run.ctx, *run.fs.ToDosPath(Session::Host("examples/vb4/INVENTRY.VBP").toStdString())));
    QTemporaryDir reports;
    QStringList started;  // the folder of each file dialog, in order
    auto answerFileDialog = [&started](const QString& save) {
      WhenModal([&started, save](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog, qPrintable(modal->objectName()));
        started << QDir(dialog->directory()).canonicalPath();
        if (save.isEmpty()) {
          dialog->reject();
        } else {
          dialog->selectFile(save);
          static_cast<QDialog*>(dialog)->accept();
        }
      });
    };
    auto saveReport = [&](const QString& save) {
      WhenModal([&](QWidget* format) {
        qobject_cast<QDialog*>(format)->accept();
        answerFileDialog(save);
      });
      run.window->findChild<QAction*>("mOutputSwitch2")->trigger();
    };
    saveReport(reports.filePath("ONE.TXT"));
    saveReport("");
    answerFileDialog("");
    run.window->findChild<QAction*>("mFileOpen")->trigger();
    const QString project = QDir(Session::Host("examples/vb4")).canonicalPath();
    QCOMPARE(started, QStringList({project, QDir(reports.path()).canonicalPath(), project}));
  }

  // A click on Stop while an analysis runs ends it there, whatever it was doing: the
  // gauge shows "User Break", the window leaves its analysing state and what the phase
  // reached stays. The project is large enough for the window to handle events in
  // every part of the analysis.
  void stopEndsTheAnalysisWhereItWas_data() {
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("state");  // AnalysisState afterwards
    QTest::newRow("reading the project file") << "reading" << 0;
    QTest::newRow("phase 1") << "phase 1" << 0;
    QTest::newRow("phase 2") << "phase 2" << 1;
  }
  void stopEndsTheAnalysisWhereItWas() {
    QFETCH(QString, when);
    QFETCH(int, state);
    QTemporaryDir dir;
    // Enough that each phase of an optimised build outlasts the window's ticks of
    // event handling, so the person gets to click in it.
    const int modules = 200;
    WriteProjectOfModules(dir.path(), modules);
    Session run;
    qm::QtEventPump pump(0);  // the program's own pump, every time it is offered
    run.ctx.svc.events = &pump;
    auto* stop = run.Find<QPushButton>("StopButton");
    const qm::AnalysisStatus& status = run.ctx.status;
    bool clicked = false;
    QTimer person;  // looks at the window each time it handles events
    connect(&person, &QTimer::timeout, [&] {
      if (clicked || !status.AnalysisRunning || !stop->isVisible()) return;
      // In phase 1 the click must come while files are still to be read: a click in the
      // procedure list's fill that ends the phase leaves the rows shown so far.
      const bool due = when == "reading" ? run.ctx.FileCount() == 0
                       : when == "phase 1" ? status.AnalysisState == 0 && status.GAUGE_VALUE >= 3 &&
                                                 status.GAUGE_VALUE < status.Gauge_MAX
                                           : status.AnalysisState == 1 && status.GaugeDrawn > 0;
      if (!due) return;
      clicked = true;
      QTest::mouseClick(stop, Qt::LeftButton);
    });
    person.start(0);
    // A busy machine may hold the window's events back past the moment: the person
    // then opens the project again, as one would.
    for (int attempt = 0; attempt < 10 && !clicked; ++attempt) {
      run.dialogs.QueueFileName(*run.fs.ToDosPath((dir.path() + "/MODULES.VBP").toStdString()));
      run.window->findChild<QAction*>("mFileOpen")->trigger();
    }
    person.stop();

    QVERIFY(clicked);
    QCOMPARE(run.Find<qm::Gauge>("Gauge")->text(), QString("User Break"));
    QCOMPARE(status.AnalysisState, state);
    QVERIFY(!status.Processed_OK && !status.AnalysisRunning);
    QVERIFY(!stop->isVisible());
    QVERIFY(run.window->findChild<QAction*>("mFileOpen")->isEnabled());
    QCOMPARE(run.Find<QPushButton>("ShowHypertext")->isEnabled(), state == 1);
    const int gridRows = qm::test::RowCount(run.Find<QListView>("Grid"));
    if (state == 0) QCOMPARE(gridRows, 0);
    else QVERIFY(gridRows > modules);
    // The next analysis is not stopped by the last one's click.
    run.dialogs.QueueFileName(*run.fs.ToDosPath((dir.path() + "/MODULES.VBP").toStdString()));
    run.window->findChild<QAction*>("mFileOpen")->trigger();
    QCOMPARE(run.Find<qm::Gauge>("Gauge")->text(), QString("Ready!"));
  }

  // A dialog opened from the hypertext view opens over the view, and what is chosen in
  // it shows in the view, which stays in front of the main window.
  void hypertextDialogsOpenOverTheView() {
    Session run;
    run.Open("examples/vb6/Kiln.vbp");
    QVERIFY(ClickRow(run.Find<QListView>("Grid"), [](const QString& row) { return row.endsWith("\tSetState"); }));
    QTest::mouseClick(run.Find<QPushButton>("ShowHypertext"), Qt::LeftButton);
    qm::HyperTextForm* form = run.Hypertext();
    QVERIFY(form && form->isVisible());
    run.window->setGeometry(0, 0, 500, 400);
    form->setGeometry(600, 420, 640, 480);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));

    struct Opened { QPoint centre; QWidget* owner = nullptr; } calledBy, find;
    WhenModal([&calledBy](QWidget* modal) {
      calledBy = {modal->frameGeometry().center(), modal->parentWidget()};
      auto* list = modal->findChild<QListWidget*>("List");
      QVERIFY(list && list->count() > 0);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
      QTest::mouseClick(modal->findChild<QPushButton*>("OK"), Qt::LeftButton);
    });
    QTest::mouseClick(form->findChild<QPushButton*>("CalledByButton"), Qt::LeftButton);
    QVERIFY2(form->frameGeometry().contains(calledBy.centre), "Called by opened away from the view");
    QCOMPARE(form->windowTitle(), QString("CKiln.cls - Sample"));

    WhenModal([&find](QWidget* modal) {
      find = {modal->frameGeometry().center(), modal->parentWidget()};
      QTest::keyClicks(modal->findChild<QLineEdit*>("Text"), "StartFiring");
      QTest::keyClick(modal->findChild<QLineEdit*>("Text"), Qt::Key_Return);
      QTest::keyClick(modal->findChild<QListWidget*>("List"), Qt::Key_Return);
    });
    form->findChild<QAction*>("mViewFind")->trigger();
    QVERIFY2(form->frameGeometry().contains(find.centre), "Find opened away from the view");
    QCOMPARE(form->windowTitle(), QString("CKiln.cls - StartFiring"));
    // The window manager raises a dialog's owner with it: the view, not the main window.
    QCOMPARE(calledBy.owner, form);
    QCOMPARE(find.owner, form);
  }

  // Esc closes a call tree also once one of its buttons was clicked.
  void callTreeClosesOnEscapeAfterItsButtons() {
    Session run;
    run.Open("examples/vb6/Kiln.vbp");
    run.Find<QAction>("mViewProcTree0")->trigger();
    QPointer<QWidget> tree = run.window->Windows().Find("OLTree");
    QVERIFY(tree && tree->isVisible());
    tree->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tree));
    auto* expand = tree->findChild<QPushButton*>("Expand");
    QTest::mouseClick(expand, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), expand);
    QTest::keyClick(expand, Qt::Key_Escape);
    QTRY_VERIFY(!tree || !tree->isVisible());
  }

  // Names thousands of characters long (a project title, a procedure's name) are cut
  // where a window ends: every window can still be made as small as the screen.
  void longNamesLeaveWindowsTheirSize() {
    QTemporaryDir dir;
    const QString title(3000, 'H'), proc = "Long" + QString(3000, 'q');
    auto write = [&dir](const QString& name, const QString& text) {
      QFile file(dir.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(text.toLatin1());
    };
    write("LONG.VBP", "Type=Exe\r\nModule=modLong; modLong.bas\r\nName=\"" + title + "\"\r\n");
    write("modLong.bas", "Attribute VB_Name = \"modLong\"\r\nSub " + proc + "()\r\nEnd Sub\r\n"
                         "Sub Caller()\r\n  " + proc + "\r\nEnd Sub\r\n");
    Session run;
    run.dialogs.QueueFileName(*run.fs.ToDosPath(dir.filePath("LONG.VBP").toStdString()));
    run.Find<QAction>("mFileOpen")->trigger();
    const int screenWidth = run.window->screen()->availableGeometry().width();
    // What the window asks of the window manager at least, and what it takes.
    auto fits = [screenWidth](QWidget* window) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      window->resize(std::min(600, screenWidth), 400);
      return window->minimumSizeHint().width() <= screenWidth && window->width() <= screenWidth;
    };
    QCOMPARE(run.Find<QLabel>("ProjectTitle")->text(), "LONG (" + title + ")");
    QVERIFY2(fits(run.window), qPrintable(QString::number(run.window->width())));

    QVERIFY(ClickRow(run.Find<QListView>("Grid"), [](const QString& row) { return row.contains("\tLongqqq"); }));
    QTest::mouseClick(run.Find<QPushButton>("ShowProcDet"), Qt::LeftButton);
    QWidget* details = run.window->Windows().Find("ProcData");
    QVERIFY(details && details->isVisible());
    QVERIFY2(fits(details), qPrintable(QString::number(details->width())));

    QTest::mouseClick(run.Find<QPushButton>("ShowHypertext"), Qt::LeftButton);
    qm::HyperTextForm* form = run.Hypertext();
    QVERIFY(form && form->isVisible());
    int dialogWidth = 0;
    WhenModal([&dialogWidth](QWidget* modal) {
      dialogWidth = modal->width();
      qobject_cast<QDialog*>(modal)->reject();
    });
    QTest::mouseClick(form->findChild<QPushButton*>("CalledByButton"), Qt::LeftButton);
    QVERIFY(dialogWidth > 0);
    QVERIFY2(dialogWidth <= screenWidth, qPrintable(QString::number(dialogWidth)));
  }

  // A project whose form is missing opens without a message that calls the form
  // misread: its row says it was not found.
  void missingFormIsNotCalledMisread() {
    QTemporaryDir dir;
    QFile project(dir.filePath("MISSING.VBP"));
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.write("Type=Exe\r\nModule=modA; modA.bas\r\nForm=gone.frm\r\n");
    project.close();
    QFile module(dir.filePath("modA.bas"));
    QVERIFY(module.open(QIODevice::WriteOnly));
    module.write("Attribute VB_Name = \"modA\"\r\nSub Hello()\r\nEnd Sub\r\n");
    module.close();
    Session run;
    run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);  // answers a message, were there one
    run.dialogs.QueueFileName(*run.fs.ToDosPath(dir.filePath("MISSING.VBP").toStdString()));
    run.Find<QAction>("mFileOpen")->trigger();
    QVERIFY2(run.dialogs.messages().empty(), qPrintable(run.LastMessage()));
    const QStringList rows = Rows(run.Find<QListView>("FileList"));
    QVERIFY2(rows.filter(QRegularExpression("^GONE\\.FRM\tNot found")).size() == 1, qPrintable(rows.join(" | ")));
  }

  // A project checked out with other spellings than the project file's: every window
  // and message names the files as they are on disk; a file that is not there keeps
  // the project's name, and its row says only that it was not found.
  void windowsAndMessagesNameFilesAsOnDisk() {
    QTemporaryDir dir;
    auto write = [&dir](const char* name, const QByteArray& bytes) {
      QFile file(dir.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    };
    write("Shop.vbp", "Module=modShop; MODSHOP.BAS\r\nModule=Prices; PRICES.TXT\r\n"
                      "Module=Old; OLD.BAS\r\nModule=Gone; GONE.BAS\r\n");
    write("modShop.bas", "Attribute VB_Name = \"modShop\"\r\n"
                         "Declare Function GetTickCount Lib \"Kernel\" () As Long\r\n"
                         "Sub Main()\r\n  x = PRICE_ONE + GetTickCount()\r\nEnd Sub\r\n");
    write("Prices.txt", "Global Const PRICE_ONE = 1\r\nGlobal Const PRICE_TWO = 2\r\n");
    write("Old.bas", QByteArray("\xFC\x05\x02\x00\x10\x00", 6));  // saved in binary form
    Session run;
    run.OpenHost(dir.filePath("Shop.vbp"));
    QCOMPARE(run.window->windowTitle(), QString("Quillmap 3.0 - Shop.vbp"));
    auto* files = run.Find<QListView>("FileList");
    QStringList names;
    for (const QString& row : Rows(files)) names << row.section('\t', 0, 0);
    QCOMPARE(names, QStringList({"modShop.bas", "Prices.txt", "Old.bas", "GONE.BAS", "KERNEL"}));
    QCOMPARE(Rows(files)[3], QString("GONE.BAS\tNot found\t"));
    QCOMPARE(Rows(run.Find<QListView>("Grid")).first(), QString("modShop.bas\t(declarations)"));

    QStringList found;
    WhenModal([&found](QWidget* find) {
      QTest::keyClicks(find->findChild<QLineEdit*>("Text"), "Mai");
      QTest::mouseClick(find->findChild<QPushButton*>("bFind"), Qt::LeftButton);
      found = Rows(find->findChild<QListWidget*>("List"));
      QTest::mouseClick(find->findChild<QPushButton*>("Close"), Qt::LeftButton);
    });
    run.Find<QAction>("mProjectFind")->trigger();
    QCOMPARE(found, QStringList{"Main\tmodShop.bas"});

    QVERIFY(ClickRow(files, [](const QString& row) { return row.startsWith("Old.bas"); }));
    run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);
    QTest::mouseClick(run.Find<QPushButton>("ShowHypertext"), Qt::LeftButton);
    QCOMPARE(run.LastMessage(), QString("Cannot show hypertext, file Old.bas was not saved in text format."));

    QStringList archived;
    WhenModal([&archived](QWidget* archive) {
      archived = Rows(archive->findChild<QListWidget*>("FileList"));
      qobject_cast<QDialog*>(archive)->reject();
    });
    run.Find<QAction>("mProjectARJ")->trigger();
    QCOMPARE(archived, QStringList({dir.filePath("modShop.bas"), dir.filePath("Prices.txt"), dir.filePath("Old.bas"),
                                    QString::fromStdString(*run.fs.ToDosPath(dir.filePath("GONE.BAS").toStdString())),
                                    "KERNEL", dir.filePath("Shop.vbp")}));

    QStringList offered;
    WhenModal([&run, &dir, &offered](QWidget* generator) {
      auto* sources = generator->findChild<QListWidget*>("Filelist");
      offered = Rows(sources);
      QList<QListWidgetItem*> prices = sources->findItems("Prices.txt", Qt::MatchExactly);
      if (prices.isEmpty()) return qobject_cast<QDialog*>(generator)->reject();
      QTest::mouseClick(sources->viewport(), Qt::LeftButton, {}, sources->visualItemRect(prices.first()).center());
      run.dialogs.QueueFileName(*run.fs.ToDosPath(dir.filePath("Used.bas").toStdString()));
      run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);
      QTest::mouseClick(generator->findChild<QPushButton*>("Generate"), Qt::LeftButton);
    });
    run.Find<QAction>("mFileConstants")->trigger();
    QCOMPARE(offered, QStringList({"modShop.bas", "Prices.txt"}));
    QCOMPARE(run.LastMessage(), "Now you can remove Prices.txt from your project and replace it with " +
                                    dir.filePath("Used.bas") + ".");
  }

  // A module that holds binary data of a format Visual Basic never wrote (an
  // executable saved over it) counts as binary; the hypertext view does not show its
  // bytes.
  void binaryModuleOfNoKnownFormatIsNotReadAsText() {
    QTemporaryDir dir;
    QFile project(dir.filePath("P.vbp"));
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.write("Module=Tool; TOOL.BAS\r\n");
    project.close();
    QFile module(dir.filePath("Tool.bas"));
    QVERIFY(module.open(QIODevice::WriteOnly));
    module.write(QByteArray("MZ\x90\x00\x03\x00\x00\x00\r\nSub Shown()\r\nEnd Sub\r\n", 32));
    module.close();
    Session run;
    run.OpenHost(project.fileName());
    auto* files = run.Find<QListView>("FileList");
    QVERIFY2(Rows(files).first().endsWith("\tBinary"), qPrintable(Rows(files).first()));
    QCOMPARE(run.Find<QLabel>("BinaryFiles")->text(), QString("1"));
    QVERIFY(Rows(run.Find<QListView>("Grid")).filter("Shown").isEmpty());
    QVERIFY(ClickRow(files, [](const QString& row) { return row.startsWith("Tool.bas"); }));
    run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);
    QTest::mouseClick(run.Find<QPushButton>("ShowHypertext"), Qt::LeftButton);
    QCOMPARE(run.LastMessage(), QString("Cannot show hypertext, file Tool.bas was not saved in text format."));
    QVERIFY(!run.Hypertext() || !run.Hypertext()->isVisible());
  }

  // A print job without a printer asks for its PDF file where report files are asked
  // for (the project's folder at first, though the program was started elsewhere), and
  // its file type lists the patterns once.
  void pdfFileOfAPrintJobIsAskedForBesideTheProject() {
    Session run;
    QVERIFY(qm::OpenProject(run.ctx, run.SourceDos("examples/vb6/Kiln.vbp")));  // as named on the command line
    QTest::mouseClick(run.Find<QRadioButton>("OutputType1"), Qt::LeftButton, {}, QPoint(5, 5));
    QString folder, fileType;
    WhenModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      folder = dialog->directory().absolutePath();
      fileType = dialog->findChild<QComboBox*>("fileTypeCombo")->currentText();
      dialog->reject();
    });
    run.Find<QAction>("mReportProject")->trigger();
    QCOMPARE(folder, QFileInfo(Session::Host("examples/vb6")).absoluteFilePath());
    QCOMPARE(fileType, QString("PDF file (*.pdf *.PDF)"));
  }

  // The code page dialog shows every code page without scrolling.
  void codePageDialogShowsEveryCodePage() {
    Session run;
    int hidden = -1;
    WhenModal([&hidden](QWidget* modal) {
      auto* list = modal->findChild<QListWidget*>("CodePageList");
      QVERIFY(list && list->count() > 0);
      hidden = 0;
      for (int row = 0; row < list->count(); ++row)
        if (!list->viewport()->rect().contains(list->visualItemRect(list->item(row)))) ++hidden;
      qobject_cast<QDialog*>(modal)->reject();
    });
    run.Find<QAction>("mOptionsCodePage")->trigger();
    QCOMPARE(hidden, 0);
  }

  // The pictures window names its file as it is spelt on disk.
  void picturesWindowNamesTheFileAsOnDisk() {
    Session run;
    run.Open("examples/vb4/INVENTRY.VBP");
    auto* files = run.Find<QListView>("FileList");
    QVERIFY(ClickRow(files, [](const QString& row) { return row.startsWith("frmMain.frx\t"); }));
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, qm::test::RowRect(files, files->currentIndex().row()).center());
    QWidget* pictures = run.window->findChild<QWidget*>("FrxPictures");
    QVERIFY(pictures && pictures->isVisible());
    QCOMPARE(pictures->windowTitle(), QString("Pictures in frmMain.frx"));
  }

  // Enter in the selection dialog shows the entry it opened at.
  void selectionDialogShowsItsFirstEntryOnEnter() {
    Session run;
    run.Open("examples/vb6/Kiln.vbp");
    QWidget* idents = run.ShowIdentWindow();
    QVERIFY(idents);
    QVERIFY(ClickRow(idents->findChild<QListWidget*>("IdentList"),
                     [](const QString& row) { return row.startsWith("ksHeating\t"); }));
    QString first;
    WhenModal([&first](QWidget* modal) {
      auto* choices = modal->findChild<QListWidget*>("List");
      first = choices->item(0)->text();
      QTest::keyClick(choices, Qt::Key_Return);
    });
    QTest::mouseClick(idents->findChild<QPushButton*>("ShowCalledBy"), Qt::LeftButton);
    QVERIFY(first.startsWith("StateText"));
    qm::HyperTextForm* form = run.Hypertext();
    QVERIFY2(form && form->isVisible(), "Enter showed nothing");
    QCOMPARE(form->windowTitle(), QString("modMain.bas - StateText"));
  }

  // Esc closes the display window of a report, plain and enhanced.
  void displayWindowsCloseOnEscape() {
    for (bool enhanced : {true, false}) {
      Session run;
      run.Open("examples/vb4/INVENTRY.VBP");
      QAction* enhancedItem = run.Find<QAction>("mEnhancedDisplay");
      if (enhancedItem->isChecked() != enhanced) enhancedItem->trigger();
      run.Find<QAction>("mReportProject")->trigger();
      QWidget* display = enhanced ? static_cast<QWidget*>(run.window->findChild<qm::XMessageForm*>("XMessageForm"))
                                  : run.window->findChild<qm::MsgForm*>("MsgForm");
      QVERIFY(display && display->isVisible());
      display->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(display));
      QWidget* focused = QApplication::focusWidget();
      QTest::keyClick(focused ? focused : display, Qt::Key_Escape);
      QVERIFY2(!display->isVisible(), enhanced ? "enhanced display" : "plain display");
    }
  }

  // The variable and constant window keeps a typed constant's value and type apart.
  void identWindowShowsValueAndTypeOfAConstant() {
    Session run;
    run.Open("examples/vb6/Kiln.vbp");
    QWidget* idents = run.ShowIdentWindow();
    QVERIFY(idents);
    const QStringList rows = Rows(idents->findChild<QListWidget*>("IdentList"));
    QVERIFY2(rows.contains("ksHeating\tPublic Const \t1 As eKilnState\tmodMain.bas"), qPrintable(rows.join(" | ")));
    QVERIFY2(rows.contains("MAX_DEGREES\tPrivate Const \t1300\tmodMain.bas"), qPrintable(rows.join(" | ")));
  }

  // The variable and constant window opens wide enough for its last column, the file,
  // named as on disk (the longest here: CThermocouple.cls).
  void identWindowShowsTheWholeFileColumn() {
    Session run;
    run.Open("examples/vb6/Kiln.vbp");
    QWidget* idents = run.ShowIdentWindow();
    QVERIFY(idents);
    auto* list = idents->findChild<QListWidget*>("IdentList");
    auto* delegate = qobject_cast<qm::TabStopDelegate*>(list->itemDelegate());
    QVERIFY(delegate);
    const QFontMetrics metrics = list->fontMetrics();
    const int fileColumn = delegate->StopsInPixels(metrics).last();
    QStringList files;
    for (const QString& row : Rows(list)) files << row.section('\t', -1);
    QVERIFY2(files.contains("CThermocouple.cls"), qPrintable(files.join(" | ")));
    for (const QString& file : files)
      QVERIFY2(fileColumn + metrics.horizontalAdvance(file) <= list->viewport()->width(),
               qPrintable(QString("%1 at %2 in %3").arg(file).arg(fileColumn).arg(list->viewport()->width())));
  }

  // The keys start in the file list: Tab goes on to the procedures, then to the report
  // target and the buttons.
  void keyboardStartsInTheFileList() {
    Session run;
    QVERIFY(QTest::qWaitForWindowActive(run.window));
    run.Open("examples/vb4/INVENTRY.VBP");
    auto* files = run.Find<QListView>("FileList");
    QCOMPARE(QApplication::focusWidget(), files);
    QTest::keyClick(files, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), run.Find<QListView>("Grid"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), run.Find("OutputType0"));
  }

  // The archiver's Add files dialog starts in the project's folder, also when the
  // project was named on the command line.
  void archiverAddsFilesFromTheProjectFolder() {
    Session run;
    QVERIFY(qm::OpenProject(run.ctx, run.SourceDos("examples/vb6/Kiln.vbp")));
    QString folder;
    WhenModal([&folder](QWidget* archive) {
      WhenModal([&folder](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        folder = dialog->directory().absolutePath();
        dialog->reject();
      });
      QTest::mouseClick(archive->findChild<QPushButton*>("AddFiles"), Qt::LeftButton);
      qobject_cast<QDialog*>(archive)->reject();
    });
    run.Find<QAction>("mProjectARJ")->trigger();
    QCOMPARE(folder, QFileInfo(Session::Host("examples/vb6")).absoluteFilePath());
  }

  // A message about a window belongs to that window, not to the main window.
  void messageBoxesBelongToTheWindowTheyAreAbout() {
    Session run;
    run.Open("examples/vb6/Kiln.vbp");
    QWidget* idents = run.ShowIdentWindow();
    QVERIFY(idents);
    idents->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(idents));
    auto* list = idents->findChild<QListWidget*>("IdentList");
    QTest::mouseClick(idents->findChild<QCheckBox*>("ShowLive"), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(ClickRow(list, [](const QString& row) { return row.section('\t', 1, 1).contains("Const"); }));
    QWidget* owner = nullptr;
    QString text;
    WhenModal([&](QWidget* modal) {
      owner = modal->parentWidget();
      text = qobject_cast<QMessageBox*>(modal)->text();
      qobject_cast<QMessageBox*>(modal)->accept();
    });
    QTest::mouseClick(idents->findChild<QPushButton*>("ShowCalledBy"), Qt::LeftButton);
    QVERIFY2(text.startsWith("There are no references to "), qPrintable(text));
    QCOMPARE(owner, idents);
  }

  // The person gives the file its permission back while the error box is up and
  // presses Retry: the file is analysed, and its row no longer says it is unreadable.
  void retryOfAFileMadeReadableClearsItsMark() {
    MemorySession run;
    run.fs.AddFile("C:\\P\\P.MAK", "A.BAS\r\nB.BAS\r\n");
    run.fs.AddFile("C:\\P\\A.BAS", "Sub One ()\r\nEnd Sub\r\n");
    run.fs.AddFile("C:\\P\\B.BAS", "Sub Two ()\r\nEnd Sub\r\n");
    run.fs.FailReads("C:\\P\\B.BAS", "Permission denied");
    QString boxText;
    QString rowDuringBox;
    auto* fileList = run.program->window().findChild<QListView*>("FileList");
    WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return;
      boxText = box->text();
      rowDuringBox = qm::test::RowText(fileList, 1);
      run.fs.AllowReads("C:\\P\\B.BAS");
      QTest::mouseClick(box->button(QMessageBox::Retry), Qt::LeftButton);
    });
    run.dialogs.QueueFileName("C:\\P\\P.MAK");
    run.program->window().findChild<QAction*>("mFileOpen")->trigger();

    QCOMPARE(boxText, QString("An error occurred during analysis phase 1."));
    QVERIFY2(rowDuringBox.endsWith("\tUnreadable"), qPrintable(rowDuringBox));
    const QString row = qm::test::RowText(fileList, 1);
    QVERIFY2(row.startsWith("B.BAS\t") && row.endsWith("\tText") && !row.contains("Unreadable"),
             qPrintable(row));
    QCOMPARE(run.program->window().findChild<qm::Gauge*>("Gauge")->text(), QString("Ready!"));
    // The file's code was analysed: its procedure is listed.
    auto* grid = run.program->window().findChild<QListView*>("Grid");
    QStringList procedures;
    for (int r = 0; r < qm::test::RowCount(grid); ++r) procedures << qm::test::RowText(grid, r);
    QVERIFY2(procedures.filter("Two").size() == 1, qPrintable(procedures.join(" | ")));
  }

 private:
  // A project of count modules, each with procedures that loop and call the next.
  static void WriteProjectOfModules(const QString& folder, int count) {
    QFile project(folder + "/MODULES.VBP");
    QVERIFY(project.open(QIODevice::WriteOnly));
    for (int m = 0; m < count; ++m) {
      project.write(QString("Module=Mod%1; MOD%1.BAS\r\n").arg(m).toLatin1());
      QFile module(QString("%1/MOD%2.BAS").arg(folder).arg(m));
      QVERIFY(module.open(QIODevice::WriteOnly));
      QString text = QString("Attribute VB_Name = \"Mod%1\"\r\nOption Explicit\r\n"
                             "Public gTotal%1 As Long\r\n").arg(m);
      for (int p = 0; p < 30; ++p)
        text += QString("Sub Work%1_%2()\r\n  Dim i As Integer\r\n  For i = 1 To 10\r\n"
                        "    gTotal%1 = gTotal%1 + i\r\n  Next i\r\n  Work%1_%3\r\nEnd Sub\r\n")
                    .arg(m).arg(p).arg(p + 1);
      module.write(text.toLatin1());
    }
  }
};

QTEST_MAIN(UserSessionTest)
#include "user_session_test.moc"
