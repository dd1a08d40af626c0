/*
 * Paints report text onto a QPrinter and opens the document lazily: Print, EndLine and NewPage go
 * through StartJob, which begins the painter at the first output and may ask for a PDF file. Text
 * advances x_, a line end advances y_ by the tallest text of the line, and a page break follows
 * when another line would not fit. After a cancelled or failed start, output does nothing until
 * EndDocument, which closes the painter, reports the job and resets the state for the next one.
 */
#include "platform/qt/qt_printer.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace qm {

QFont ToQFont(const PrintFont& font) {
  QFont f(AnsiToQString(CodePage(), font.name));  // settings texts are Windows-1252
  // A size of 0 or less keeps Qt's default, since setPointSizeF takes only positive sizes.
  if (font.size > 0) f.setPointSizeF(font.size);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  return f;
}

namespace {

// Room between the printable area's edge and the text, in millimetres: a little more on
// the left, where pages are punched or bound.
constexpr double kLeftRoomMm = 20;
constexpr double kRoomMm = 15;

QString PagesText(int pages) { return pages == 1 ? QString("1 page") : QString("%1 pages").arg(pages); }

}  // namespace

QtPrinter::QtPrinter(FileSystem& fs, Dialogs& dialogs)
    : fs_(fs), dialogs_(dialogs), font_(ToQFont(PrintFont{})) {
  QPageLayout layout = printer_.pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  layout.setMargins(DefaultMargins());
  SetPageLayout(layout);
}

QMarginsF QtPrinter::DefaultMargins() const {
  QPageLayout layout = printer_.pageLayout();
  // The border comes in the layout's units, so these must be millimetres before the room is added:
  // a border of 5 mm gives 25 mm on the left and 20 mm on the other sides.
  layout.setUnits(QPageLayout::Millimeter);
  QMarginsF border = layout.minimumMargins();
  return border + QMarginsF(kLeftRoomMm, kRoomMm, kRoomMm, kRoomMm);
}

void QtPrinter::SetPageLayout(const QPageLayout& chosen) {
  QPageLayout layout = chosen;
  // The printer's border, in the units of the chosen layout.
  QPageLayout printerUnits = printer_.pageLayout();
  printerUnits.setUnits(layout.units());
  QMarginsF border = printerUnits.minimumMargins();
  QMarginsF m = layout.margins();
  // The printer's minimum goes in first because setMargins checks the new margins against it.
  layout.setMinimumMargins(border);
  layout.setMargins(QMarginsF(std::max(m.left(), border.left()), std::max(m.top(), border.top()),
                              std::max(m.right(), border.right()), std::max(m.bottom(), border.bottom())));
  printer_.setPageLayout(layout);
}

QtPrinter::~QtPrinter() {
  // Ends an open job without reporting it through jobSent_; the painter must let go of printer_
  // before that is destroyed.
  if (painter_.isActive()) painter_.end();
}

bool QtPrinter::SetFont(const PrintFont& font) {
  if (font.name.empty() || font.size <= 0) return false;
  font_ = ToQFont(font);
  if (painter_.isActive()) painter_.setFont(font_);
  return true;
}

double QtPrinter::CurrentFontHeight() const {
  // Measured on the printer, so the height is in the same device pixels as y_ and PageHeight. The
  // cast is needed because QFontMetricsF takes a non-const paint device.
  return QFontMetricsF(font_, const_cast<QPrinter*>(&printer_)).height();
}

double QtPrinter::PageWidth() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).width();
}

double QtPrinter::PageHeight() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
}

bool QtPrinter::ChoosePdfFile() {
  FileDialogRequest request;
  request.title = "Print to PDF File";
  request.defaultExt = "pdf";
  request.filter = "PDF file (*.pdf)|*.pdf";
  if (beforePdfDialog_) beforePdfDialog_();
  std::string dos = dialogs_.SaveFile(request);
  if (afterPdfDialog_) afterPdfDialog_(dos);
  if (dos.empty()) return false;
  std::optional<std::string> host = fs_.ToHostPath(dos);
  if (!host) {
    dialogs_.MessageBox("Path not found: " + dos, "", MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
  }
  printer_.setOutputFormat(QPrinter::PdfFormat);
  printer_.setOutputFileName(QString::fromStdString(*host));
  pdfForJob_ = true;
  return true;
}

bool QtPrinter::StartJob() {
  if (painter_.isActive()) return true;
  if (jobCancelled_) return false;
  // A file chosen in the print setup dialog is printed to as it is; otherwise a PDF
  // file stands in for a missing printer.
  bool toFile = !printer_.outputFileName().isEmpty();
  bool noPrinter = QPrinterInfo::availablePrinterNames().isEmpty();
  if (!toFile && (alwaysPdf_ || noPrinter) && !ChoosePdfFile()) {
    // Remembered so that the next Print or EndLine of the same report does not open the dialog
    // again.
    jobCancelled_ = true;
    return false;
  }
  if (!painter_.begin(&printer_)) {
    dialogs_.MessageBox("Couldn't start printing.", "", MessageIcon::Exclamation,
                        MessageButtons::Ok);
    jobCancelled_ = true;
    return false;
  }
  painter_.setFont(font_);
  pages_ = 1;
  x_ = 0;
  y_ = 0;
  lineHeight_ = 0;
  return true;
}

void QtPrinter::Print(std::string_view text) {
  if (!StartJob()) return;
  QString s = AnsiToQString(*codePage_, text);
  QFontMetricsF metrics(font_, &printer_);
  lineHeight_ = std::max(lineHeight_, metrics.height());
  painter_.setFont(font_);
  // drawText places the baseline, so the ascent is added to put the top of the text at y_.
  painter_.drawText(QPointF(x_, y_ + metrics.ascent()), s);
  x_ += metrics.horizontalAdvance(s);
}

void QtPrinter::EndLine() {
  if (!StartJob()) return;
  // A line without text has no height of its own and takes that of the current font.
  y_ += lineHeight_ > 0 ? lineHeight_ : CurrentFontHeight();
  x_ = 0;
  lineHeight_ = 0;
  // With a page height of 1000 and a font height of 50, y_ at 950 stays on the page and 951 starts
  // a new one.
  if (y_ + CurrentFontHeight() > PageHeight()) NewPage();
}

void QtPrinter::NewPage() {
  if (!StartJob()) return;
  printer_.newPage();
  ++pages_;
  x_ = 0;
  y_ = 0;
  lineHeight_ = 0;
}

void QtPrinter::EndDocument() {
  // jobSent_ is tested last because painter_.end() has to run even when no hook is set.
  if (painter_.isActive() && painter_.end() && jobSent_) {
    QString message = printer_.outputFormat() == QPrinter::PdfFormat
                          ? "Printed " + PagesText(pages_) + " to " + QFileInfo(printer_.outputFileName()).fileName()
                          : "Sent " + PagesText(pages_) + " to " + printer_.printerName();
    jobSent_(QStringToAnsi(*codePage_, message));
  }
  // The PDF file of a missing printer is asked for again at the next job.
  if (pdfForJob_) printer_.setOutputFileName(QString());
  pdfForJob_ = false;
  jobCancelled_ = false;
  x_ = 0;
  y_ = 0;
  lineHeight_ = 0;
}

}  // namespace qm
