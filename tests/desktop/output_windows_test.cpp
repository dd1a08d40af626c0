// The report output windows over the real report writer: the plain and enhanced display
// windows, "&Copy", the file format dialog and the report file question, the printer
// font, and printing to a PDF file.
#include <QtTest>

#include "desktop/support/desktop_services.h"
#include "desktop/support/modal_helpers.h"

#include <QAction>
#include <QClipboard>
#include <QFontDialog>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPageSetupDialog>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "app/desktop/output/font_substitutes.h"
#include "app/desktop/output/msg_form.h"
#include "app/desktop/output/output_controller.h"
#include "app/desktop/output/output_format_dialog.h"
#include "app/desktop/output/page_setup_settings.h"
#include "app/desktop/output/x_message_form.h"
#include "model/context.h"
#include "output/report_writer.h"
#include "platform/host_file_system.h"
#include "platform/ini_file.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_printer.h"
#include "platform/settings.h"

namespace {

// The output services of one program run over a scratch folder.
struct OutputRun : qm::test::DesktopServices<qm::QtDialogs> {
  // The base class supplies fs, dialogs, ctx and home, so they exist before the printer is built
  // from them. The controller is built on the writer and declared after it, which means it is
  // destroyed first.
  qm::QtClipboard clipboard;
  qm::QtPrinter printer{fs, dialogs};
  std::unique_ptr<qm::ReportWriter> writer;
  std::unique_ptr<qm::OutputController> controller;

  // The clipboard and printer go into the context before the writer and controller are created
  // from it. LoadSettings comes last, once the controller has its writer and printer.
  OutputRun() {
    ctx.svc.clipboard = &clipboard;
    ctx.svc.printer = &printer;
    ctx.project.File = "C:\\VB\\DEMO.VBP";
    ctx.project.VbVersion = 3;
    printer.SetAlwaysPdf(true);  // never a real printer from a test
    writer = std::make_unique<qm::ReportWriter>(ctx);
    // A fixed clock makes the date line at the end of a report predictable, so the plain display
    // test can compare it word for word.
    writer->SetClock([] { return qm::DateTime{2026, 12, 22, 9, 30, 0}; });
    controller = std::make_unique<qm::OutputController>(ctx, *writer, &printer, nullptr);
    controller->LoadSettings();
  }

  // Gives the DOS form of a file in the scratch folder, or an empty string when the path has no
  // such form. An empty name also means "no file chosen" to a queued file dialog.
  std::string Dos(const QString& name) {
    auto dos = fs.ToDosPath(home.filePath(name).toStdString());
    return dos ? *dos : "";
  }
};

using qm::test::WhenModal;

// Answers the OutputFormat dialog with a format, or cancels it (-1).
void AnswerFormat(int fileType) {
  // Has to be set up before the call that opens the dialog, since that call returns only once the
  // dialog is answered. The format is captured by value because the handler runs after
  // AnswerFormat has returned.
  WhenModal([fileType](QWidget* modal) {
    auto* dialog = qobject_cast<QDialog*>(modal);
    QVERIFY(dialog && dialog->objectName() == "OutputFormat");
    if (fileType < 0) {
      dialog->reject();
      return;
    }
    // The radio buttons are named by format number: kFileRichText, stored in the settings as 2, is
    // the button FileType2.
    dialog->findChild<QRadioButton*>("FileType" + QString::number(fileType))->click();
    dialog->accept();
  });
}

// Takes the bottom right pixel as the background and stops at the first pixel that differs, so an
// image of one colour gives false. The image must not be empty, which the caller checks first.
bool HasNonBackgroundPixel(const QImage& image) {
  const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) return true;
  return false;
}

}  // namespace

class OutputWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the other slots, because the font checks below expect the Windows font names
  // to resolve to the substitutes.
  void initTestCase() { qm::InstallFontSubstitutes(); }

  void plainReportShowsInItsDisplayWindow() {
    OutputRun run;
    run.controller->ToggleEnhancedDisplay();  // on by default: plain display now
    // Created after the toggle, so it records only what SelectDisplayNr announces. Option 0 is the
    // display target.
    QSignalSpy options(run.controller.get(), &qm::OutputController::OutputOptionChecked);
    run.controller->SelectDisplayNr(2);
    QCOMPARE(options.last().at(0).toInt(), 0);

    // Two reports go to the same display, so that the checks can tell replacing from appending.
    for (const char* text : {"first report", "second report"}) {
      run.writer->BeginReport();
      run.writer->ReportPair("Lines", text);
      run.writer->EndReport();
    }
    qm::MsgForm* form = run.controller->PlainWindow(2);
    QCOMPARE(form->objectName(), QString("MsgForm"));
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QString("Display #2"));
    QCOMPARE(form->TextBox()->palette().color(QPalette::Base), QColor(255, 128, 255));
    auto* text = form->findChild<QPlainTextEdit*>("Text1");
    QVERIFY(text);
    QStringList lines = text->toPlainText().split('\n');
    QCOMPARE(lines.value(0), QString("Lines\tsecond report"));  // the last report replaces the first
    QVERIFY(!text->toPlainText().contains("first report"));
    QVERIFY(lines.contains("Quillmap 3.0.03 (16-bit) - Tuesday, 22 December 2026"));
    // Only the selected display comes up; window 1 can be asked for but stays hidden.
    QVERIFY(!run.controller->PlainWindow(1)->isVisible());
  }

  void enhancedReportKeepsEachLinesFont() {
    OutputRun run;
    QCOMPARE(run.writer->GetOutputType(), int(qm::kOutputEnhancedDisplay));
    run.writer->BeginReport();
    run.writer->ReportHeading("Module", "MAIN.BAS");
    run.writer->ReportLine("body");
    run.writer->SetReportItalic(true);
    run.writer->ReportLine("slanted");
    run.writer->SetReportItalic(false);
    // The filler makes the report longer than the canvas, which gives the scroll bar a range and
    // lets the last check see lines cut off.
    for (int i = 0; i < 30; ++i) run.writer->ReportLine("line " + std::to_string(i));
    run.writer->EndReport();

    qm::XMessageForm* form = run.controller->EnhancedWindow(1);
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QString("Display #1"));
    for (const char* name : {"Canvas", "vScroll", "hScroll"}) QVERIFY2(form->findChild<QWidget*>(name), name);
    QVERIFY(form->findChild<QAction*>("mCopy"));
    const int count = int(run.writer->Enhanced(1).lines.size());
    // Scroll positions are line numbers counted from 1. The range ends ten short of the line
    // count: a report of 40 lines would scroll up to 30.
    QCOMPARE(form->VScroll()->maximum(), count - 10);
    QCOMPARE(form->VScroll()->value(), 1);

    std::vector<qm::EnhancedDrawItem> plan =
        qm::EnhancedDrawPlan(run.writer->Enhanced(1), qm::CodePage(), 1, 0, 10000, form->Canvas());
    QCOMPARE(int(plan.size()), count);
    QCOMPARE(plan[0].text, QString("Module"));
    QCOMPARE(plan[0].font.family(), QString("Times New Roman"));
    // The heading fills items 0 and 1, so "body" is item 2 and "slanted" item 3. The font keeps
    // the family name that was asked for, while QFontInfo tells which family is really used.
    QCOMPARE(plan[0].font.pointSize(), 16);
    QVERIFY(plan[0].font.bold());
    QCOMPARE(QFontInfo(plan[0].font).family(), QString("Liberation Serif"));  // the stand-in
    QCOMPARE(plan[2].text, QString("body"));
    QCOMPARE(plan[2].font.family(), QString("Courier New"));
    QCOMPARE(plan[2].font.pointSize(), 10);
    QVERIFY(!plan[2].font.bold());
    QCOMPARE(QFontInfo(plan[2].font).family(), QString("Liberation Mono"));
    QVERIFY(plan[3].font.italic());
    QVERIFY(plan[2].baseline < plan[3].baseline);

    QImage image = form->Canvas()->grab().toImage();
    QVERIFY(!image.isNull());
    QVERIFY(HasNonBackgroundPixel(image));

    // Scrolling starts the drawing at another line and character.
    form->VScroll()->setValue(3);
    form->HScroll()->setValue(2);
    QVERIFY(!form->Canvas()->grab().isNull());
    plan = qm::EnhancedDrawPlan(run.writer->Enhanced(1), qm::CodePage(), 3, 2, form->Canvas()->height(), form->Canvas());
    QCOMPARE(plan[0].text, QString("dy"));
    QVERIFY(int(plan.size()) < count - 2);  // only what fits the canvas
  }

  // A size of 0 or an empty family means "as on the line before", while bold and italic are taken
  // from each line itself. The last line names Courier New but no size, so it gets the 8 points of
  // "small", not the 16 of "big".
  void drawnFontsCarryOverLinesThatNameNone() {
    qm::EnhancedDisplay display;
    display.lines = {{"big", true, false, 16, "Times New Roman"},
                     {"same font", false, false, 0, ""},
                     {"small", false, true, 8, ""},
                     {"mono", false, false, 0, "Courier New"}};
    QWidget device;
    std::vector<qm::EnhancedDrawItem> plan = qm::EnhancedDrawPlan(display, qm::CodePage(), 1, 0, 10000, &device);
    struct Row { const char* family; int size; bool bold, italic; };
    const Row expected[] = {{"Times New Roman", 16, true, false},
                            {"Times New Roman", 16, false, false},
                            {"Times New Roman", 8, false, true},
                            {"Courier New", 8, false, false}};
    // Must come before the loop, which indexes the plan up to 3; a failed comparison leaves the
    // test here.
    QCOMPARE(plan.size(), size_t(4));
    for (size_t i = 0; i < 4; ++i) {
      QVERIFY2(plan[i].font.family() == expected[i].family, qPrintable(plan[i].text));
      QVERIFY2(plan[i].font.pointSize() == expected[i].size, qPrintable(plan[i].text));
      QVERIFY2(plan[i].font.bold() == expected[i].bold, qPrintable(plan[i].text));
      QVERIFY2(plan[i].font.italic() == expected[i].italic, qPrintable(plan[i].text));
    }
  }

  void copyPutsTheLinesOnTheClipboard() {
    OutputRun run;
    run.writer->BeginReport();
    run.writer->ReportLine("  one  ");
    run.writer->ReportLine("two");
    run.writer->EndReport();
    run.controller->EnhancedWindow(1)->CopyAction()->trigger();
    // The blanks around "one" are gone, and lines end in CR LF.
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("one\r\ntwo\r\n"));
    QVERIFY(run.dialogs.messages().empty());

    run.writer->BeginReport();
    // 1000 lines of 40 characters, plus a line break each, come to about 42000 characters, well
    // over the limit.
    for (int i = 0; i < 1000; ++i) run.writer->ReportLine(std::string(40, 'x'));
    run.writer->EndReport();
    // Queued before the copy is triggered, because the truncation message is raised during the
    // copy.
    run.dialogs.QueueAnswer(qm::MessageAnswer::Ok);
    run.controller->EnhancedWindow(1)->CopyAction()->trigger();
    QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.startsWith("Clipboard text over 32 kB, truncated\r\n"));
    // The cut falls at about 31000 characters. The allowance covers the notice put in front, 36
    // characters and its line break, and roughly one more report line.
    QVERIFY(copied.size() < 31000 + 40 + 40);
    QVERIFY(copied.size() > 31000);
    QCOMPARE(run.dialogs.messages().size(), size_t(1));
    QCOMPARE(QString::fromStdString(run.dialogs.messages()[0].text),
             QString("Clipboard text over 32 kB, truncated"));
  }

  // An answer of -1 stands for cancelling, which is also what ChooseOutputFormat returns then. In
  // "other choice" the preset and the answer differ, so returning the preset unchanged would fail.
  void formatDialogAnswers_data() {
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("answer");
    QTest::newRow("keeps preset") << 2 << 2;
    QTest::newRow("other choice") << 0 << 1;
    QTest::newRow("cancelled") << 1 << -1;
  }
  void formatDialogAnswers() {
    QFETCH(int, preset);
    QFETCH(int, answer);
    WhenModal([preset, answer](QWidget* modal) {
      auto* dialog = qobject_cast<QDialog*>(modal);
      // Checked before any click, so it sees the state the dialog opened with.
      QVERIFY(dialog->findChild<QRadioButton*>("FileType" + QString::number(preset))->isChecked());
      QCOMPARE(dialog->findChild<QRadioButton*>("FileType2")->text(),
               QString("&Rich text format file (RTF)"));
      if (answer < 0) {
        dialog->reject();
        return;
      }
      dialog->findChild<QRadioButton*>("FileType" + QString::number(answer))->click();
      dialog->accept();
    });
    QCOMPARE(qm::ChooseOutputFormat(nullptr, preset), answer);
  }

  void fileTargetAsksFormatThenFile() {
    OutputRun run;
    std::string path = run.Dos("REPORT.RTF");
    QVERIFY(!path.empty());
    // Both answers are prepared up front, because SelectOutputType asks for the format and then
    // the file within one call.
    run.dialogs.QueueFileName(path);
    AnswerFormat(qm::kFileRichText);
    QSignalSpy options(run.controller.get(), &qm::OutputController::OutputOptionChecked);
    QVERIFY(run.controller->SelectOutputType(qm::kOutputFile));
    QCOMPARE(options.last().at(0).toInt(), 2);
    QCOMPARE(run.writer->GetOutputType(), int(qm::kOutputFile));
    QCOMPARE(run.writer->GetFileType(), int(qm::kFileRichText));
    QCOMPARE(run.writer->OutputFileName(), path);
    QCOMPARE(run.Setting("Output", "File type"), std::string("2"));
    QCOMPARE(run.dialogs.fileRequests().size(), size_t(1));
    const qm::FileDialogRequest& request = run.dialogs.fileRequests()[0];
    QCOMPARE(request.title, std::string("Save Report"));
    // The filter has the form "description|pattern", and both it and the default extension follow
    // the chosen format.
    QCOMPARE(request.filter, std::string("Rich text file (*.rtf)|*.rtf"));
    QCOMPARE(request.defaultExt, std::string("rtf"));

    // Cancelled: the target stays, and the option before is announced again.
    AnswerFormat(-1);
    QVERIFY(!run.controller->SelectOutputType(qm::kOutputEditor));
    QCOMPARE(run.writer->GetOutputType(), int(qm::kOutputFile));
    QCOMPARE(options.last().at(0).toInt(), 2);
    // Still one request: cancelling the format question ends the selection before a file is asked
    // for.
    QCOMPARE(run.dialogs.fileRequests().size(), size_t(1));
  }

  void togglesAreRemembered() {
    OutputRun run;
    QSignalSpy word(run.controller.get(), &qm::OutputController::UseWordChecked);
    run.controller->ToggleUseWord();
    QCOMPARE(word.last().at(0).toBool(), true);
    // The two switches are stored differently: this one as "True", the enhanced display as "0".
    QCOMPARE(run.Setting("Output", "WinWord"), std::string("True"));
    run.controller->ToggleEnhancedDisplay();
    QCOMPARE(run.Setting("Options", "EnhancedDisplay"), std::string("0"));
    // Switching the enhanced display off also moves the current target to the plain display.
    QCOMPARE(run.writer->GetOutputType(), int(qm::kOutputDisplay));
  }

  void printerFontIsRemembered() {
    OutputRun run;
    WhenModal([](QWidget* modal) {
      auto* dialog = qobject_cast<QFontDialog*>(modal);
      QVERIFY(dialog);
      QFont font = dialog->currentFont();
      QCOMPARE(font.family(), QString("Liberation Mono"));  // "Courier New" as listed here
      font.setStyleName(QString());  // the style follows bold and italic
      font.setPointSize(12);
      font.setBold(true);
      font.setItalic(true);
      dialog->setCurrentFont(font);
      dialog->accept();
    });
    run.controller->ChoosePrinterFont();
    // The family was left alone in the dialog, so the setting keeps the name "Courier New" and not
    // that of the substitute the dialog listed.
    QCOMPARE(QString::fromStdString(run.Setting("Printer", "FontName")), QString("Courier New"));
    QCOMPARE(run.Setting("Printer", "FontSize"), std::string("12"));
    QCOMPARE(run.Setting("Printer", "FontBold"), std::string("True"));
    QCOMPARE(run.Setting("Printer", "FontItalic"), std::string("True"));
    QCOMPARE(run.writer->PrinterFont().size, 12.0);

    // Cancelling the second time must leave the 12 points saved above.
    WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    run.controller->ChoosePrinterFont();
    QCOMPARE(run.Setting("Printer", "FontSize"), std::string("12"));
  }

  void printerSetupOpensThePageSetup() {
    OutputRun run;
    QString shown;
    WhenModal([&shown](QWidget* modal) {
      // The name is noted only for a real page setup dialog; with another dialog it stays empty
      // and the comparison below fails.
      if (qobject_cast<QPageSetupDialog*>(modal)) shown = modal->objectName();
      qobject_cast<QDialog*>(modal)->reject();
    });
    run.controller->PrinterSetup();
    QCOMPARE(shown, QString("PrinterSetupDialog"));
    QCOMPARE(run.Setting("Printer", "Margins"), std::string("<missing>"));  // cancelled
  }

  // Remembered page setup values are taken one by one; one that cannot be read leaves
  // that part of the layout as it was.
  void pageSetupSettingsThatCannotBeReadAreSkipped() {
    OutputRun run;
    const QPageLayout base = run.printer.PageLayout();
    // With nothing stored there is no layout at all, as opposed to a copy of the base.
    QVERIFY(!qm::ReadPageSetup(run.settings, base));
    run.settings.Write("Printer", "PageSize", "Letter");
    run.settings.Write("Printer", "Orientation", "Sideways");
    // One unreadable number rejects all four margins, so the three good ones are not applied
    // either.
    run.settings.Write("Printer", "Margins", "10,10,x,10");
    std::optional<QPageLayout> layout = qm::ReadPageSetup(run.settings, base);
    QVERIFY(layout);
    QCOMPARE(layout->pageSize().id(), QPageSize::Letter);
    QCOMPARE(layout->orientation(), base.orientation());
    QPageLayout before = base;
    // The layout that was read has its margins in millimetres, so the base is converted before the
    // two are compared.
    before.setUnits(QPageLayout::Millimeter);
    QCOMPARE(layout->margins(), before.margins());
    run.settings.Write("Printer", "PageSize", "NoSuchPaper");
    // A negative margin also drops the whole set, including the valid 30. The unknown paper falls
    // back to the base size, not to the Letter read before, since each read starts from the base.
    run.settings.Write("Printer", "Margins", "30,10,10,-5");
    layout = qm::ReadPageSetup(run.settings, base);
    QCOMPARE(layout->pageSize().id(), base.pageSize().id());
    QCOMPARE(layout->margins(), before.margins());
  }

  void printerReportBecomesAPdfFile() {
    OutputRun run;
    // Queued first, because a printer that writes to PDF asks for its file name through the
    // dialogs.
    run.dialogs.QueueFileName(run.Dos("REPORT.PDF"));
    QSignalSpy options(run.controller.get(), &qm::OutputController::OutputOptionChecked);
    run.controller->SelectOutputType(qm::kOutputPrinter);
    run.writer->BeginReport();
    run.writer->ReportTitle("Procedure list");
    run.writer->ReportPair("Lines", "12");
    run.writer->ReportBoldLine("bold");
    run.writer->ReportPageBreak();
    run.writer->ReportLine("second page");
    // A finished line leaves the printer back at the left edge.
    QVERIFY(run.printer.CurrentX() == 0);
    run.writer->EndReport();
    QVERIFY(!run.printer.JobActive());

    QFile pdf(run.home.filePath("REPORT.PDF"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // Counts page objects by the character after "/Page", so that the "/Pages" node of the page
    // tree is not counted. One page break gives two pages.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page>>") +
                 bytes.count("/Type /Page "),
             qsizetype(2));
    QCOMPARE(run.dialogs.fileRequests()[0].defaultExt, std::string("pdf"));

    // No file named: nothing is printed, and the next job asks again.
    run.dialogs.QueueFileName("");
    run.writer->BeginReport();
    run.writer->ReportLine("dropped");
    run.writer->EndReport();
    // The empty answer is not remembered as a file name, so the next report asks again.
    QCOMPARE(run.dialogs.fileRequests().size(), size_t(2));
    QVERIFY(!run.printer.JobActive());
    run.dialogs.QueueFileName(run.Dos("AGAIN.PDF"));
    run.writer->BeginReport();
    // Even a report without lines of its own produces a file that is not empty.
    run.writer->EndReport();
    QVERIFY(QFileInfo(run.home.filePath("AGAIN.PDF")).size() > 0);
  }
};

// Supplies a main function that creates the application object the widgets need. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(OutputWindowsTest)
#include "output_windows_test.moc"
