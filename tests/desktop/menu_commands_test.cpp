// Every menu command of the analysed sample, triggered through the program's own
// wiring: each opens its window or dialog, or does what it does, without an error.
#include <QtTest>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QRadioButton>

#include "desktop/support/desktop_session.h"
#include "platform/ansi_text.h"

namespace {

using qm::test::DesktopSession;

enum class Expect {
  Window,      // a window of that name is shown
  Modal,       // a modal dialog of that name comes up (and is cancelled)
  FileDialog,  // a file dialog is asked for (and cancelled)
  Checked,     // the item is checked afterwards
  Toggled,     // the item's check mark changes
  Option,      // the "Report to:" option of that name is checked afterwards
  Url,         // a page is opened in the browser
  Closed,      // the main window is closed
};

struct Case {
  const char* item;
  Expect expect;
  const char* name = "";
};

// In menu order; the Report menu before the target changes of the Options menu.
const Case kCases[] = {
    {"mFileOpen", Expect::FileDialog},
    {"mFileConstants", Expect::Modal, "ConstantsModule"},
    {"mProjectARJ", Expect::Modal, "Archive"},
    {"mProjectFind", Expect::Modal, "Find"},
    {"mViewFile", Expect::Window, "FileData"},
    {"mViewProcedure", Expect::Window, "ProcData"},
    {"mViewIdents", Expect::Window, "IdentData"},
    {"mViewComplexity", Expect::Modal, "ProcListDialog"},
    {"mViewLoops", Expect::Modal, "ProcListDialog"},
    {"mViewFileTree", Expect::Window, "OLTree"},
    {"mViewProcTree0", Expect::Window, "OLTree"},
    {"mViewProcTree1", Expect::Window, "OLTree"},
    {"mViewProcTree2", Expect::Window, "OLTree"},
    {"mProjectHypertext", Expect::Window, "HyperTextForm"},
    {"mReportFile", Expect::Window, "XMessageForm"},
    {"mReportProcedure", Expect::Window, "XMessageForm"},
    {"mProjectTreeType0", Expect::Window, "XMessageForm"},
    {"mProjectTreeType1", Expect::Window, "XMessageForm"},
    {"mProjectTreeType2", Expect::Window, "XMessageForm"},
    {"mProjectListFiles", Expect::Modal, "AskListFiles"},
    {"mProjectListProcedures", Expect::Modal, "ListPrcs"},
    {"mProjectListVars", Expect::Modal, "ListIdents"},
    {"mNeedlessGlobals", Expect::Window, "XMessageForm"},
    {"mReportDLLs", Expect::Window, "XMessageForm"},
    {"mProjectProblems", Expect::Window, "XMessageForm"},
    {"mReportProject", Expect::Window, "XMessageForm"},
    {"mOptionsDblClick0", Expect::Checked},
    {"mOptionsDblClick1", Expect::Checked},
    {"mOutputSwitch1", Expect::Option, "OutputType1"},
    {"mOutputSwitch0", Expect::Option, "OutputType0"},
    {"mOutputSwitch2", Expect::Modal, "OutputFormat"},
    {"mOutputSwitch3", Expect::Modal, "OutputFormat"},
    {"mPrinterSetup", Expect::Modal, "PrinterSetupDialog"},
    {"mOptionsPrinterFont", Expect::Modal, "PrinterFontDialog"},
    {"mEnhancedDisplay", Expect::Toggled},
    {"mGray", Expect::Toggled},
    {"mOutputUseWord", Expect::Toggled},
    {"mOptionsHypertext", Expect::Modal, "HypertextOptions"},
    {"mHelpContents", Expect::Url},
    {"mHelpAbout", Expect::Modal, "About"},
    {"mFileExit", Expect::Closed},
};

bool WindowShown(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return true;
  return false;
}

void CloseOtherWindows(QWidget& main) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &main && w->isVisible() && !qobject_cast<QMenu*>(w)) w->close();
}

}  // namespace

class MenuCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyMenuCommandDoesItsWork() {
    DesktopSession s;
    QStringList opened;
    s.window().SetUrlOpener([&opened](const QUrl& url) {
      opened << url.toString();
      return std::string();
    });
    s.window().show();
    QVERIFY(s.Open("examples/vb4/INVENTRY.VBP"));
    QCOMPARE(s.ctx.status.AnalysisState, 2);
    int loadItems = 0;
    for (int p = 1; p <= s.ctx.ProcCount(); ++p)
      if (qm::TextEquals(qm::RightTrim(s.ctx.procs[p].Name), "LoadItems")) loadItems = p;
    QVERIFY(loadItems);
    s.window().SelectProcedure(loadItems);

    // Cancels the modal dialog that comes up and remembers its name.
    QString modal;
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, [&modal] {
      QWidget* m = QApplication::activeModalWidget();
      if (!m) return;
      modal = m->objectName();
      if (auto* dialog = qobject_cast<QDialog*>(m)) dialog->reject();
      else m->close();
    });

    for (const Case& c : kCases) {
      QAction* item = s.Item(c.item);
      QVERIFY2(item, c.item);
      for (QMenu* menu : s.window().findChildren<QMenu*>()) emit menu->aboutToShow();
      QVERIFY2(item->isVisible() && item->isEnabled(), c.item);
      CloseOtherWindows(s.window());
      s.dialogs.ClearMessages();
      const size_t fileRequests = s.dialogs.fileRequests().size();
      const bool wasChecked = item->isChecked();
      modal.clear();
      closer.start();
      item->trigger();
      QCoreApplication::processEvents();

      switch (c.expect) {
        case Expect::Window: QTRY_VERIFY2(WindowShown(c.name), c.item); break;
        case Expect::Modal: QTRY_VERIFY2(modal == c.name, qPrintable(QString(c.item) + ": " + modal)); break;
        case Expect::FileDialog: QVERIFY2(s.dialogs.fileRequests().size() == fileRequests + 1, c.item); break;
        case Expect::Checked: QVERIFY2(item->isChecked(), c.item); break;
        case Expect::Toggled: QVERIFY2(item->isChecked() != wasChecked, c.item); break;
        case Expect::Option: QVERIFY2(s.Find<QRadioButton>(c.name)->isChecked(), c.item); break;
        case Expect::Url: QVERIFY2(!opened.isEmpty(), c.item); break;
        case Expect::Closed: QVERIFY2(!s.window().isVisible(), c.item); break;
      }
      closer.stop();
      if (c.expect != Expect::Modal) QVERIFY2(modal.isEmpty(), qPrintable(QString(c.item) + ": " + modal));
      for (const auto& m : s.dialogs.messages())
        QVERIFY2(m.icon != qm::MessageIcon::Critical && m.icon != qm::MessageIcon::Exclamation,
                 qPrintable(QString(c.item) + ": " + QString::fromStdString(m.text)));
    }
  }
};

QTEST_MAIN(MenuCommandsTest)
#include "menu_commands_test.moc"
