// The report writer: every report is a sequence of its calls between BeginReport and
// EndReport, and it sends each call to the target the user chose (a display window,
// the printer, a text, Write or Rich Text file, an editor, the debug window).
#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "output/enhanced_display.h"
#include "output/output_settings.h"
#include "output/output_types.h"
#include "output/report_windows.h"
#include "platform/date_time.h"
#include "platform/printer.h"

namespace qm {

struct Context;

// Display and Write reports are held in one string of at most this many characters.
inline constexpr size_t kDisplayBufferLimit = 32000;
inline constexpr std::string_view kReportProduct = "Quillmap 3.0.03 (16-bit)";

class ReportWriter {
 public:
  explicit ReportWriter(Context& ctx);

  // --- Target and options (the main window sets these) ---
  void ApplySettings(const OutputSettings& settings);
  int GetOutputType() const { return outputType_; }
  void SetOutputType(int code) { outputType_ = code; }
  int GetFileType() const { return fileType_; }
  void SetFileType(int type) { fileType_ = type; }
  const std::string& OutputFileName() const { return outputFileName_; }
  void SetOutputFileName(std::string dosPath) { outputFileName_ = std::move(dosPath); }
  // The checked DisplayNr button, 1..3.
  int DisplayNumber() const { return displayNumber_; }
  void SetDisplayNumber(int n) { displayNumber_ = n >= 1 && n <= kDisplayCount ? n : 1; }
  bool EnhancedDisplayChecked() const { return enhancedChecked_; }
  void SetEnhancedDisplayChecked(bool on) { enhancedChecked_ = on; }
  bool GrayWindows() const { return grayWindows_; }
  void SetGrayWindows(bool on) { grayWindows_ = on; }
  bool UseWordStyles() const { return useWordStyles_; }
  void SetUseWordStyles(bool on) { useWordStyles_ = on; }
  const PrintFont& PrinterFont() const { return printerFont_; }
  void SetPrinterFont(PrintFont font) { printerFont_ = std::move(font); }
  void SetWindows(ReportWindows* windows) { windows_ = windows; }
  // From now on the File target writes its bytes to out, as it would write them into
  // a new file (nothing is read or appended); nullptr returns to the file system. The
  // command line prints reports so.
  void SetOutputStream(std::ostream* out) { stream_ = out; }
  // Where a report goes when its file cannot be opened: nullptr (the default) sends it
  // to the display, as the main window does; the command line, which has no display,
  // passes its standard output, and the report goes there as text.
  void SetRedirectStream(std::ostream* out) { redirect_ = out; }
  // Reports written one after another into the same Write file make one document that
  // holds them all in order, instead of each writing over the last (a Write file
  // cannot be appended to). The command line writes its reports so.
  void SetJoinWriteReports(bool on) { joinWrite_ = on; }
  // The clock the footer's date comes from (the local time by default).
  void SetClock(std::function<DateTime()> now) { now_ = std::move(now); }
  // The main window's option OutputType(0): the enhanced display when it is checked,
  // else the plain display.
  void SelectDisplayOption();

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

  // --- What the windows show ---
  const std::string& DisplayBuffer() const { return displayBuffer_; }
  bool OutputTruncated() const { return outputTruncated_; }
  const DisplayWindowState& Display(int n) const { return displays_[Slot(n)]; }
  const EnhancedDisplay& Enhanced(int n) const { return enhanced_[Slot(n)]; }
  // "&Copy" of enhanced display n: its text goes to the clipboard.
  void CopyEnhancedDisplay(int n);
  // The last line of every report.
  std::string FooterLine() const;

 private:
  enum class Sink { Display, WriteBuffer, Printer, TextFile, RichText, Debug, Enhanced };
  Sink Working() const;
  static size_t Slot(int n) { return static_cast<size_t>(n >= 1 && n <= kDisplayCount ? n : 1); }

  void PrepareTarget();
  void PrepareWindow(bool enhanced);
  enum class Opening { Opened, Failed, Refused };
  Opening OpenReportFile(std::string* error);
  std::string HostPathForMessage(const std::string& dosPath) const;
  void RedirectToDisplay(const std::string& error);
  void Buffer(std::string_view text);
  void Emit(std::string_view bytes);
  void Flush();
  bool DeliverFile();
  void PrintPair(std::string_view label, std::string_view value);
  void ApplyPrintFont();
  EnhancedDisplay& CurrentEnhanced() { return enhanced_[Slot(currentEnhanced_)]; }

  Context& ctx_;
  int outputType_ = kOutputDisplay;
  int fileType_ = kFileText;
  std::string outputFileName_;
  int displayNumber_ = 1;
  bool enhancedChecked_ = true;
  bool grayWindows_ = false;
  bool useWordStyles_ = false;
  PrintFont printerFont_;
  ReportWindows* windows_ = nullptr;
  std::ostream* stream_ = nullptr;
  std::ostream* redirect_ = nullptr;
  bool joinWrite_ = false;
  std::string joinedWriteFile_;  // the Write file the joined text was written to
  std::string joinedWriteText_;
  std::function<DateTime()> now_;

  bool outputTruncated_ = false;
  bool italic_ = false;
  std::string displayBuffer_;
  std::array<DisplayWindowState, kDisplayCount + 1> displays_{};  // 1-based
  std::array<EnhancedDisplay, kDisplayCount + 1> enhanced_{};     // 1-based
  int currentEnhanced_ = 1;
  PrintFont printFont_;  // the font the printer prints with now

  bool fileOpen_ = false;
  bool fileFailed_ = false;
  std::string pending_;  // file bytes not yet written
};

}  // namespace qm
