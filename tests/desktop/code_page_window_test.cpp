// The code page as a user meets it in the desktop program: a Greek project read as
// Windows-1252, then Options > Code page... chosen with the mouse, and the project's
// names as their author wrote them.
#include <QtTest>

#include <QDialog>
#include <QFile>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/desktop/desktop_program.h"
#include "desktop/support/desktop_services.h"
#include "desktop/support/list_rows.h"
#include "desktop/support/modal_helpers.h"
#include "platform/qt/qt_dialogs.h"

namespace {

using qm::test::RowCount;
using qm::test::RowText;
using qm::test::WhenModal;

struct Session : qm::test::DesktopServices<qm::QtDialogs> {
  qm::DesktopProgram program{ctx};
  qm::MainWindow* window = &program.window();

  Session() {
    dialogs.SetParent(window);
    window->show();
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
    QVERIFY2(run.Rows("FileList").join('|').contains(QString::fromUtf8("ΧΗΜΙΚΑ.BAS")),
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
};

QTEST_MAIN(CodePageWindowTest)
#include "code_page_window_test.moc"
