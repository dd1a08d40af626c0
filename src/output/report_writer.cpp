/*
 * Sends each report call to the one target that the current choices name, and keeps what surrounds
 * a report: its opening, footer, busy state and fallback. The targets built on s_ share its state,
 * so BeginReport clears that state before it opens the target, and EndReport writes the footer
 * before it closes the target. Because the target is looked up again for each call, the choices
 * must stay the same from BeginReport to EndReport, except through the redirection, which changes
 * them and opens the target itself.
 */
#include "output/report_writer.h"

#include "analysis/elapsed_time.h"
#include "output/debug_window_target.h"
#include "output/display_target.h"
#include "output/editor_target.h"
#include "output/enhanced_display_target.h"
#include "output/long_date.h"
#include "output/printer_target.h"
#include "output/rich_text_target.h"
#include "output/text_file_target.h"
#include "output/write_target.h"
#include "parser/form_text.h"
#include "platform/ansi_text.h"
#include "platform/clipboard.h"
#include "model/context.h"

namespace qm {

namespace {

constexpr const char* kOpenFailed = "Error opening output file. Redirecting to display.";
constexpr const char* kOpenFailedToStream =
    "Error opening output file. Redirecting to standard output.";


}  // namespace

ReportWriter::ReportWriter(Context& ctx)
    : s_(ctx),
      now_(LocalNow),
      display_(std::make_unique<DisplayTarget>(s_)),
      enhanced_(std::make_unique<EnhancedDisplayTarget>(s_)),
      printer_(std::make_unique<PrinterTarget>(s_)),
      textFile_(std::make_unique<TextFileTarget>(s_)),
      richText_(std::make_unique<RichTextTarget>(s_)),
      debug_(std::make_unique<DebugWindowTarget>()),
      write_(std::make_unique<WriteTarget>(s_)) {
  // The editor target needs the Write target, and write_ is declared after editor_, so in the
  // initializer list it would be used before it exists.
  editor_ = std::make_unique<EditorTarget>(s_, *textFile_, *write_, *richText_);
}

const CodePage& ReportWriter::TextCodePage() const { return s_.ctx.run.codePage; }

// Defined here because the header only forward-declares WriteTarget, and destroying its unique_ptr
// needs the complete type.
ReportWriter::~ReportWriter() = default;

void ReportWriter::ApplySettings(const OutputSettings& settings) {
  ReportChoices& c = s_.choices;
  c.fileType = settings.fileType;
  c.useWordStyles = settings.useWordStyles;
  c.grayWindows = settings.grayWindows;
  c.enhancedChecked = settings.enhancedDisplay;
  c.printerFont = settings.printerFont;
  // Applying settings also drops an earlier file, printer or editor choice: the output type
  // becomes one of the two displays.
  c.outputType = c.enhancedChecked ? kOutputEnhancedDisplay : kOutputDisplay;
}

void ReportWriter::SetJoinWriteReports(bool on) { write_->SetJoinReports(on); }

ReportTarget& ReportWriter::Target() const {
  const ReportChoices& c = s_.choices;
  switch (c.outputType) {
    case kOutputPrinter: return *printer_;
    case kOutputFile:
      if (c.fileType == kFileWrite) return *write_;
      if (c.fileType == kFileRichText) return *richText_;
      return *textFile_;
    case kOutputEditor: return *editor_;
    case kOutputDebugWindow: return *debug_;
    case kOutputEnhancedDisplay: return *enhanced_;
    default: return *display_;
  }
}

bool ReportWriter::IsRtfOutput() const {
  const ReportChoices& c = s_.choices;
  return (c.outputType == kOutputFile || c.outputType == kOutputEditor) && c.fileType == kFileRichText;
}

// Compares the target itself, so an editor report does not count as plain text even when the file
// type is text.
bool ReportWriter::WritesPlainText() const { return &Target() == textFile_.get(); }

// Begins the text target directly instead of through BeginReport, which would start the busy state
// and a file system operation. The piece has its own shared state but uses the same Context, and
// out must outlive it.
std::unique_ptr<ReportWriter> ReportWriter::PlainTextPiece(std::ostream& out) const {
  auto piece = std::make_unique<ReportWriter>(s_.ctx);
  piece->SetOutputType(kOutputFile);
  piece->SetFileType(kFileText);
  piece->SetOutputStream(&out);
  std::string error;
  piece->textFile_->Begin(&error);  // a stream always opens
  return piece;
}

void ReportWriter::EndPlainTextPiece() { textFile_->End(); }

// The text bypasses Line, so it must bring its own line ends; with another target the call does
// nothing.
void ReportWriter::ReportPlainText(std::string_view text) {
  if (WritesPlainText()) s_.Emit(text);
}

// --- Begin and end ---

void ReportWriter::BeginReport() {
  if (s_.fileOpen) s_.Flush();  // a report left open: keep what it wrote
  s_.fileOpen = false;
  s_.fileFailed = false;
  s_.pending.clear();
  s_.outputTruncated = false;
  // A report left open ends its operation here, so that nothing is kept longer.
  operation_.reset();
  if (s_.ctx.svc.fs) operation_.emplace(*s_.ctx.svc.fs);
  if (s_.ctx.svc.dialogs) s_.ctx.svc.dialogs->SetBusy(true);
  PrepareTarget();
}

void ReportWriter::PrepareTarget() {
  std::string error;
  // Refused: the target has said why; the report is written nowhere.
  if (Target().Begin(&error) == ReportTarget::Opening::Failed) RedirectToDisplay(error);
}

// Changes the choices before it runs PrepareTarget again, so the second opening picks its target
// from the new choices and the report's later calls follow it.
void ReportWriter::RedirectToDisplay(const std::string& error) {
  if (redirect_) {
    s_.Warn(kOpenFailedToStream, error);
    // This and every later report go to the stream, as they would with no file named.
    s_.stream = redirect_;
    s_.choices.fileType = kFileText;
    PrepareTarget();
    return;
  }
  s_.Warn(kOpenFailed, error);
  SelectDisplayOption();
  // The report goes on in the display it was redirected to, starting empty.
  PrepareTarget();
}

void ReportWriter::EndReport() {
  ReportLine("");
  ReportLine("");
  SetReportItalic(true);
  ReportLine(FooterLine());
  SetReportItalic(false);
  // The footer must be out by now, since End flushes a text file, and the Write target builds its
  // whole document there.
  Target().End();
  operation_.reset();
  if (s_.ctx.svc.dialogs) s_.ctx.svc.dialogs->SetBusy(false);
}

// Projects before version 4 get only the product and the date. For later ones, an empty
// VersionProductName, a File named DEMO.VBP and Version 1.2 add " - demo.vbp v1.2".
std::string ReportWriter::FooterLine() const {
  std::string footer = std::string(kReportProduct) + " - " + FormatLongDate(now_());
  const ProjectInfo& p = s_.ctx.project;
  if (p.VbVersion >= 4) {
    footer += " - ";
    if (!p.VersionProductName.empty()) footer += p.VersionProductName + " ";
    else footer += s_.ctx.run.codePage.Lower(form_text::NameWithExtension(p.File, s_.ctx.run.codePage)) + " ";
    if (!p.Version.empty()) footer += "v" + p.Version;
  }
  return footer;
}

// --- Line operations ---

void ReportWriter::ReportLine(std::string_view text) { Target().Line(text); }

void ReportWriter::ReportPair(std::string_view label, std::string_view value) {
  Target().Pair(label, value);
}

void ReportWriter::ReportHeading(std::string_view caption, std::string_view second) {
  Target().Heading(caption, second);
}

void ReportWriter::ReportTitle(std::string_view title) {
  std::string project = "Project: " + std::string(form_text::NameWithExtension(s_.ctx.project.File, s_.ctx.run.codePage));
  Target().Title(project, title);
}

void ReportWriter::ReportBoldLine(std::string_view text) { Target().BoldLine(text); }

void ReportWriter::SetReportBold(bool on) { Target().Bold(on); }

void ReportWriter::SetReportItalic(bool on) { Target().Italic(on); }

void ReportWriter::SetLineKind(int kind) { Target().LineKind(kind); }

void ReportWriter::ReportPageBreak() { Target().PageBreak(); }

void ReportWriter::CopyEnhancedDisplay(int n) {
  bool truncated = false;
  std::string text = EnhancedClipboardText(Enhanced(n), &truncated);
  // A shortened text is still copied; the warning only tells the user.
  if (truncated) s_.Warn(std::string(kClipboardTruncated), "");
  Context& ctx = s_.ctx;
  if (ctx.svc.clipboard) ctx.svc.clipboard->SetText(text);
}

}  // namespace qm
