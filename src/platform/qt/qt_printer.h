// The desktop's printer: report text painted page by page on a QPrinter, in the fonts
// the report writer asks for, inside the printable area and a margin. Without an
// installed printer (or when asked to) a job is printed to a PDF file the user names in
// the save dialog.
#pragma once

#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <functional>
#include <memory>
#include <string>

#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/printer.h"

namespace qm {

// A printer font as a Qt font (name, points, bold, italic).
QFont ToQFont(const PrintFont& font);

class QtPrinter final : public Printer {
 public:
  QtPrinter(FileSystem& fs, Dialogs& dialogs);
  ~QtPrinter() override;

  // The device the page setup dialog configures; take its choices with SetPageLayout.
  QPrinter& Device() { return printer_; }
  // Paper, orientation and margins of the jobs from now on. A margin narrower than the
  // printer's unprintable border becomes that border.
  void SetPageLayout(const QPageLayout& layout);
  QPageLayout PageLayout() const { return printer_.pageLayout(); }
  // The margins a page gets before anyone chose others: the printer's unprintable
  // border plus room that keeps the text off the paper's edge.
  QMarginsF DefaultMargins() const;
  // Told once a job went to the printer or into its PDF file, with a line for the person
  // ("Sent 2 pages to LaserJet", "Printed 1 page to REPORT.PDF").
  void SetJobSentHook(std::function<void(const std::string&)> hook) { jobSent_ = std::move(hook); }
  // Every job goes to a PDF file asked for when the job starts, even when a printer is
  // installed.
  void SetAlwaysPdf(bool on) { alwaysPdf_ = on; }
  // Run around the dialog that names a job's PDF file: before, to go to the folder it
  // starts in; after, with the DOS path chosen ("" when cancelled).
  void SetPdfFolderHooks(std::function<void()> before, std::function<void(const std::string&)> after) {
    beforePdfDialog_ = std::move(before);
    afterPdfDialog_ = std::move(after);
  }
  // The code page of the texts printed (Windows-1252 until told); the caller keeps it.
  void UseCodePage(const CodePage* codePage) { codePage_.Use(codePage); }
  // True while a job is being printed.
  bool JobActive() const { return painter_.isActive(); }

  bool SetFont(const PrintFont& font) override;
  void Print(std::string_view text) override;
  void EndLine() override;
  double CurrentX() const override { return x_; }
  void SetCurrentX(double x) override { x_ = x; }
  double PageWidth() const override;
  void NewPage() override;
  void EndDocument() override;

 private:
  // Starts the document at the first output of a job; false when the job was
  // cancelled (no PDF file named) or the device cannot be opened.
  bool StartJob();
  bool ChoosePdfFile();
  double PageHeight() const;
  double CurrentFontHeight() const;

  FileSystem& fs_;
  Dialogs& dialogs_;
  std::function<void()> beforePdfDialog_;
  std::function<void(const std::string&)> afterPdfDialog_;
  CodePageInUse codePage_;
  QPrinter printer_{QPrinter::HighResolution};
  QPainter painter_;
  QFont font_;
  bool alwaysPdf_ = false;
  bool jobCancelled_ = false;  // output of this job is dropped until EndDocument
  bool pdfForJob_ = false;     // the PDF file was asked for this job only
  int pages_ = 0;              // pages of the job being printed
  std::function<void(const std::string&)> jobSent_;
  double x_ = 0;
  double y_ = 0;
  double lineHeight_ = 0;  // tallest text printed on the current line
};

}  // namespace qm
