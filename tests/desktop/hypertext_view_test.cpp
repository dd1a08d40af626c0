// The hypertext view and its options dialog over the bundled VB4 sample, analysed from
// its files: the text shown, links under the pointer, following them and going back,
// the pop-up menus, the callers list, copying, and the options and their settings.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

#include "analysis/open_project.h"
#include "desktop/support/desktop_services.h"
#include "app/desktop/main_window.h"
#include "app/startup_paths.h"
#include "platform/ansi_text.h"
#include "platform/host_file_system.h"
#include "platform/ini_file.h"
#include "platform/posix/scripted_dialogs.h"
#include "support/memory_clipboard.h"
#include "views/hypertext/hypertext_form.h"
#include "views/hypertext/hypertext_options.h"
#include "views/hypertext/hypertext_paint.h"
#include "views/hypertext/show_hypertext.h"

namespace {

// One program run over the sample, with scripted message boxes.
struct SampleRun : qm::test::DesktopServices<qm::ScriptedDialogs> {
  // Copies made by the form end up here, where the tests read them back. It is declared before
  // window because the services hold a pointer to it that has to stay valid while the window
  // exists.
  qm::MemoryClipboard clipboard;
  std::unique_ptr<qm::MainWindow> window;

  // Passing false leaves the project closed, for tests that open a copy of their own or need only
  // the options. A failure to open is not reported here: the tables stay empty and the lookups
  // below return 0, which the tests check.
  explicit SampleRun(bool open = true) {
    ctx.svc.clipboard = &clipboard;
    window = std::make_unique<qm::MainWindow>(ctx);
    ctx.svc.view = window.get();
    if (open) {
      auto dos = fs.ToDosPath(QUILLMAP_SOURCE_DIR "/examples/vb4/INVENTRY.VBP");
      if (dos) qm::OpenProject(ctx, *dos);
    }
  }

  // Compares the end of the path, case-sensitively, and returns 0 when nothing matches. The length
  // is tested first because the subtraction is unsigned and would wrap around for a name shorter
  // than nameEnd.
  int File(const char* nameEnd) const {
    for (int f = 1; f <= ctx.FileCount(); ++f) {
      const std::string& n = ctx.files[f].Name;
      if (n.size() >= strlen(nameEnd) && n.compare(n.size() - strlen(nameEnd), std::string::npos, nameEnd) == 0)
        return f;
    }
    return 0;
  }
  // Passes over procedures that are only declared from a DLL, since they have no text of their own
  // to show. Returns 0 when there is no match.
  int Proc(const char* name) const {
    for (int p = 1; p <= ctx.ProcCount(); ++p)
      if (qm::TextEquals(qm::RightTrim(ctx.procs[p].Name), name) && !ctx.procs[p].IsDeclare) return p;
    return 0;
  }
  // Asks for the form anew at each call, so a test can use it before anything has been shown, for
  // example to set a hook.
  qm::HyperTextForm& Form() { return qm::HypertextFormOf(ctx, window.get()); }
  template <typename T = QWidget>
  T* Find(const char* name) { return Form().findChild<T*>(name); }

  // The width of one character of the view's font, fractional as the view draws it.
  static double CharWidth() {
    // Measured over a hundred characters to keep the fraction. With a width of 7.2 pixels column
    // 50 starts at 352.8; a width rounded to 7 would put it at 343, more than a character too far
    // left.
    return QFontMetricsF(qm::HypertextFont()).horizontalAdvance(QString(100, 'W')) / 100.0;
  }
  // The centre of a reference's first character on the picture.
  QPoint PointOf(const qm::DisplayRef& ref) {
    double w = CharWidth();
    int h = QFontMetrics(qm::HypertextFont()).height();
    int top = Find<QScrollBar>("VScroll")->value();
    int left = Find<QScrollBar>("HScroll")->value();
    return QPoint(static_cast<int>((ref.column - 1 - left + 0.5) * w), (ref.line - 1 - top) * h + h / 2);
  }
  // The first reference with this name, 0 when none.
  int RefNamed(const char* name) {
    // The result is an index into the form's current list, so it is valid only until another
    // procedure is shown.
    const qm::DisplayList& list = Form().References();
    for (int i = 1; i <= list.Count(); ++i)
      if (qm::TextEquals(list[i].name, name)) return i;
    return 0;
  }
};

// The actions of the pop-up menu that opens next, read and closed from a timer.
QStringList CapturePopup(const std::function<void()>& open) {
  // The timer is started first because open has to block until the menu closes: the lambda runs
  // inside the menu's own event loop and fills this local list. Closing the menu there is what
  // lets open return.
  QStringList captions;
  QTimer::singleShot(100, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      // Hidden actions and separators are left out, so the list is what a user could read in the
      // menu.
      for (QAction* action : menu->actions())
        if (action->isVisible() && !action->isSeparator()) captions << action->text();
      menu->close();
    }
  });
  open();
  return captions;
}

}  // namespace

// The slots are separate tests with a SampleRun of their own. They call the view's entry points
// directly and then work the form through its named controls.
class HypertextViewTest : public QObject {
  Q_OBJECT

 private slots:
  void opensOnAProcedureWithItsText() {
    SampleRun run;
    // Later checks, such as the list of callers, need the analysis to be complete, so this is
    // confirmed before anything is shown.
    QCOMPARE(run.ctx.status.AnalysisState, 2);
    int file = run.File("INVENTORY.BAS");
    int proc = run.Proc("ReadSetting");
    QVERIFY(file && proc);
    qm::ShowHypertext(run.ctx, file, proc, run.window.get());
    qm::HyperTextForm& form = run.Form();
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowTitle(), QString("Inventory.bas - ReadSetting"));
    QCOMPARE(run.Find<QComboBox>("ProcList")->currentText(), QString("ReadSetting"));
    // The template's default type finds the widgets; the actions in the second list are not
    // widgets and need their own type.
    for (const char* name : {"HyperText", "VScroll", "HScroll", "FileList", "Back", "CalledByButton",
                             "LinkDescr", "LinkFile", "UpdateIt", "ClearIt"})
      QVERIFY2(run.Find(name), name);
    for (const char* name : {"mViewFind", "mViewOptions", "mViewBack", "mViewcalledBy",
                             "mViewDetails", "mClose", "mEditCopyAll"})
      QVERIFY2(run.Find<QAction>(name), name);
    // The button exists from the start, as checked above, but is not visible here.
    QVERIFY(!run.Find("UpdateIt")->isVisible());

    // Text is drawn: the picture is not blank.
    QImage shot = run.Find("HyperText")->grab().toImage();
    // One pixel that differs from white is enough, and both loops stop at the first. This proves
    // that something was painted, not that the text is right.
    bool inked = false;
    for (int y = 0; y < shot.height() && !inked; ++y)
      for (int x = 0; x < shot.width() && !inked; ++x) inked = shot.pixelColor(x, y) != Qt::white;
    QVERIFY(inked);

    // The file list holds only the Basic files saved as text.
    auto* files = run.Find<QComboBox>("FileList");
    for (int i = 0; i < files->count(); ++i) QVERIFY(!files->itemText(i).endsWith(".FRX"));

    // Procedure 0 stands for no particular one; the form then shows the file's declarations
    // section.
    qm::ShowHypertext(run.ctx, file, 0, run.window.get());
    QVERIFY(run.ctx.procs[run.Form().CurrentProc()].IsDeclarations);
  }

  void refusesFilesItCannotShow() {
    SampleRun run;
    int frx = run.File("FRMMAIN.FRX");
    QVERIFY(frx);
    // Four refusals in a row, each adding one message: an .FRX through the command, nothing
    // selected, the same .FRX through the direct call, and a Basic file during an analysis. The
    // command and the direct call word the first refusal differently, and the order here is the
    // order of the checks below.
    qm::ShowHypertextCommand(run.ctx, frx, 0, run.window.get());
    qm::ShowHypertextCommand(run.ctx, 0, 0, run.window.get());
    qm::ShowHypertext(run.ctx, frx, 0, run.window.get());
    // Set by hand. The file that follows can normally be shown, so this flag is the only reason
    // for the refusal.
    run.ctx.status.AnalysisRunning = true;
    qm::ShowHypertext(run.ctx, run.File("INVENTORY.BAS"), 0, run.window.get());
    const auto& m = run.dialogs.messages();
    QCOMPARE(m.size(), size_t(4));
    QCOMPARE(QString::fromStdString(m[0].text), QString("Cannot show hypertext, file frmMain.frx is not a Basic file."));
    QCOMPARE(QString::fromStdString(m[1].text),
             QString("Select a file or a procedure to see and press the Hypertext button again."));
    QVERIFY(m[1].icon == qm::MessageIcon::Information);
    QCOMPARE(QString::fromStdString(m[2].text), QString(qm::kNotTextBasicMessage));
    QCOMPARE(QString::fromStdString(m[3].text), QString(qm::kAnalysisRunningMessage));
  }

  void historyGoesBackAndClears() {
    SampleRun run;
    int file = run.File("INVENTORY.BAS");
    int a = run.Proc("ReadSetting"), b = run.Proc("WriteSetting");
    // The visits are A, B, A. Unlike the selection of a procedure already on show, the second A is
    // a visit of its own, so Back leads to B and then to the first A.
    qm::ShowHypertext(run.ctx, file, a, run.window.get());
    qm::ShowHypertext(run.ctx, file, b, run.window.get());
    qm::ShowHypertext(run.ctx, file, a, run.window.get());
    qm::HyperTextForm& form = run.Form();
    run.Find<QPushButton>("Back")->click();
    QCOMPARE(form.CurrentProc(), b);
    // The menu action and the button share one history: the action continues where the button
    // stopped.
    run.Find<QAction>("mViewBack")->trigger();
    QCOMPARE(form.CurrentProc(), a);
    run.Find<QPushButton>("Back")->click();  // the oldest: nothing happens
    QCOMPARE(form.CurrentProc(), a);

    // Alt+Down shows the next procedure of the list.
    form.activateWindow();
    // The shortcut needs an active window, and activation is asynchronous, so the key is sent only
    // once it has happened.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(run.Find("HyperText"), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(run.Find<QComboBox>("ProcList")->currentText(), QString("WriteSetting"));

    // Clearing hides the form but does not delete it, so the reference can still be used to look
    // at the history.
    qm::ClearHypertext(run.window.get());
    QVERIFY(!form.isVisible());
    // An empty history stands at position 1 with every slot 0, the value that is not a procedure
    // index.
    QCOMPARE(form.History().position, 1);
    for (int slot : form.History().procs) QCOMPARE(slot, 0);
  }

  void copyPutsTheProcedureOnTheClipboard() {
    SampleRun run;
    qm::ShowHypertext(run.ctx, run.File("INVENTORY.BAS"), run.Proc("WriteSetting"), run.window.get());
    run.Find<QAction>("mEditCopyAll")->trigger();
    const std::string text = run.clipboard.Text();
    // The copy must hold the procedure from its heading to its end, with the line ends of Windows
    // text.
    QVERIFY2(text.find("Public Sub WriteSetting(") != std::string::npos, text.c_str());
    QVERIFY(text.find("End Sub") != std::string::npos);
    QVERIFY(text.find("\r\n") != std::string::npos);
    QVERIFY(text.find("LoadItems") == std::string::npos);  // stops at the next procedure
  }

  // The text, its links and a copy come from one reading made when the procedure is
  // shown, so editing the file afterwards changes none of them.
  void aShownProcedureKeepsTheTextItWasShownWith() {
    // Works on a copy in the run's own home folder, because the test overwrites a source file and
    // must not touch the sample.
    SampleRun run(false);
    const QString copy = run.home.filePath("vb4");
    QVERIFY(QDir().mkpath(copy));
    for (const QString& name : QDir(QUILLMAP_SOURCE_DIR "/examples/vb4").entryList(QDir::Files))
      QVERIFY(QFile::copy(QUILLMAP_SOURCE_DIR "/examples/vb4/" + name, copy + "/" + name));
    auto dos = run.fs.ToDosPath((copy + "/INVENTRY.VBP").toStdString());
    QVERIFY(dos && qm::OpenProject(run.ctx, *dos));
    qm::ShowHypertext(run.ctx, run.File("INVENTORY.BAS"), run.Proc("WriteSetting"), run.window.get());
    // Taken before the file is changed and compared with the count at the end. It has to be above
    // 0, or the comparison would prove nothing.
    const int links = run.Form().References().Count();
    QVERIFY(links > 0);

    QFile module(copy + "/Inventory.bas");
    QVERIFY(module.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Leaves a module without any procedure, so text or links read from the file now would be
    // visibly different.
    module.write("Attribute VB_Name = \"Inventory\"\r\n");
    module.close();
    // Forces the view to paint after the change; a view that went back to the file while painting
    // would do it here.
    run.Find("HyperText")->grab();
    run.Find<QAction>("mEditCopyAll")->trigger();
    QVERIFY(run.dialogs.messages().empty());
    QVERIFY(run.clipboard.Text().find("Public Sub WriteSetting(") != std::string::npos);
    QCOMPARE(run.Form().References().Count(), links);
  }

  void linksDescribeFollowAndGoBack() {
    SampleRun run;
    int file = run.File("INVENTORY.BAS");
    int readSetting = run.Proc("ReadSetting");
    qm::ShowHypertext(run.ctx, file, readSetting, run.window.get());
    int ref = run.RefNamed("IniFileName");
    QVERIFY(ref);
    qm::HyperTextForm& form = run.Form();
    QWidget* picture = run.Find("HyperText");
    // A copy, not a reference: following the link replaces the form's list, and the position is
    // still needed until then.
    const qm::DisplayRef target = form.References()[ref];
    QCOMPARE(target.kind, std::uint8_t(qm::kDisplaySameFileProc));

    QCOMPARE(form.ReferenceAt(run.PointOf(target)), ref);
    // One character to the left of the name is outside the link. The result there is -1, not 0.
    // The width is rounded to the nearest pixel because QPoint takes whole numbers.
    QCOMPARE(form.ReferenceAt(run.PointOf(target) - QPoint(static_cast<int>(SampleRun::CharWidth() + 0.5), 0)), -1);
    // A move without a button, as the pointer makes it over the picture.
    QMouseEvent move(QEvent::MouseMove, run.PointOf(target), picture->mapToGlobal(run.PointOf(target)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    QVERIFY(run.Find<QLabel>("LinkDescr")->text().contains("IniFileName"));
    // The file is named only for a link into another file, so it stays empty here.
    QCOMPARE(run.Find<QLabel>("LinkFile")->text(), QString());  // same file

    QTest::mouseClick(picture, Qt::LeftButton, {}, run.PointOf(target));
    // A left click on the link shows the procedure and counts as a visit, which is why Back
    // returns to ReadSetting.
    QCOMPARE(form.CurrentProc(), run.Proc("IniFileName"));
    run.Find<QPushButton>("Back")->click();
    QCOMPARE(form.CurrentProc(), readSetting);
  }

  void identifierPopupListsItsUses() {
    SampleRun run;
    qm::ShowHypertext(run.ctx, run.File("INVENTORY.BAS"), run.Proc("ReadSetting"), run.window.get());
    int ref = run.RefNamed("APP_SECTION");
    QVERIFY(ref);
    qm::HyperTextForm& form = run.Form();
    // The menu is opened through the form with the reference's index, so this test does not depend
    // on hitting the link with the pointer.
    QStringList items = CapturePopup([&] { form.LinkMenu(ref, form.mapToGlobal(QPoint(10, 10))); });
    QVERIFY2(items.size() >= 3, qPrintable(items.join(" | ")));
    QVERIFY2(items[0].contains("APP_SECTION") && items[0].contains("[declared in Inventory] "),
             qPrintable(items[0]));
    // Both procedures are listed, not just the one on show, so the uses come from the whole
    // project.
    QVERIFY(items.contains("Reference: ReadSetting\t[Inventory]"));
    QVERIFY(items.contains("Reference: WriteSetting\t[Inventory]"));
    // The reference items are gone once the menu has closed.
    QCOMPARE(form.findChildren<QAction*>("mIdentRef").size(), 0);
  }

  // The bold head item of a local's menu keeps a gap between the declaration and
  // "[local]" (measured on the menu as drawn: the widest run of blank columns).
  void localMenuHeadKeepsItsColumnsApart() {
    SampleRun run;
    qm::ShowHypertext(run.ctx, run.File("INVENTORY.BAS"), run.Proc("ReadSetting"), run.window.get());
    qm::HyperTextForm& form = run.Form();
    form.show();
    int ref = run.RefNamed("Buffer");
    QVERIFY(ref);
    // The gap keeps -1 when no menu appears or nothing is drawn, and the final check then fails
    // with that number in its message.
    int gap = -1, blank = 0;
    QTimer::singleShot(100, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      QAction* head = menu->findChild<QAction*>("mIdentHighlight");
      // The text's own band, clear of the menu's frame.
      const int textHeight = QFontMetrics(head->font()).height();
      const QRect row = menu->actionGeometry(head);
      // Two pixels are cut off on each side, and only the height of the text is kept, so that the
      // frame is not counted as ink.
      const QRect item(row.left() + 2, row.center().y() - textHeight / 2, row.width() - 4, textHeight);
      const QImage image = menu->grab().toImage();
      // Geometry is in logical pixels but the image is in device pixels, so each coordinate is
      // multiplied by this ratio before it is used to read a colour.
      const double ratio = image.devicePixelRatio();
      const QColor background = image.pixelColor(int(item.left() * ratio) + 1, int(item.center().y() * ratio));
      // A column counts as inked when one pixel in the band differs clearly in lightness from the
      // background. The threshold keeps slight shading from breaking up a gap.
      auto inked = [&](int x) {
        for (int y = item.top(); y <= item.bottom(); ++y) {
          QColor c = image.pixelColor(int(x * ratio), int(y * ratio));
          if (std::abs(c.lightness() - background.lightness()) > 60) return true;
        }
        return false;
      };
      // Only blank runs between two inked columns count. The run before the first ink is dropped
      // because that branch sets first alone, and the run after the last is never compared. With 3
      // blank columns, ink, 1 blank, ink, 20 blank, ink and 5 blank, widest is 20.
      int first = -1, run = 0, widest = 0;
      for (int x = item.left(); x <= item.right(); ++x) {
        if (!inked(x)) { ++run; continue; }
        if (first < 0) first = x;
        else widest = std::max(widest, run);
        run = 0;
      }
      gap = first < 0 ? -1 : widest;
      blank = QFontMetrics(head->font()).horizontalAdvance(' ');
      menu->close();
    });
    // The click does not return until the menu has closed, so the timer above has to be running
    // already and gap is set when the next line reads it.
    QTest::mouseClick(run.Find("HyperText"), Qt::RightButton, {}, run.PointOf(form.References()[ref]));
    // Two blanks are wider than the space between words, so ordinary spacing in the declaration
    // cannot satisfy this.
    QVERIFY2(gap >= 2 * blank, qPrintable(QString("gap %1, blank %2").arg(gap).arg(blank)));
  }

  void calledByUsesTheSelectionDialog() {
    SampleRun run;
    int file = run.File("INVENTORY.BAS");
    int iniFileName = run.Proc("IniFileName");
    qm::HyperTextForm& form = run.Form();
    std::vector<qm::CallerLine> offered;
    std::string caption, ok;
    // Replaces the selection dialog with one that notes what it was offered and chooses the last
    // caller at once. With no callers it returns 0, for nothing chosen.
    form.hooks.listSelect = [&](const std::vector<qm::CallerLine>& lines, const std::string& c,
                                const std::string& o, QWidget*) {
      offered = lines;
      caption = c;
      ok = o;
      return lines.empty() ? 0 : lines.back().proc;
    };
    qm::ShowHypertext(run.ctx, file, iniFileName, run.window.get());
    // Set back by hand. The message must come instead of the dialog: caption is still empty
    // afterwards, so the hook was not called.
    run.ctx.status.AnalysisState = 1;
    run.Find<QAction>("mViewcalledBy")->trigger();
    QCOMPARE(QString::fromStdString(run.dialogs.messages().back().text),
             QString("This information is not available now because the analysis is not complete."));
    QVERIFY(caption.empty());

    run.ctx.status.AnalysisState = 2;
    run.Find<QPushButton>("CalledByButton")->click();
    QCOMPARE(QString::fromStdString(caption), QString("Procedures that call IniFileName"));
    QCOMPARE(QString::fromStdString(ok), QString("&Show"));
    QVERIFY(!offered.empty());
    // The procedure the hook returned is now on show, so the choice was followed.
    QCOMPARE(form.CurrentProc(), offered.back().proc);
  }

  void optionsDefaultNormalizeAndSave() {
    // No project is needed: the dialog works on the style table and the settings alone.
    SampleRun run(false);
    qm::HypertextOptions dialog(run.ctx, nullptr);
    auto* types = dialog.findChild<QListWidget*>("TypeList");
    auto* underlined = dialog.findChild<QCheckBox*>("Underlined");
    QCOMPARE(types->count(), 9);
    QCOMPARE(types->item(1)->text(), QString("Module-level procedure call"));

    // The underline box follows the selected type, so each selection is made before the box is
    // looked at.
    types->setCurrentRow(6);  // never underlined by default: the box is locked
    QVERIFY(!underlined->isEnabled());
    types->setCurrentRow(2);
    QVERIFY(underlined->isEnabled() && underlined->isChecked());
    QWidget* palette = dialog.findChild<QWidget*>("ForeColorList");
    QVERIFY(dialog.findChild<QWidget*>("SamplePic"));
    // The palette has two rows of eight colours, counted from 0. Three eighths of the width plus 2
    // pixels lies just inside column 3, and three quarters of the height is the middle of row 1,
    // so the colour is 1 * 8 + 3 = 11.
    QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(palette->width() * 3 / 8 + 2, palette->height() * 3 / 4));
    QCOMPARE(int(dialog.Styles()[2].colorIndex), 11);  // column 3, row 1
    underlined->setChecked(false);
    // Colour and underline have both been changed by now, so this shows that both are restored.
    dialog.findChild<QPushButton*>("Default")->click();
    QCOMPARE(int(dialog.Styles()[2].colorIndex), 5);
    QVERIFY(underlined->isChecked());
    dialog.findChild<QPushButton*>("Normalize")->click();
    QCOMPARE(int(dialog.Styles()[2].colorIndex), 0);
    QVERIFY(!underlined->isChecked());
    QCOMPARE(int(run.ctx.xref.styles[2].colorIndex), 5);  // only the copy changed

    dialog.findChild<QCheckBox*>("StrikeOut")->setChecked(false);
    // Only now does the dialog's copy reach the shared table and the settings file.
    dialog.findChild<QPushButton*>("OK")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(int(run.ctx.xref.styles[2].colorIndex), 0);
    QVERIFY(!run.ctx.xref.strikeOutDead);
    // The key ends in the number of the type, here 2, and a switched-off option is stored as "0".
    // A key that was not written would read as an empty string and fail.
    QCOMPARE(run.settings.Read("Hypertext", "Color2").value_or(""), std::string("0"));
    QCOMPARE(run.settings.Read("Hypertext", "Underline2").value_or(""), std::string("0"));
    QCOMPARE(run.settings.Read("Hypertext", "StrikeOutDead10").value_or(""), std::string("0"));
  }

  void optionsCancelKeepsTheTable() {
    SampleRun run(false);
    qm::HypertextOptions dialog(run.ctx, nullptr);
    dialog.findChild<QListWidget*>("TypeList")->setCurrentRow(1);
    // Changes the dialog's copy first, so that there is something for Cancel to throw away.
    dialog.findChild<QPushButton*>("Normalize")->click();
    dialog.findChild<QPushButton*>("Cancel")->click();
    QCOMPARE(int(run.ctx.xref.styles[1].colorIndex), 2);
    // Read gives no value at all for a key that was never written, which is stricter than checking
    // for an unchanged colour.
    QVERIFY(!run.settings.Read("Hypertext", "Color1"));
  }
};

// Supplies main with an application object, which the widgets need. The generated meta-object code
// is included after the class, since the class is declared in this source file.
QTEST_MAIN(HypertextViewTest)
#include "hypertext_view_test.moc"
