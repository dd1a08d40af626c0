// The tool windows over the real engine and host file system: the constants module
// generator, the archiver and the pictures of a form, on the bundled samples and small
// projects written into a temporary folder.
#include <QtTest>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "analysis/open_project.h"
#include "desktop/support/desktop_services.h"
#include "app/desktop/tools/archive_window.h"
#include "app/desktop/tools/constants_module_window.h"
#include "app/desktop/tools/frx_pictures_window.h"
#include "app/desktop/tools/show_tools.h"
#include "app/startup_paths.h"
#include "platform/host_file_system.h"
#include "platform/ini_file.h"
#include "platform/posix/scripted_dialogs.h"
#include "support/recording_launcher.h"

namespace {

// A host path. File names that go through a dialog or into OpenProject are DOS paths and are
// converted with ToolRun::Dos first.
const QString kSourceDir = QUILLMAP_SOURCE_DIR;

// One program run with scripted dialogs, a launcher that starts nothing and a folder
// for projects and output.
struct ToolRun : qm::test::DesktopServices<qm::ScriptedDialogs> {
  // Projects and output go here, apart from the inherited home folder, which holds the settings
  // file and receives the temporary picture files.
  QTemporaryDir work;
  qm::MainView view;
  qm::RecordingLauncher launcher;

  // The context keeps plain pointers to members of this object, so a run must outlive the windows
  // made over its ctx. The tests declare the run first, which makes it the last to be destroyed.
  ToolRun() {
    ctx.svc.view = &view;
    ctx.svc.launcher = &launcher;
  }

  std::string Dos(const QString& hostPath) {
    auto dos = fs.ToDosPath(hostPath.toStdString());
    return dos ? *dos : "";
  }
  // Binary mode keeps CR LF pairs and zero bytes as given. The stream is a temporary that closes
  // at the end of its statement, so the file is complete when the path is returned.
  QString Write(const QString& name, const std::string& bytes) {
    QString path = work.filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
    return path;
  }
  // A file that cannot be opened reads as an empty string, so a check for certain content fails
  // instead of crashing.
  static std::string Read(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Open(const QString& hostProject) { return qm::OpenProject(ctx, Dos(hostProject)); }
  // A copy of a sample folder, so that a test may change its files.
  QString CopySample(const QString& folder) {
    QDir source(kSourceDir + "/examples/" + folder);
    for (const QString& name : source.entryList(QDir::Files))
      QFile::copy(source.filePath(name), work.filePath(name));
    return work.path();
  }
  // The file table counts from 1, which leaves 0 free to mean not found. The comparison is
  // case-sensitive and looks at the end of the name only; callers pass a leading backslash so that
  // ORDERS.FRX does not match a longer name with the same ending. The size is checked first
  // because the subtraction would wrap around for a shorter name.
  int FileIndex(const std::string& nameEnd) {
    for (int i = 1; i <= ctx.FileCount(); ++i)
      if (ctx.files[i].Name.size() >= nameEnd.size() &&
          ctx.files[i].Name.compare(ctx.files[i].Name.size() - nameEnd.size(), nameEnd.size(), nameEnd) == 0)
        return i;
    return 0;
  }
};

QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}
// The rows come in list order, whatever the order in which they were selected.
QStringList SelectedRows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->isSelected()) rows << list->item(i)->text();
  return rows;
}

// A Visual Basic 3 project whose module reads one constant of each constant file.
void WriteConstantsProject(ToolRun& run) {
  // The order of these lines is the order of the rows in the window, which puts CONSTANT.TXT in
  // row 2. UNUSED is the one constant that Main does not read, so the generator has exactly one to
  // leave out or comment out.
  run.Write("CONST.MAK", "MAIN.BAS\r\nDATACONS.TXT\r\nCONSTANT.TXT\r\n");
  run.Write("MAIN.BAS", "Sub Main ()\r\n  x = USED + DATA1\r\nEnd Sub\r\n");
  run.Write("CONSTANT.TXT", "Global Const USED = 1\r\nGlobal Const UNUSED = 2\r\n");
  run.Write("DATACONS.TXT", "Global Const DATA1 = 3\r\n");
}

}  // namespace

// Each test opens a project through a ToolRun, creates a tool window over its context, finds the
// controls by object name and clicks them. Dialog answers are queued before the click that asks
// for them; afterwards the test looks at the recorded messages, the recorded launches and the
// files written. Nothing is shared between tests, since every run has its own temporary folders.
class ToolWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void constantsModulePreselectsAndGenerates() {
    ToolRun run;
    WriteConstantsProject(run);
    QVERIFY(run.Open(run.work.filePath("CONST.MAK")));
    qm::ConstantsModuleWindow window(run.ctx);
    QCOMPARE(window.objectName(), QString("ConstantsModule"));
    QCOMPARE(window.windowTitle(), QString("Generate constants module"));
    auto* list = window.findChild<QListWidget*>("Filelist");
    QVERIFY(list);
    QCOMPARE(Rows(list), QStringList({"MAIN.BAS", "DATACONS.TXT", "CONSTANT.TXT"}));
    // Only CONSTANT.TXT is preselected, although DATACONS.TXT consists of constants as well.
    QCOMPARE(SelectedRows(list), QStringList{"CONSTANT.TXT"});
    QVERIFY(window.findChild<QRadioButton*>("Action0")->isChecked());
    QCOMPARE(window.findChild<QPushButton*>("Generate")->text(), QString("&Generate..."));

    // Commenting out keeps the unused constant as a comment.
    window.show();
    window.findChild<QRadioButton*>("Action1")->setChecked(true);
    std::string out = run.Dos(run.work.filePath("NEWCONST.BAS"));
    // The name must be queued before the click: Generate asks for it, writes the module and closes
    // the window within click(), so the result can be read on the next line.
    run.dialogs.QueueFileName(out);
    window.findChild<QPushButton*>("Generate")->click();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(run.dialogs.fileRequests().back().title, std::string("Save Constants Module"));
    // The output was chosen by its DOS path, but the message names it by its host path.
    QCOMPARE(run.dialogs.messages().back().text,
             "Now you can remove CONSTANT.TXT from your project and replace it with " +
                 run.work.filePath("NEWCONST.BAS").toStdString() + ".");
    QCOMPARE(run.dialogs.messages().back().title, std::string("Module generated"));
    std::string module = run.Read(run.work.filePath("NEWCONST.BAS"));
    QVERIFY(module.find("' Source file: CONSTANT.TXT\r\n") != std::string::npos);
    // The constant in use stays live and the unused one gets a comment mark in its place. DATA1 is
    // missing although Main reads it, because its file was not selected.
    QVERIFY(module.find("\r\nGlobal Const USED = 1\r\n' Global Const UNUSED = 2\r\n") != std::string::npos);
    QVERIFY(module.find("DATA1") == std::string::npos);
  }

  void constantsModuleRefusesWithoutASource() {
    ToolRun run;
    WriteConstantsProject(run);
    QVERIFY(run.Open(run.work.filePath("CONST.MAK")));
    qm::ConstantsModuleWindow window(run.ctx);
    window.show();
    // A widget can only get the focus in a window that is on screen, and the focus arrives through
    // the event loop; hence the wait here and the retrying check below.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* list = window.findChild<QListWidget*>("Filelist");
    list->clearSelection();
    window.findChild<QPushButton*>("Generate")->click();
    QCOMPARE(run.dialogs.messages().back().text, std::string("Pick up a source file first!"));
    // The missing source is noticed before a file name is asked for.
    QVERIFY(run.dialogs.fileRequests().empty());
    QVERIFY(window.isVisible());
    QTRY_VERIFY(list->hasFocus());
    // The source file itself is never the output: the window stays open.
    list->setCurrentRow(2);
    run.dialogs.QueueFileName(run.Dos(run.work.filePath("CONSTANT.TXT")));
    window.findChild<QPushButton*>("Generate")->click();
    QVERIFY(window.isVisible());
    QCOMPARE(run.Read(run.work.filePath("CONSTANT.TXT")),
             std::string("Global Const USED = 1\r\nGlobal Const UNUSED = 2\r\n"));
  }

  void archiveListsAndPacks() {
    ToolRun run;
    // The sample is opened where it lies in the source tree, so this test writes only to the work
    // folder.
    QVERIFY(run.Open(kSourceDir + "/examples/vb3/ORDERS.MAK"));
    qm::ArchiveWindow window(run.ctx);
    QCOMPARE(window.objectName(), QString("Archive"));
    QCOMPARE(window.windowTitle(), QString("Archive Project Files"));
    auto* list = window.findChild<QListWidget*>("FileList");
    QStringList rows = Rows(list);
    // The files in table order (the libraries of Declare statements included), then the
    // project file.
    QCOMPARE(rows.size(), 9);
    // Files on disk by their host paths, the others as the project names them.
    QCOMPARE(rows[0], kSourceDir + "/examples/vb3/Orders.frm");
    QCOMPARE(rows[1], kSourceDir + "/examples/vb3/Orders.frx");
    QCOMPARE(rows[5], QString("C:\\WINDOWS\\SYSTEM\\CMDIALOG.VBX"));
    QCOMPARE(rows[6], QString("KERNEL"));
    QCOMPARE(rows[8], kSourceDir + "/examples/vb3/ORDERS.MAK");
    // After an analysis: the Basic files, the .FRX and the project file.
    QStringList selected = SelectedRows(list);
    // Six of the nine rows are selected; rows 5 to 7, the control and the libraries, are left out.
    QCOMPARE(selected, QStringList({rows[0], rows[1], rows[2], rows[3], rows[4], rows[8]}));
    const struct { const char* name; const char* text; } fields[] = {
        {"ARJCommand", "ARJ a -jm -q"}, {"ZIPCommand", "PKZIP -ex -P "}, {"ListFile", "(temporary)"}};
    for (const auto& f : fields) QCOMPARE(window.findChild<QLineEdit*>(f.name)->text(), QString(f.text));
    const struct { const char* name; const char* text; } buttons[] = {
        {"DOIT0", "Pack &ARJ..."}, {"DOIT1", "Pack &PKZIP..."}, {"SelectListFile", "&Select..."},
        {"ListFilesOnly", "List files onl&y"}, {"AddFiles", "A&dd files..."}, {"Cancel", "Cancel"}};
    for (const auto& b : buttons) {
      auto* button = window.findChild<QPushButton*>(b.name);
      QVERIFY2(button, b.name);
      QCOMPARE(button->text(), QString(b.text));
    }
    // Writing just the list makes no sense while the list file is a temporary one, so the button
    // waits until a file has been picked.
    QVERIFY(!window.findChild<QPushButton*>("ListFilesOnly")->isEnabled());

    // Adding a listed file changes nothing, not even its selection.
    list->item(0)->setSelected(false);
    run.dialogs.QueueFileName(run.Dos(kSourceDir + "/examples/vb3/Orders.frm"));
    window.findChild<QPushButton*>("AddFiles")->click();
    QCOMPARE(Rows(list), rows);
    QVERIFY(!list->item(0)->isSelected());

    // PKZIP with the edited command text, on the list of the selected files.
    window.findChild<QLineEdit*>("ZIPCommand")->setText("7z a");
    window.show();
    QString archive = run.work.filePath("ORDERS.ZIP");
    run.dialogs.QueueFileName(run.Dos(archive));
    window.findChild<QPushButton*>("DOIT1")->click();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(run.launcher.launches().size(), size_t(1));
    const std::vector<std::string>& argv = run.launcher.launches()[0];
    QCOMPARE(argv.size(), size_t(4));
    QCOMPARE(argv[0], std::string("7z"));
    QCOMPARE(QString::fromStdString(argv[2]), archive);
    QCOMPARE(argv[3].substr(0, 1), std::string("@"));
    // The last argument is an @ followed by the path of the list file. The file must still exist
    // after the window has closed, since the archiver reads it on its own time.
    std::string packed = run.Read(QString::fromStdString(argv[3].substr(1)));
    // Five lines remain of the six preselected files. The L suffix is there because QCOMPARE needs
    // both sides to have the same type, and std::count returns a signed long here.
    QCOMPARE(std::count(packed.begin(), packed.end(), '\n'), 5L);
    QVERIFY(packed.find("Orders.frm") == std::string::npos);
    QVERIFY(packed.find("Orders.frx\r\n") != std::string::npos);
    QVERIFY(run.dialogs.messages().empty());
  }

  void archiveEmptySelectionStartsNothing() {
    ToolRun run;
    QVERIFY(run.Open(kSourceDir + "/examples/vb3/ORDERS.MAK"));
    qm::ArchiveWindow window(run.ctx);
    window.show();
    window.findChild<QListWidget*>("FileList")->clearSelection();
    // An archive name is supplied, so the empty selection is the only reason why nothing starts.
    // The window still closes as accepted, without a message and without a list file.
    run.dialogs.QueueFileName(run.Dos(run.work.filePath("orders.arj")));
    window.findChild<QPushButton*>("DOIT0")->click();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(!window.isVisible());
    QVERIFY(run.launcher.launches().empty());
    QVERIFY(window.LastPack().listFile.empty());
    QVERIFY(run.dialogs.messages().empty());
  }

  void archiveListFileOnlyAndStartFailure() {
    ToolRun run;
    QVERIFY(run.Open(kSourceDir + "/examples/vb3/ORDERS.MAK"));
    {
      // The block destroys the first window before the second is made. Both use the same run, so
      // the single message counted at the end also shows that writing the list alone reported
      // nothing.
      qm::ArchiveWindow window(run.ctx);
      window.show();
      QString listFile = run.work.filePath("FILES.LST");
      run.dialogs.QueueFileName(run.Dos(listFile));
      window.findChild<QPushButton*>("SelectListFile")->click();
      QCOMPARE(window.findChild<QLineEdit*>("ListFile")->text().toStdString(), run.Dos(listFile));
      QVERIFY(window.findChild<QPushButton*>("ListFilesOnly")->isEnabled());
      window.findChild<QPushButton*>("ListFilesOnly")->click();
      QVERIFY(!window.isVisible());
      std::string written = run.Read(listFile);
      // The selection was not touched, so all six preselected files are listed, with Orders.frm at
      // the very start of the file.
      QCOMPARE(std::count(written.begin(), written.end(), '\n'), 6L);
      QVERIFY(written.find((kSourceDir + "/examples/vb3/Orders.frm\r\n").toStdString()) == 0);
      QVERIFY(run.launcher.launches().empty());
    }
    // An archiver that cannot be started has no window to say so: this one does.
    qm::ArchiveWindow window(run.ctx);
    window.show();
    // The failure has to be armed before the click that launches. The window closes even so, and
    // the launcher's own text must appear in the message.
    run.launcher.FailNextLaunch("No such file or directory");
    run.dialogs.QueueFileName(run.Dos(run.work.filePath("orders.arj")));
    window.findChild<QPushButton*>("DOIT0")->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(run.dialogs.messages().size(), size_t(1));
    QVERIFY(run.dialogs.messages()[0].text.find("No such file or directory") != std::string::npos);
  }

  void picturesOfTheSampleForms_data() {
    // The frx column is in upper case, as the file table is searched, while the caption shows the
    // name in the case it has on disk. The byte count at the end of line is also used to check the
    // size of the extracted file.
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("frx");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("line");
    QTest::newRow("vb4 picture record") << "vb4/INVENTRY.VBP" << "FRMMAIN.FRX"
                                        << "Pictures in frmMain.frx" << "1. frmMain.Icon\t(Icon) \t774 bytes";
    QTest::newRow("vb6 user control picture") << "vb6/Kiln.vbp" << "GAUGE.CTX" << "Pictures in Gauge.ctx"
                                              << "1. Gauge.Picture\t(Icon) \t774 bytes";
    QTest::newRow("vb3 icon") << "vb3/ORDERS.MAK" << "ORDERS.FRX" << "Pictures in Orders.frx"
                              << "1. frmOrders.Icon\t(Icon) \t766 bytes";
  }
  void picturesOfTheSampleForms() {
    QFETCH(QString, project);
    QFETCH(QString, frx);
    QFETCH(QString, caption);
    QFETCH(QString, line);
    ToolRun run;
    QVERIFY(run.Open(kSourceDir + "/examples/" + project));
    QWidget mainWindow;
    int frxIndex = run.FileIndex("\\" + frx.toStdString());
    QVERIFY(frxIndex > 0);
    // QPointer turns null when the window is deleted, which the last check of this test waits for;
    // a plain pointer would be left dangling.
    QPointer<qm::FrxPicturesWindow> window = qm::ShowFrxPictures(run.ctx, frxIndex, &mainWindow);
    QVERIFY(window);
    QCOMPARE(window->objectName(), QString("FrxPictures"));
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(Rows(window->findChild<QListWidget*>("PictureList")), QStringList{line});
    QVERIFY(window->ShowsPicture());
    // The picture was extracted into the writable folder, as stored.
    QCOMPARE(window->TemporaryFiles().size(), size_t(1));
    // The context lists the same files as the window, so the run as a whole knows which temporary
    // files exist.
    QCOMPARE(run.ctx.run.temporaryFiles, window->TemporaryFiles());
    QString temp = QString::fromStdString(*run.fs.ToHostPath(window->TemporaryFiles()[0]));
    QVERIFY(temp.endsWith("/FRX1.TMP"));
    QCOMPARE(QFileInfo(temp).absolutePath(), QFileInfo(run.home.path()).absoluteFilePath());
    // The size is the second field from the end when the line is split at blanks: "774 bytes"
    // gives 774, and the tab in front of the number is ignored by the conversion.
    QCOMPARE(QFileInfo(temp).size(), line.section(' ', -2, -2).toLongLong());
    // The next file reuses the window; closing it deletes the temporary file.
    QCOMPARE(qm::ShowFrxPictures(run.ctx, frxIndex, &mainWindow), window.data());
    QCOMPARE(mainWindow.findChildren<qm::FrxPicturesWindow*>().size(), 1);
    // The temporary file is gone as soon as close() returns, but the window object is deleted
    // later by the event loop, so only the second check retries.
    window->close();
    QVERIFY(!QFile::exists(temp));
    QTRY_VERIFY(window.isNull());
  }

  void picturesOfAnUnreadableFrx() {
    ToolRun run;
    run.CopySample("vb3");
    QVERIFY(run.Open(run.work.filePath("ORDERS.MAK")));
    int frxIndex = run.FileIndex("\\ORDERS.FRX");
    QVERIFY(frxIndex > 0);
    // The file is removed after the project was opened, so the table still has an entry for it and
    // the failure comes from reading the pictures. It is a copy, which leaves the bundled sample
    // intact.
    QVERIFY(QFile::remove(run.work.filePath("Orders.frx")));
    // Opening the project may have left messages of its own; clearing them makes the count below
    // refer to the pictures window alone.
    run.dialogs.ClearMessages();
    QWidget mainWindow;
    QVERIFY(!qm::ShowFrxPictures(run.ctx, frxIndex, &mainWindow));
    QCOMPARE(run.dialogs.messages().size(), size_t(1));
    QCOMPARE(run.dialogs.messages()[0].text, std::string("Cannot read file 'ORDERS.FRX'"));
    QVERIFY(!run.dialogs.messages()[0].title.empty());
    QCOMPARE(run.dialogs.messages()[0].icon, qm::MessageIcon::Exclamation);
    QTRY_VERIFY(mainWindow.findChildren<qm::FrxPicturesWindow*>().isEmpty());
  }

  // Pictures Qt cannot decode (a metafile, a bitmap cut off by the end of the file) are
  // listed with their type and the bytes the file holds, and not shown.
  void undecodablePicturesAreListedOnly() {
    ToolRun run;
    run.Write("FORM.MAK", "FORM1.FRM\r\n");
    run.Write("FORM1.FRM",
              "VERSION 2.00\r\nBegin Form Form1\r\n   Picture = FORM1.FRX:0000\r\n"
              "   Begin CommandButton cmdOK\r\n      Index = 2\r\n"
              "      Picture = FORM1.FRX:000A\r\n   End\r\nEnd\r\n");
    // The length is passed explicitly because the string contains zero bytes. The first record has
    // a 4-byte length of 6 and six bytes of data, so the second starts at offset 10, the 000A in
    // the form. That one announces 100 bytes, but only three are left, and three is what the list
    // shows.
    run.Write("FORM1.FRX", std::string("\x06\0\0\0\xD7\xCD\x01\x02\x03\x04"
                                       "\x64\0\0\0BM.", 17));
    QVERIFY(run.Open(run.work.filePath("FORM.MAK")));
    QWidget mainWindow;
    // The form is file 1 of the table and its .FRX file 2.
    qm::FrxPicturesWindow* window = qm::ShowFrxPictures(run.ctx, 2, &mainWindow);
    QVERIFY(window);
    auto* list = window->findChild<QListWidget*>("PictureList");
    // The button has an Index property, so its name is shown with the index, as in cmdOK(2).
    QCOMPARE(Rows(list), QStringList({"1. Form1.Picture\t(Metafile) \t6 bytes",
                                      "2. cmdOK(2).Picture\t(Bitmap) \t3 bytes"}));
    QVERIFY(!window->ShowsPicture());
    list->setCurrentRow(1);
    QVERIFY(!window->ShowsPicture());
    // Both pictures are extracted even though neither can be shown, and the cut-off one holds just
    // the bytes that exist.
    QCOMPARE(window->TemporaryFiles().size(), size_t(2));
    QCOMPARE(run.Read(QString::fromStdString(*run.fs.ToHostPath(window->TemporaryFiles()[1]))),
             std::string("BM."));
    // This form of picture has 8 bytes in front of the image, the last four of them its length; 12
    // bytes in all leave the 4 of the image.
    QCOMPARE(qm::PictureImageBytes(std::string("lt\0\0\4\0\0\0BM..", 12)), std::string("BM.."));
    delete window;
  }
};

QTEST_MAIN(ToolWindowTest)
#include "tools_window_test.moc"
