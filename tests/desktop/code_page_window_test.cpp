// The code page as a user meets it in the desktop program: a Greek project read as
// Windows-1252, then Options > Code page... chosen with the mouse, and the project's
// names as their author wrote them; a Japanese one opened under /CODEPAGE 932.
#include <QtTest>

#include <QComboBox>
#include <QDialog>
#include <QMouseEvent>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/command_line.h"
#include "app/desktop/desktop_program.h"
#include "desktop/support/desktop_services.h"
#include "desktop/support/list_rows.h"
#include "desktop/support/modal_helpers.h"
#include "platform/qt/qt_dialogs.h"
#include "views/hypertext/hypertext_paint.h"

namespace {

using qm::test::RowCount;
using qm::test::RowText;
using qm::test::WhenModal;

struct Session : qm::test::DesktopServices<qm::QtDialogs> {
  // The start-up switches, such as "/CODEPAGE 932", taken as the program takes them.
  qm::StartupOptions startup;
  qm::DesktopProgram program;
  qm::MainWindow* window = &program.window();

  explicit Session(const std::vector<std::string>& words = {})
      : startup(qm::ParseCommandLine(words, "/")), program((UseCodePage(), ctx)) {
    window->ApplyStartupOptions(startup);
    dialogs.SetParent(window);
    window->show();
  }
  void UseCodePage() {
    if (startup.CodePage != 0) ctx.run.codePage = qm::CodePage(startup.CodePage);
  }
  template <typename T = QWidget>
  T* Find(const char* name) { return window->findChild<T*>(name); }
  void OpenProject(const QString& host) {
    dialogs.QueueFileName(*fs.ToDosPath(host.toStdString()));
    Find<QAction>("mFileOpen")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Options > Code page..., where act does what the user does in the dialog.
  void ChooseCodePage(const std::function<void(QWidget*)>& act) {
    WhenModal(act);
    Find<QAction>("mOptionsCodePage")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QStringList Rows(const char* list) {
    QStringList rows;
    auto* view = Find<QListView>(list);
    for (int r = 0; r < RowCount(view); ++r) rows << RowText(view, r);
    return rows;
  }
};

// CHEM.MAK names "ΧΗΜΙΚΑ.BAS" in code page 1253; on disk it is "Χημικά.bas".
QString WriteGreekProject(const QTemporaryDir& dir) {
  auto write = [&dir](const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
  };
  write(QString::fromUtf8("Χημικά.bas"), "Sub \xD7\xE7\xEC\xE9\xEA\xDC_Click ()\r\nEnd Sub\r\n");
  write("CHEM.MAK", "\xD7\xC7\xCC\xC9\xCA\xC1.BAS\r\n");
  return dir.filePath("CHEM.MAK");
}

// "表示.frm" (95 5C 8E A6: its second byte is a backslash) with the button "ボタン", and
// the module "データ表示.bas" in code page 932; the files on disk have their UTF-8 names.
QString WriteJapaneseProject(const QTemporaryDir& dir) {
  const qm::CodePage japanese(932);
  auto write = [&](const char* utf8Name, const char* utf8Text) {
    QFile file(dir.filePath(QString::fromUtf8(utf8Name)));
    file.open(QIODevice::WriteOnly);
    const std::string bytes = japanese.FromUtf8(utf8Text);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  };
  write("表示.frm",
        "VERSION 5.00\r\nBegin VB.Form Form1\r\n   Begin VB.CommandButton ボタン\r\n   End\r\nEnd\r\n"
        "Attribute VB_Name = \"Form1\"\r\nPrivate Sub ボタン_Click()\r\n  データ表示\r\nEnd Sub\r\n");
  write("データ表示.bas", "Attribute VB_Name = \"Helpers\"\r\nPublic Sub データ表示()\r\nEnd Sub\r\n");
  write("P.VBP", "Type=Exe\r\nForm=表示.frm\r\nModule=Helpers; データ表示.bas\r\n");
  return dir.filePath("P.VBP");
}

// Clicks the row of a code page in the dialog's list, then the button.
void ClickCodePage(QWidget* dialog, int codePage, const char* button) {
  auto* list = dialog->findChild<QListWidget*>("CodePageList");
  for (int row = 0; row < list->count(); ++row)
    if (list->item(row)->data(Qt::UserRole).toInt() == codePage)
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
}

}  // namespace

class CodePageWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void choosingTheCodePageReadsTheProjectAgainInIt() {
    QTemporaryDir dir;
    Session run;
    run.OpenProject(WriteGreekProject(dir));
    // As Windows-1252 the module's name is foreign letters, and no such file is found.
    QVERIFY2(run.Rows("FileList").join('|').contains(QString::fromUtf8("×ÇÌÉÊÁ.BAS")),
             qPrintable(run.Rows("FileList").join('|')));
    QVERIFY(!run.Rows("Grid").join('|').contains("_Click"));

    // Cancel changes nothing.
    run.ChooseCodePage([](QWidget* dialog) { ClickCodePage(dialog, 1253, "Cancel"); });
    QCOMPARE(run.ctx.run.codePage.Number(), 1252);

    QString titleShown;
    run.ChooseCodePage([&](QWidget* dialog) {
      titleShown = dialog->windowTitle();
      ClickCodePage(dialog, 1253, "OK");
    });
    QCOMPARE(titleShown, QString("Code Page"));
    QCOMPARE(run.ctx.run.codePage.Number(), 1253);
    QCOMPARE(run.Setting("Options", "CodePage"), std::string("1253"));
    QVERIFY2(run.Rows("FileList").join('|').contains(QString::fromUtf8("Χημικά.bas")),
             qPrintable(run.Rows("FileList").join('|')));
    QVERIFY2(run.Rows("Grid").join('|').contains(QString::fromUtf8("Χημικά_Click")),
             qPrintable(run.Rows("Grid").join('|')));

    // The dialog opens on the code page in use.
    int selected = 0;
    run.ChooseCodePage([&](QWidget* dialog) {
      selected = dialog->findChild<QListWidget*>("CodePageList")->currentItem()->data(Qt::UserRole).toInt();
      qobject_cast<QDialog*>(dialog)->reject();
    });
    QCOMPARE(selected, 1253);
  }

  // Under /CODEPAGE 932 the procedure list shows the names of two-byte characters, and
  // clicking one and then "Procedure details" shows it and its file as named on disk.
  void aJapaneseProjectUnderTheCodePageSwitch() {
    QTemporaryDir dir;
    Session run({"/CODEPAGE", "932"});
    QCOMPARE(run.ctx.run.codePage.Number(), 932);
    run.OpenProject(WriteJapaneseProject(dir));
    const QStringList files = run.Rows("FileList");
    QVERIFY2(files.join('|').contains(QString::fromUtf8("表示.frm")), qPrintable(files.join('|')));
    const QStringList rows = run.Rows("Grid");
    // A row is the file's name (on its first procedure only), a tab and the procedure.
    int row = -1;
    for (int r = 0; r < rows.size() && row < 0; ++r)
      if (rows[r].section('\t', 1) == QString::fromUtf8("データ表示")) row = r;
    QVERIFY2(row >= 0, qPrintable(rows.join('|')));
    QVERIFY2(rows.join('|').contains(QString::fromUtf8("ボタン_Click")), qPrintable(rows.join('|')));

    auto* grid = run.Find<QListView>("Grid");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, qm::test::RowRect(grid, row).center());
    QTest::mouseClick(run.Find<QPushButton>("ShowProcDet"), Qt::LeftButton);
    QWidget* details = run.window->Windows().Find("ProcData");
    QVERIFY(details && details->isVisible());
    QCOMPARE(details->findChild<QLabel*>("ProcName")->text(), QString::fromUtf8("データ表示"));
    QCOMPARE(details->findChild<QLabel*>("Filename")->text(), dir.filePath(QString::fromUtf8("データ表示.bas")));
  }

  // In the hypertext view a two-byte character takes two cells, as a full-width glyph
  // does, and either of them is that character: the pointer over either cell of the
  // second character of a procedure's name is over that name, and a click follows it.
  void hypertextTwoByteCharactersTakeTwoCells() {
    QTemporaryDir dir;
    const qm::CodePage japanese(932);
    auto write = [&](const char* utf8Name, const char* utf8Text) {
      QFile file(dir.filePath(QString::fromUtf8(utf8Name)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      const std::string bytes = japanese.FromUtf8(utf8Text);
      file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    };
    write("補助.bas", "Attribute VB_Name = \"Helpers\"\r\nPrivate 合計 As Long\r\nPublic Sub 表示()\r\n"
                    "  合計 = 合計 + 1: 表示する 合計\r\nEnd Sub\r\nPublic Sub 表示する(ByVal n As Long)\r\nEnd Sub\r\n");
    write("P.VBP", "Type=Exe\r\nModule=Helpers; 補助.bas\r\n");
    Session run({"/CODEPAGE", "932"});
    run.OpenProject(dir.filePath("P.VBP"));
    auto* grid = run.Find<QListView>("Grid");
    const QStringList rows = run.Rows("Grid");
    int row = 0;
    while (row < rows.size() && rows[row].section('\t', 1) != QString::fromUtf8("表示")) ++row;
    QVERIFY2(row < rows.size(), qPrintable(rows.join('|')));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, qm::test::RowRect(grid, row).center());
    QTest::mouseClick(run.Find<QPushButton>("ShowHypertext"), Qt::LeftButton);
    auto* picture = run.window->findChild<QWidget*>("HyperText");
    QVERIFY(picture && picture->isVisible());

    // Line 2: "  合計 = 合計 + 1: 表示する 合計"; 示 of 表示する takes cells 21 and 22, and
    // the blank before 表 is cell 18.
    const QFont font = qm::HypertextFont();
    const double w = QFontMetricsF(font).horizontalAdvance(QString(100, 'W')) / 100.0;
    const int h = QFontMetrics(font).height();
    auto hover = [&](int cell) {
      const QPoint at(static_cast<int>((cell + 0.5) * w), h + h / 2);
      QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(picture, &move);
      return run.Find<QLabel>("LinkDescr")->text();
    };
    QVERIFY2(!hover(18).contains(QString::fromUtf8("表示する")), qPrintable(hover(18)));
    for (int cell : {21, 22}) {
      const QString shown = hover(cell);
      QVERIFY2(shown.contains(QString::fromUtf8("表示する")), qPrintable(QString::number(cell) + ": " + shown));
    }
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(static_cast<int>(22.5 * w), h + h / 2));
    QCOMPARE(run.window->findChild<QComboBox*>("ProcList")->currentText(), QString::fromUtf8("表示する"));
  }
};

QTEST_MAIN(CodePageWindowTest)
#include "code_page_window_test.moc"
