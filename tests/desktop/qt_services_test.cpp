// The Qt platform services and the drawing helpers of the main window: dialog answers
// queued ahead of time, name filters, the event pump's throttle, tab stops and texts.
#include <QtTest>

#include <QListWidget>
#include <QAbstractButton>
#include <QMessageBox>

#include "app/desktop/gauge.h"
#include "app/desktop/main_window.h"
#include "platform/ansi_text.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_text.h"
#include "widgets/tab_stop_delegate.h"

namespace {

// A file system that maps nothing: the dialogs only need it for path conversion.
class NoFileSystem final : public qm::FileSystem {
 public:
  // The stub answers with empty results, false or fixed folder names, so a test built on it
  // touches no disk. Since neither direction of the path conversion yields anything, the DOS name
  // queued below must come back from OpenFile exactly as it went in.
  qm::ReadResult ReadFile(const std::string&) override { return {}; }
  std::optional<qm::FileStat> Stat(const std::string&) override { return std::nullopt; }
  bool IsDirectory(const std::string&) override { return false; }
  std::vector<std::string> ListDirectory(const std::string&) override { return {}; }
  bool WriteFile(const std::string&, const std::string&, bool, std::string*) override { return false; }
  bool RemoveFile(const std::string&) override { return false; }
  std::string CurrentDrive() override { return "Z:"; }
  std::string CurrentDirectoryOf(const std::string&) override { return "Z:\\"; }
  bool ChangeDirectory(const std::string&) override { return false; }
  std::string WindowsDirectory() override { return "C:\\WINDOWS"; }
  std::string SystemDirectory() override { return "C:\\WINDOWS\\SYSTEM"; }
  std::vector<std::string> SearchPath() override { return {}; }
  std::optional<std::string> ToHostPath(const std::string&) override { return std::nullopt; }
  std::optional<std::string> ToDosPath(const std::string&) override { return std::nullopt; }
};

}  // namespace

// QtTest runs the private slots one by one as test functions, and a slot whose name ends in _data
// fills the table for its namesake. Each test builds its own dialogs, pump or widget, so none
// depends on another having run before it.
class QtServicesTest : public QObject {
  Q_OBJECT

 private slots:
  void queuedAnswersStandInForDialogs() {
    NoFileSystem fs;
    qm::QtDialogs dialogs(fs);
    // Message answers and file names are queued separately, and each queue is used up in order:
    // Retry goes to the first box and Ignore to the second. OpenFile and SaveFile share the one
    // queue of names, so the empty name is left for SaveFile.
    dialogs.QueueAnswer(qm::MessageAnswer::Retry);
    dialogs.QueueAnswer(qm::MessageAnswer::Ignore);
    dialogs.QueueFileName("Z:\\HOME\\ME\\PROJ.VBP");
    dialogs.QueueFileName("");

    QCOMPARE(dialogs.MessageBox("An error occurred during analysis phase 1.", "Overflow",
                                qm::MessageIcon::Exclamation, qm::MessageButtons::AbortRetryIgnore),
             qm::MessageAnswer::Retry);
    QCOMPARE(dialogs.MessageBox("second", "", qm::MessageIcon::Information,
                                qm::MessageButtons::AbortRetryIgnore),
             qm::MessageAnswer::Ignore);
    qm::FileDialogRequest request{"Open Project", "", "vbp", "Project files|*.vbp|All files|*.*", 1};
    QCOMPARE(QString::fromStdString(dialogs.OpenFile(request)), QString("Z:\\HOME\\ME\\PROJ.VBP"));
    QCOMPARE(QString::fromStdString(dialogs.SaveFile(request)), QString());

    // Requests answered from a queue are recorded too, which lets other tests check what the user
    // would have been asked.
    QCOMPARE(dialogs.messages().size(), size_t(2));
    QCOMPARE(QString::fromStdString(dialogs.messages()[0].title), QString("Overflow"));
    QCOMPARE(dialogs.messages()[0].icon, qm::MessageIcon::Exclamation);
    QCOMPARE(dialogs.fileRequests().size(), size_t(2));
    QCOMPARE(QString::fromStdString(dialogs.fileRequests()[0].title), QString("Open Project"));
  }

  // Without a queued answer the real box is shown; pressing a button answers it.
  void messageBoxMapsTheButtonPressed() {
    NoFileSystem fs;
    qm::QtDialogs dialogs(fs);
    // The timer has to be set before MessageBox is called, because that call does not return until
    // the box is answered. The zero timeout fires inside the box's own event loop, when the box is
    // already the active modal widget.
    QTimer::singleShot(0, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      QCOMPARE(box->text(), QString::fromUtf8("Caf\xC3\xA9 not found"));  // from Windows-1252
      QCOMPARE(box->icon(), QMessageBox::Warning);
      QCOMPARE(box->buttons().size(), 3);
      box->button(QMessageBox::Ignore)->click();
    });
    // The single byte E9 stands for é, which the check above spells as the UTF-8 pair C3 A9.
    QCOMPARE(dialogs.MessageBox("Caf\xE9 not found", "", qm::MessageIcon::Exclamation,
                                qm::MessageButtons::AbortRetryIgnore),
             qm::MessageAnswer::Ignore);
  }

  void nameFiltersOfferBothCases() {
    // Description and patterns alternate between the bars. Each pattern is doubled in upper case
    // because host file names may be case-sensitive, and *.* turns into a plain * so that names
    // without a dot are offered as well.
    QStringList filters = qm::ToQtNameFilters("Project files|*.vbp;*.mak;*.anl|All files|*.*");
    QCOMPARE(filters, QStringList({"Project files (*.vbp *.VBP *.mak *.MAK *.anl *.ANL)",
                                   "All files (*)"}));
    QCOMPARE(qm::ToQtNameFilters(""), QStringList());
    // A name that lists its patterns itself shows them once.
    QCOMPARE(qm::ToQtNameFilters("Text file (*.txt)|*.txt"), QStringList({"Text file (*.txt *.TXT)"}));
  }

  void eventPumpIsThrottled() {
    // The first call is let through and the other 9999 fall within the interval, so the loop must
    // finish before the interval has passed. An interval of 0 turns the throttle off, and every
    // call counts.
    qm::QtEventPump pump(1000);
    for (int i = 0; i < 10000; ++i) pump.ProcessEvents();
    QCOMPARE(pump.pumpCount(), 1LL);

    qm::QtEventPump eager(0);
    eager.ProcessEvents();
    eager.ProcessEvents();
    QCOMPARE(eager.pumpCount(), 2LL);
  }

  // Each row gives the segment widths, the tab stops and the expected left edge of each segment.
  // The column names must match the QFETCH names in the test function exactly.
  void tabbedSegmentPositions_data() {
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("stops");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("columns at their stops") << QList<int>{50, 20, 10} << QList<int>{100, 150}
                                            << QList<int>{0, 100, 150};
    // The first segment ends at 120, beyond the stop at 100, so the second one starts at 150.
    QTest::newRow("long name skips to the next stop")
        << QList<int>{120, 20} << QList<int>{100, 150} << QList<int>{0, 150};
    // A stop must lie strictly to the right of the text: a segment that ends at exactly 100 would
    // otherwise touch the next one.
    QTest::newRow("ending on a stop moves on") << QList<int>{100, 5} << QList<int>{100, 150}
                                               << QList<int>{0, 150};
    // Default tabs are counted from the last stop, not from zero. The second segment ends at 110
    // and the third starts at 100 + 32 = 132; that one ends at 142 and the fourth starts at 164.
    QTest::newRow("past the last stop every default tab")
        << QList<int>{10, 10, 10, 10} << QList<int>{100} << QList<int>{0, 100, 132, 164};
    QTest::newRow("no stops") << QList<int>{10, 40} << QList<int>{} << QList<int>{0, 64};
    QTest::newRow("no tab") << QList<int>{10} << QList<int>{100} << QList<int>{0};
  }
  void tabbedSegmentPositions() {
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, stops);
    QFETCH(QList<int>, expected);
    // The row without stops gets a different default, so its 64 can only come from the argument
    // passed here.
    int defaultTab = stops.isEmpty() ? 64 : 32;
    QCOMPARE(qm::TabbedSegmentPositions(widths, stops, defaultTab), expected);
  }

  void delegateStopsFollowTheFont() {
    QFont font;
    font.setPixelSize(13);
    QFontMetrics metrics(font);
    qm::TabStopDelegate delegate({110, 160, 190});
    QList<int> stops = delegate.StopsInPixels(metrics);
    QCOMPARE(stops.size(), 3);
    double unit = qm::DialogUnitWidth(metrics);
    // The font family depends on the machine, so the stops are compared with the measured unit
    // instead of fixed pixels. The tolerance of one pixel allows for rounding.
    QVERIFY(unit > 0.5);
    QVERIFY(qAbs(stops[0] - 110 * unit) <= 1);
    QVERIFY(stops[0] < stops[1] && stops[1] < stops[2]);
  }

  void captionsAndColours() {
    // A doubled ampersand stands for a literal one, while a single one only marks the access key
    // and is dropped.
    QCOMPARE(qm::CaptionText("Non-local vars && consts:"), QString("Non-local vars & consts:"));
    QCOMPARE(qm::CaptionText("Fil&es:"), QString("Files:"));
    // Red is in the lowest byte and blue in the third: 0x00E0FFFF gives red 255, green 255 and
    // blue 224.
    QCOMPARE(qm::FromVbColor(0x00E0FFFF), QColor(255, 255, 224));
    QCOMPARE(qm::FromVbColor(0x000080FF), QColor(255, 128, 0));
  }

  void textConversion() {
    // The literal is split after the escape because D is a hex digit and would otherwise be read
    // as part of it.
    QCOMPARE(qm::AnsiToQString(qm::CodePage(), "M\xD3" "DULO1.BAS"), QString::fromUtf8("M\xC3\x93" "DULO1.BAS"));
    QCOMPARE(qm::QStringToAnsi(qm::CodePage(), QString::fromUtf8("m\xC3\xB3" "dulo")), std::string("m\xF3" "dulo"));
    // Every byte converts as the engine's own UTF-8 conversion has it, 0x80-0x9F included.
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    QCOMPARE(qm::AnsiToQString(qm::CodePage(), all), QString::fromStdString(qm::Cp1252ToUtf8(all)));
  }

  void gaugeFillsInProportion() {
    qm::Gauge gauge;
    gauge.resize(202, 20);  // 200 pixels inside the border
    gauge.SetProgress(1, 4);
    QCOMPARE(gauge.FilledWidth(), 50);
    // A value above the maximum fills the gauge and no more; a maximum of 0 leaves it empty
    // instead of dividing by zero.
    gauge.SetProgress(9, 4);
    QCOMPARE(gauge.FilledWidth(), 200);
    gauge.SetProgress(3, 0);
    QCOMPARE(gauge.FilledWidth(), 0);
    gauge.ShowText("Ready!");
    QCOMPARE(gauge.text(), QString("Ready!"));
    QCOMPARE(gauge.FilledWidth(), 0);
  }

  // Values that fill no new pixel are passed over without a repaint; every value that
  // fills one is drawn, for any maximum, also after the gauge was made wider.
  void gaugeRepaintsExactlyWhenAPixelIsFilled() {
    struct PaintCounter : QObject {
      int paints = 0;
      bool eventFilter(QObject*, QEvent* e) override {
        // The comparison adds 0 or 1, and returning false lets the gauge still receive the event
        // and paint itself.
        paints += e->type() == QEvent::Paint;
        return false;
      }
    };
    // The smallest maximum is walked in steps of 1, the others in about 3000 steps, far more than
    // there are pixels. With the largest one, value times width no longer fits in 32 bits.
    for (long long max : {977LL, 8000000LL, 300000007LL}) {
      qm::Gauge gauge;
      gauge.resize(153, 20);
      gauge.show();
      QVERIFY(QTest::qWaitForWindowExposed(&gauge));
      PaintCounter counter;
      gauge.installEventFilter(&counter);
      const long long step = std::max(1LL, max / 3000);
      for (int round = 0; round < 2; ++round) {
        if (round == 1) gauge.resize(253, 20);
        // Paints left over from showing or resizing are delivered here, so that they are not
        // counted for the first value.
        QCoreApplication::processEvents();
        int width = gauge.FilledWidth();
        // The step is clamped to max and the loop ends only after max itself was set, so the full
        // gauge is reached even when the steps do not divide the maximum evenly.
        for (long long value = 0;; value = std::min(max, value + step)) {
          gauge.SetProgress(value, max);
          const int before = counter.paints;
          const bool grew = gauge.FilledWidth() != width;
          width = gauge.FilledWidth();
          if (grew || value % (step * 7) == 0) {  // the others: a sample is looked at
            QCoreApplication::processEvents();
            QCOMPARE(counter.paints > before, grew);
          }
          if (value == max) break;
        }
        QCOMPARE(width, gauge.width() - 2);
      }
    }
  }
};

QTEST_MAIN(QtServicesTest)
#include "qt_services_test.moc"
