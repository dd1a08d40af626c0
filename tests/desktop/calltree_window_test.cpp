// The call tree windows: items and levels along every path, recursion marks, the file
// names of callees in other files, the refusals, the "too large" stop, expanding by
// button, key and mouse, and "&Report" of the items shown.
#include <QtTest>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <sstream>

#include "analysis/open_project.h"
#include "desktop/support/desktop_services.h"
#include "app/startup_paths.h"
#include "output/report_writer.h"
#include "platform/host_file_system.h"
#include "platform/ini_file.h"
#include "platform/posix/scripted_dialogs.h"
#include "views/calltree/ol_tree.h"
#include "views/calltree/show_call_tree.h"

namespace {

// Tables built by hand, a scripted dialog service and a report writer into a string.
struct TreeRun : qm::test::DesktopServices<qm::ScriptedDialogs> {
  qm::MainView view;
  qm::ReportWriter writer{ctx};
  std::ostringstream out;
  // Declared last, so it is destroyed first, and the tree windows that are its children go with it
  // while the writer and ctx they were opened with still exist.
  QWidget mainWindow;

  TreeRun() {
    ctx.svc.view = &view;
    qm::ResetProject(ctx);
    ctx.project.File = "C:\\VB\\DEMO.VBP";
    // ShowCallTree refuses to build a tree in an earlier state, as refusalsShowNothing checks with
    // kPhase1Finished.
    ctx.status.AnalysisState = qm::kAnalysisComplete;
    // A fixed time keeps the clock out of the report's text, so a run does not depend on the day.
    writer.SetClock([] { return qm::DateTime{2026, 12, 22, 9, 30, 0}; });
    writer.SetOutputType(qm::kOutputFile);
    writer.SetFileType(qm::kFileText);
    writer.SetOutputStream(&out);
  }

  // Returns the new record's index. The tables count from 1, so the first file is 1, and 0 is free
  // to mean "no file" in the calls to ShowCallTree.
  int File(const std::string& path, const std::string& module, bool basic = true) {
    qm::FileRecord f;
    f.Name = path;
    f.ModuleName = module;
    f.IsBasic = basic;
    ctx.files.Append(f);
    return ctx.files.Count();
  }
  int Proc(int file, const std::string& name, bool declarations = false,
           std::uint8_t property = qm::kNoProperty) {
    qm::ProcRecord p;
    p.Name = name;
    p.FileIndex = file;
    p.IsDeclarations = declarations;
    p.PropertyKind = property;
    ctx.procs.Append(p);
    return ctx.procs.Count();
  }
  void Call(int caller, int callee) {
    qm::ProcRecord& p = ctx.procs[caller];
    // The count is raised before it is used as the index, so the first callee goes to slot 1 and
    // slot 0 stays unused. Nothing checks the array's size here; a test must stay within it.
    p.Callees[static_cast<size_t>(++p.CalleeCount)] = callee;
  }
  void Uses(int from, int to) {
    qm::FileRecord& a = ctx.files[from];
    // Filled from slot 1 like Callees. File links are entered separately from procedure calls, so
    // a sample that needs both must call both helpers.
    a.Calls[static_cast<size_t>(++a.CallsCount)] = static_cast<std::int16_t>(to);
  }
  // What the report wrote, LF line ends, without the footer.
  std::string Report() const {
    std::string s;
    for (char c : out.str())
      if (c != '\r') s += c;
    // Searching from the end finds the footer even if the product's name also occurs earlier. The
    // two line feeds before it are cut as well; without a footer the whole text is returned.
    size_t footer = s.rfind("\n\n" + std::string(qm::kReportProduct));
    if (footer != std::string::npos) s.resize(footer);
    return s;
  }
};

// MAIN.BAS: Main -> A, Main -> B, A -> A, A -> Ext (UTIL.BAS), B -> A, Ext -> Amount
// (a Property Get of MAIN.BAS); calls into a declarations section are never shown.
struct Sample {
  int mainBas, util, decl, main, a, b, amount, ext;
};
// The order of the calls fixes the indexes: MAIN.BAS is file 1 with procedures 1 to 5, UTIL.BAS is
// file 2 with procedure 6. Tests rely on this order for the items they expect, and one passes file
// 1 as a plain number.
Sample BuildSample(TreeRun& run) {
  Sample s{};
  s.mainBas = run.File("C:\\VB\\MAIN.BAS", "Main");
  s.decl = run.Proc(s.mainBas, "(declarations)", true);
  s.main = run.Proc(s.mainBas, "Main");
  s.a = run.Proc(s.mainBas, "A");
  s.b = run.Proc(s.mainBas, "B");
  s.amount = run.Proc(s.mainBas, "Amount", false, qm::kPropertyGet);
  // With no module name, the file tree has to fall back on the file's name and shows "util.bas",
  // whereas MAIN.BAS appears there as its module, "Main".
  s.util = run.File("C:\\VB\\UTIL.BAS", "");
  s.ext = run.Proc(s.util, "Ext");
  run.Call(s.main, s.a);
  run.Call(s.main, s.b);
  run.Call(s.a, s.a);
  run.Call(s.a, s.ext);
  run.Call(s.b, s.a);
  run.Call(s.b, s.decl);
  run.Call(s.ext, s.amount);
  // The two links form a cycle, so the file tree has to stop at "Main <recursive call>" below
  // util.bas instead of descending for ever.
  run.Uses(s.mainBas, s.util);
  run.Uses(s.util, s.mainBas);
  return s;
}

// A double click as the window system delivers it: press, release, double click,
// release (QTest leaves out the first release).
void DoubleClick(QWidget* widget, QPoint pos) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
  QPointF global = widget->mapToGlobal(QPointF(pos));
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(pos), global, Qt::LeftButton,
                  Qt::LeftButton, {});
  // sendEvent delivers before it returns and does not take ownership, so the event can live on the
  // stack.
  QApplication::sendEvent(widget, &dbl);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), global, Qt::LeftButton,
                      Qt::NoButton, {});
  QApplication::sendEvent(widget, &release);
}

// Lists every item as "level|text" in tree order, whether or not it is visible, so the result does
// not depend on what is expanded.
QString Items(const qm::OLTree& tree) {
  QString s;
  for (int i = 0; i < tree.ItemCount(); ++i)
    s += QString("%1|%2\n").arg(tree.ItemLevel(i)).arg(QString::fromStdString(tree.ItemText(i)));
  return s;
}

}  // namespace

// Qt Test runs each private slot as a test of its own. Each one builds a fresh TreeRun, so tables,
// messages and windows do not carry over from one to the next.
class CallTreeWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void selectedProcedureFollowsEveryPath() {
    TreeRun run;
    Sample s = BuildSample(run);
    qm::OLTree* tree = qm::ShowCallTree(run.ctx, run.writer, qm::kTreeSelectedProcedure, 0,
                                        s.main, &run.mainWindow);
    QVERIFY(tree);
    QCOMPARE(tree->objectName(), QString("OLTree"));
    QCOMPARE(tree->windowTitle(), QString("Procedure Call Tree: Main"));
    QVERIFY(tree->isVisible());
    // The mark applies to a procedure already on the path from the root, not to one seen
    // elsewhere: A is followed again in full below B. A file name is added when the caller is in
    // another file, so Amount gets one below Ext although Main is in the same file.
    QCOMPARE(Items(*tree), QString("1|Main\n"
                                   "2|Main (MAIN.BAS)\n"
                                   "3|A\n"
                                   "4|A <recursive call>\n"
                                   "4|Ext (UTIL.BAS)\n"
                                   "5|Amount [Property Get] (MAIN.BAS)\n"
                                   "3|B\n"
                                   "4|A\n"
                                   "5|A <recursive call>\n"
                                   "5|Ext (UTIL.BAS)\n"
                                   "6|Amount [Property Get] (MAIN.BAS)\n"));
    // Items 0 and 1 are open; the rest shows once its parents are.
    QVERIFY(tree->IsExpanded(0) && tree->IsExpanded(1) && !tree->IsExpanded(2));
    QVERIFY(tree->IsItemVisible(2) && !tree->IsItemVisible(3));
    QCOMPARE(tree->PictureType(0), int(qm::kPictureOpen));
    // A has items below it, but it has not been opened or closed yet and is expected to show the
    // leaf picture.
    QCOMPARE(tree->PictureType(2), int(qm::kPictureLeaf));
    // The widget holds the same hierarchy.
    auto* outline = tree->findChild<QTreeWidget*>("Outline");
    QVERIFY(outline);
    QCOMPARE(outline->topLevelItemCount(), 1);
    // B is at level 3, so its parent is the level 2 item 1, not item 5 just before it. Item 8, the
    // recursive A at level 5, hangs under the A at level 4.
    QCOMPARE(tree->WidgetItem(6)->parent(), tree->WidgetItem(1));
    QCOMPARE(tree->WidgetItem(8)->parent(), tree->WidgetItem(7));
    QVERIFY(outline->topLevelItem(0)->isExpanded());
    // Building the tree must leave no procedure marked, so that another tree can be built from the
    // same tables. Procedures count from 1.
    for (int p = 1; p <= run.ctx.ProcCount(); ++p) QVERIFY(!run.ctx.procs[p].InTree);
    // Deleting a child window also detaches it from its parent, so mainWindow does not delete it a
    // second time.
    delete tree;
  }

  void buttonsAndCaptions() {
    TreeRun run;
    BuildSample(run);
    qm::OLTree* tree = qm::ShowCallTree(run.ctx, run.writer, qm::kTreeFiles, 0, 0, &run.mainWindow);
    QVERIFY(tree);
    QCOMPARE(tree->windowTitle(), QString("File Call Tree"));
    QCOMPARE(tree->palette().color(QPalette::Window), QColor(128, 0, 128));
    // Project-wide trees have the project at level 0 and give each file a branch of its own, so
    // util.bas appears both below Main and beside it.
    QCOMPARE(Items(*tree), QString("0|DEMO.VBP\n"
                                   "1|Main\n"
                                   "2|util.bas\n"
                                   "3|Main <recursive call>\n"
                                   "1|util.bas\n"
                                   "2|Main\n"
                                   "3|util.bas <recursive call>\n"));
    const struct { const char* name; const char* text; } buttons[] = {
        {"bReport", "&Report"}, {"Expand", "&Expand"}, {"Collapse", "&Collapse"}};
    for (const auto& b : buttons) {
      auto* button = tree->findChild<QPushButton*>(b.name);
      QVERIFY2(button, b.name);
      QCOMPARE(button->text(), QString(b.text));
    }
    // The tree opens at its root; "&Expand" opens every item, the root too; "&Collapse"
    // closes all but the root.
    QVERIFY(tree->IsExpanded(0) && !tree->IsExpanded(1));
    QVERIFY(tree->IsItemVisible(1) && !tree->IsItemVisible(2));
    // The root is closed first; otherwise it would be open already and the check after the click
    // could not show that "&Expand" opens it.
    tree->SetExpanded(0, false);
    QTest::mouseClick(tree->findChild<QPushButton*>("Expand"), Qt::LeftButton);
    QVERIFY(tree->IsExpanded(0) && tree->IsExpanded(1) && tree->IsExpanded(2));
    QCOMPARE(tree->PictureType(1), int(qm::kPictureOpen));
    QVERIFY(tree->IsItemVisible(3));
    QTest::mouseClick(tree->findChild<QPushButton*>("Collapse"), Qt::LeftButton);
    // Item 4 is the second file at level 1, which shows that the button closes branches beyond the
    // first.
    QVERIFY(tree->IsExpanded(0) && !tree->IsExpanded(1) && !tree->IsExpanded(4));
    QCOMPARE(tree->PictureType(1), int(qm::kPictureClosed));
    QVERIFY(tree->IsItemVisible(1) && !tree->IsItemVisible(2));
    delete tree;
  }

  void keysAndMouseToggle() {
    TreeRun run;
    Sample s = BuildSample(run);
    qm::OLTree* tree = qm::ShowCallTree(run.ctx, run.writer, qm::kTreeSelectedProcedure, 0,
                                        s.main, &run.mainWindow);
    QVERIFY(tree);
    // Esc is expected to destroy the window at the end of this test; the guard turns null then,
    // whereas tree would be left dangling.
    QPointer<qm::OLTree> guard(tree);
    auto* outline = tree->findChild<QTreeWidget*>("Outline");
    // Enter toggles the selected item, but not item 0.
    outline->setCurrentItem(tree->WidgetItem(0));
    QTest::keyClick(outline, Qt::Key_Return);
    QVERIFY(tree->IsExpanded(0));
    outline->setCurrentItem(tree->WidgetItem(2));
    QTest::keyClick(outline, Qt::Key_Return);
    QVERIFY(tree->IsExpanded(2));
    QTest::keyClick(outline, Qt::Key_Return);
    QVERIFY(!tree->IsExpanded(2));
    // "*" gives the item and its branch, down to its next sibling, the opposite state.
    outline->setCurrentItem(tree->WidgetItem(6));
    // B has no later sibling, so its branch runs from item 6 to the last item, 10. Items 2 and 4
    // belong to the branch of its earlier sibling A and must stay closed.
    QTest::keyClick(outline, Qt::Key_Asterisk);
    for (int i = 6; i <= 10; ++i) QVERIFY2(tree->IsExpanded(i), qPrintable(QString::number(i)));
    QVERIFY(!tree->IsExpanded(2) && !tree->IsExpanded(4));
    // With item 0 selected, "*" works on item 1.
    outline->setCurrentItem(tree->WidgetItem(0));
    QTest::keyClick(outline, Qt::Key_Asterisk);
    // Item 1 was open, so its whole branch is closed, including item 6, which the previous "*" had
    // opened.
    QVERIFY(tree->IsExpanded(0) && !tree->IsExpanded(1) && !tree->IsExpanded(6));
    // A double click toggles.
    tree->SetExpanded(1, true);
    QVERIFY(QTest::qWaitForWindowExposed(tree));
    QRect rect = outline->visualItemRect(tree->WidgetItem(2));
    // A point about three quarters along the row, for instance some 150 pixels into a width of
    // 200, keeps clear of the picture at the left edge.
    QPoint onText = rect.center() + QPoint(rect.width() / 4, 0);
    DoubleClick(outline->viewport(), onText);
    QVERIFY(tree->IsExpanded(2));
    // So does a click on the picture, once per click.
    QPoint onPicture(rect.left() + 4, rect.center().y());
    QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, onPicture);
    QVERIFY(!tree->IsExpanded(2));
    // The item is closed before this. Two clicks open and close it again; if the double click
    // counted as a further toggle, it would end up open.
    DoubleClick(outline->viewport(), onPicture);
    QVERIFY(!tree->IsExpanded(2));
    // Esc closes the window.
    QTest::keyClick(outline, Qt::Key_Escape);
    // Runs the event loop while it waits, so a deletion put off until after the key event is
    // noticed too. The tree must not be deleted here again.
    QTRY_VERIFY(guard.isNull());
  }

  void reportWritesTheVisibleItems() {
    TreeRun run;
    Sample s = BuildSample(run);
    qm::OLTree* tree = qm::ShowCallTree(run.ctx, run.writer, qm::kTreeSelectedProcedure, 0,
                                        s.main, &run.mainWindow);
    QVERIFY(tree);
    tree->SetExpanded(6, true);  // B open, A below it closed
    tree->findChild<QPushButton*>("bReport")->click();
    // Each level indents by two spaces, so A below B, at level 4, has eight. "-" marks an open
    // item and "+" a closed one, and what lies below a closed item is left out.
    QCOMPARE(QString::fromStdString(run.Report()),
             QString("------------------------------------------------------------\n"
                     "Project: DEMO.VBP\tProcedure Call Tree: Main\n"
                     "\n"
                     "\n"
                     "  - Main\n"
                     "    - Main (MAIN.BAS)\n"
                     "      + A\n"
                     "      - B\n"
                     "        + A\n"));
    delete tree;
  }

  void refusalsShowNothing() {
    TreeRun run;
    Sample s = BuildSample(run);
    int frx = run.File("C:\\VB\\MAIN.FRX", "", false);
    const struct Case {
      const char* name;
      int kind, file, proc;
      const char* message;  // "" = no message
    } cases[] = {
        {"declarations section", qm::kTreeSelectedProcedure, 0, s.decl, qm::kDeclarationsTree},
        {"not a Basic file", qm::kTreeSelectedFile, frx, 0, "File MAIN.FRX is not a basic file."},
        {"no procedure selected", qm::kTreeSelectedProcedure, 0, 0, ""},
        {"no file selected", qm::kTreeSelectedFile, 0, 0, ""},
    };
    for (const Case& c : cases) {
      // Cleared for each case, so that a message from the case before cannot pass for this one's.
      run.dialogs.ClearMessages();
      QVERIFY2(!qm::ShowCallTree(run.ctx, run.writer, c.kind, c.file, c.proc, &run.mainWindow), c.name);
      std::string shown = run.dialogs.messages().empty() ? "" : run.dialogs.messages()[0].text;
      QCOMPARE(shown, std::string(c.message));
    }
    // Changed only after the table's cases, which need a finished analysis to reach their own
    // refusals. The request below names a valid Basic file, so only the state can be the reason
    // for refusing it.
    run.ctx.status.AnalysisState = qm::kPhase1Finished;
    run.dialogs.ClearMessages();
    QVERIFY(!qm::ShowCallTree(run.ctx, run.writer, qm::kTreeSelectedFile, s.mainBas, 0, &run.mainWindow));
    QCOMPARE(run.dialogs.messages().size(), size_t(1));
    QCOMPARE(run.dialogs.messages()[0].text, std::string(qm::kAnalysisNotEnded));
    QCOMPARE(run.dialogs.messages()[0].icon, qm::MessageIcon::Information);
    QVERIFY(run.mainWindow.findChildren<qm::OLTree*>().isEmpty());
  }

  void tooLargeShowsWhatWasAdded() {
    TreeRun run;
    BuildSample(run);
    // The last argument limits the number of items. The tree stops in the middle of A's callees,
    // after the fifth item and before Ext, and is still shown with what it has.
    qm::OLTree* tree = qm::ShowCallTree(run.ctx, run.writer, qm::kTreeAllProcedures, 0, 0,
                                        &run.mainWindow, 5);
    QVERIFY(tree);
    QCOMPARE(tree->ItemCount(), 5);
    QCOMPARE(Items(*tree), QString("0|DEMO.VBP\n1|Main\n2|Main\n3|A\n4|A <recursive call>\n"));
    QCOMPARE(run.dialogs.messages().size(), size_t(1));
    QCOMPARE(run.dialogs.messages()[0].text, std::string(qm::kCallTreeTooLargeAll));
    QCOMPARE(run.dialogs.messages()[0].icon, qm::MessageIcon::Information);
    QVERIFY(tree->isVisible());
    // A second request opens a window of its own.
    run.dialogs.ClearMessages();
    // File 1 is MAIN.BAS. A tree of one file has its own wording of the message, distinct from
    // that for all procedures.
    qm::OLTree* file = qm::ShowCallTree(run.ctx, run.writer, qm::kTreeSelectedFile, 1, 0,
                                        &run.mainWindow, 3);
    QVERIFY(file && file != tree);
    QCOMPARE(run.dialogs.messages()[0].text, std::string(qm::kCallTreeTooLarge));
    QCOMPARE(run.mainWindow.findChildren<qm::OLTree*>().size(), 2);
    delete tree;
    delete file;
  }

  // The sample project analysed for real: every item hangs under one with a lower level;
  // the root shows the project as its file is spelt on disk (the report keeps KILN.VBP).
  void sampleProjectTrees() {
    TreeRun run;
    auto dos = run.fs.ToDosPath(QUILLMAP_SOURCE_DIR "/examples/vb6/Kiln.vbp");
    // The path is tested first, because dereferencing it is valid only if the conversion
    // succeeded.
    QVERIFY(dos && qm::OpenProject(run.ctx, *dos));
    QCOMPARE(run.ctx.status.AnalysisState, int(qm::kAnalysisComplete));
    for (int kind : {int(qm::kTreeAllProcedures), int(qm::kTreeFiles)}) {
      qm::OLTree* tree = qm::ShowCallTree(run.ctx, run.writer, kind, 0, 0, &run.mainWindow);
      QVERIFY(tree && tree->ItemCount() > 2);
      QCOMPARE(QString::fromStdString(tree->ItemText(0)), QString("KILN.VBP"));
      QCOMPARE(tree->WidgetItem(0)->text(0), QString("Kiln.vbp"));
      for (int i = 1; i < tree->ItemCount(); ++i) {
        QVERIFY(tree->WidgetItem(i)->parent());
        // The widget item keeps its item number under Qt::UserRole, which leads from the parent
        // widget back to its level. The test asks only for a lower level, not for exactly one
        // less.
        QVERIFY(tree->ItemLevel(i) > tree->ItemLevel(tree->WidgetItem(i)->parent()->data(0, Qt::UserRole).toInt()));
      }
      delete tree;
    }
    // Covers the opening and both trees, so neither may have stopped as too large.
    QVERIFY(run.dialogs.messages().empty());
  }
};

// Supplies main with the QApplication that widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(CallTreeWindowTest)
#include "calltree_window_test.moc"
