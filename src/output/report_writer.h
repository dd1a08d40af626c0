// The report writer: every report is a sequence of its calls between BeginReport and
// EndReport. It keeps what every target shares (the user's choices, the begin and end
// of a report, the footer, the redirection of a file that cannot be opened) and sends
// each call to the target the user chose: a display window, the enhanced display, the
// printer, a text, Write or Rich Text file, an editor or the debug window.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "output/enhanced_display.h"
#include "output/output_settings.h"
#include "output/output_types.h"
#include "output/report_target.h"
#include "output/report_windows.h"
#include "platform/code_page.h"
#include "platform/date_time.h"
#include "platform/file_system.h"
#include "platform/printer.h"

namespace qm {

struct Context;
class WriteTarget;

inline constexpr std::string_view kReportProduct = "Quillmap 3.0.03 (16-bit)";

class ReportWriter {
 public:
  explicit ReportWriter(Context& ctx);
  ~ReportWriter();
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;

  // The code page of the texts the reports hold.
  const CodePage& TextCodePage() const;

  // --- Target and options (the main window sets these) ---
  void ApplySettings(const OutputSettings& settings);
  int GetOutputType() const { return s_.choices.outputType; }
  void SetOutputType(int code) { s_.choices.outputType = code; }
  int GetFileType() const { return s_.choices.fileType; }
  void SetFileType(int type) { s_.choices.fileType = type; }
  const std::string& OutputFileName() const { return s_.choices.outputFileName; }
  void SetOutputFileName(std::string dosPath) { s_.choices.outputFileName = std::move(dosPath); }
  // The checked DisplayNr button, 1..3.
  int DisplayNumber() const { return s_.choices.displayNumber; }
  void SetDisplayNumber(int n) { s_.choices.displayNumber = n >= 1 && n <= kDisplayCount ? n : 1; }
  bool EnhancedDisplayChecked() const { return s_.choices.enhancedChecked; }
  void SetEnhancedDisplayChecked(bool on) { s_.choices.enhancedChecked = on; }
  bool GrayWindows() const { return s_.choices.grayWindows; }
  void SetGrayWindows(bool on) { s_.choices.grayWindows = on; }
  bool UseWordStyles() const { return s_.choices.useWordStyles; }
  void SetUseWordStyles(bool on) { s_.choices.useWordStyles = on; }
  const PrintFont& PrinterFont() const { return s_.choices.printerFont; }
  void SetPrinterFont(PrintFont font) { s_.choices.printerFont = std::move(font); }
  void SetWindows(ReportWindows* windows) { s_.windows = windows; }
  // From now on the File target writes its bytes to out, as it would write them into
  // a new file (nothing is read or appended); nullptr returns to the file system. The
  // command line prints reports so.
  void SetOutputStream(std::ostream* out) { s_.stream = out; }
  // Where a report goes when its file cannot be opened: nullptr (the default) sends it
  // to the display, as the main window does; the command line, which has no display,
  // passes its standard output, and the report goes there as text.
  void SetRedirectStream(std::ostream* out) { redirect_ = out; }
  // Reports written one after another into the same Write file make one document that
  // holds them all in order, instead of each writing over the last (a Write file
  // cannot be appended to). The command line writes its reports so.
  void SetJoinWriteReports(bool on);
  // The clock the footer's date comes from (the local time by default).
  void SetClock(std::function<DateTime()> now) { now_ = std::move(now); }
  // The main window's option OutputType(0): the enhanced display when it is checked,
  // else the plain display.
  void SelectDisplayOption() { s_.SelectDisplayOption(); }

  // --- Report operations ---
  void BeginReport();
  void EndReport();
  void ReportLine(std::string_view text);
  void ReportPair(std::string_view label, std::string_view value);
  void ReportTitle(std::string_view title);
  void ReportHeading(std::string_view caption, std::string_view second = {});
  void ReportBoldLine(std::string_view text);
  void SetReportBold(bool on);
  void SetReportItalic(bool on);
  // Paragraph look of listed source lines: 0 normal, 1 comment (italic), 2 and 3 code.
  void SetLineKind(int kind);
  void ReportPageBreak();
  bool IsRtfOutput() const;

  // --- A report made in pieces on several threads ---
  // Whether the report goes to a plain text file or stream: the one target whose text
  // can be made apart and written as it stands.
  bool WritesPlainText() const;
  // A new writer that writes plain text lines to out and nothing else: no file, window,
  // dialog, busy state or footer. Its line operations may run on any thread, beside
  // this writer; EndPlainTextPiece flushes what they wrote.
  std::unique_ptr<ReportWriter> PlainTextPiece(std::ostream& out) const;
  void EndPlainTextPiece();
  // Text such a piece made, written into this plain text report as it stands.
  void ReportPlainText(std::string_view text);

  // --- What the windows show ---
  const std::string& DisplayBuffer() const { return s_.displayBuffer; }
  bool OutputTruncated() const { return s_.outputTruncated; }
  const DisplayWindowState& Display(int n) const { return s_.displays[ReportShared::Slot(n)]; }
  const EnhancedDisplay& Enhanced(int n) const { return s_.enhanced[ReportShared::Slot(n)]; }
  // "&Copy" of enhanced display n: its text goes to the clipboard.
  void CopyEnhancedDisplay(int n);
  // The last line of every report.
  std::string FooterLine() const;

 private:
  // The target the choices name now; one object per target lives as long as the writer.
  ReportTarget& Target() const;
  void PrepareTarget();
  void RedirectToDisplay(const std::string& error);

  ReportShared s_;
  std::ostream* redirect_ = nullptr;
  std::function<DateTime()> now_;
  // From BeginReport to EndReport: a report reads source files procedure by procedure,
  // and their folders are listed once for the whole report.
  std::optional<FileSystemOperation> operation_;

  std::unique_ptr<ReportTarget> display_, enhanced_, printer_, textFile_, richText_, editor_, debug_;
  std::unique_ptr<WriteTarget> write_;
};

}  // namespace qm
