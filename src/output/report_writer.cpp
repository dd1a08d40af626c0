#include "output/report_writer.h"

#include "analysis/elapsed_time.h"
#include "model/context.h"
#include "output/editor_launch.h"
#include "output/long_date.h"
#include "output/rtf_text.h"
#include "output/word_dde.h"
#include "output/write_file.h"
#include "platform/ansi_text.h"
#include "platform/clipboard.h"

namespace qm {

namespace {

constexpr size_t kFileBufferSize = 8192;
constexpr std::string_view kLineEnd = "\r\n";
const std::string kRule(60, '-');

constexpr const char* kOpenFailed = "Error opening output file. Redirecting to display.";
constexpr const char* kOpenFailedToStream =
    "Error opening output file. Redirecting to standard output.";
constexpr const char* kNotRtf =
    " is not a Rich Text document ending in its closing brace. The report is not appended to it.";
constexpr const char* kWriteFailed = "Error writing output file.";
constexpr const char* kOutOfStringSpace =
    "Sorry, out of string space! Output truncated. Use the 'Text file' option for large reports!";

std::string_view NameWithoutDirectory(std::string_view path) {
  size_t cut = path.find_last_of("\\:");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

}  // namespace

ReportWriter::ReportWriter(Context& ctx) : ctx_(ctx), now_(LocalNow) {}

void ReportWriter::ApplySettings(const OutputSettings& s) {
  fileType_ = s.fileType;
  useWordStyles_ = s.useWordStyles;
  grayWindows_ = s.grayWindows;
  enhancedChecked_ = s.enhancedDisplay;
  printerFont_ = s.printerFont;
  outputType_ = enhancedChecked_ ? kOutputEnhancedDisplay : kOutputDisplay;
}

void ReportWriter::SelectDisplayOption() {
  outputType_ = enhancedChecked_ ? kOutputEnhancedDisplay : kOutputDisplay;
  if (windows_) windows_->OutputOptionSelected(kOutputDisplay);
}

ReportWriter::Sink ReportWriter::Working() const {
  switch (outputType_) {
    case kOutputPrinter: return Sink::Printer;
    case kOutputFile:
    case kOutputEditor:
      if (fileType_ == kFileWrite) return Sink::WriteBuffer;
      if (fileType_ == kFileRichText) return Sink::RichText;
      return Sink::TextFile;
    case kOutputDebugWindow: return Sink::Debug;
    case kOutputEnhancedDisplay: return Sink::Enhanced;
    default: return Sink::Display;
  }
}

bool ReportWriter::IsRtfOutput() const {
  return (outputType_ == kOutputFile || outputType_ == kOutputEditor) && fileType_ == kFileRichText;
}

// --- Begin and end ---

void ReportWriter::BeginReport() {
  if (fileOpen_) Flush();  // a report left open: keep what it wrote
  fileOpen_ = false;
  fileFailed_ = false;
  pending_.clear();
  outputTruncated_ = false;
  if (ctx_.svc.dialogs) ctx_.svc.dialogs->SetBusy(true);
  PrepareTarget();
}

void ReportWriter::PrepareTarget() {
  switch (Working()) {
    case Sink::Display:
      displays_[Slot(displayNumber_)].text.clear();
      displayBuffer_.clear();
      PrepareWindow(false);
      break;
    case Sink::WriteBuffer: displayBuffer_.clear(); break;
    case Sink::TextFile:
    case Sink::RichText: {
      std::string error;
      switch (OpenReportFile(&error)) {
        case Opening::Opened: fileOpen_ = true; break;
        case Opening::Failed: RedirectToDisplay(error); break;
        case Opening::Refused: break;  // said so; the report is written nowhere
      }
      break;
    }
    case Sink::Enhanced:
      currentEnhanced_ = displayNumber_;
      CurrentEnhanced().Clear();
      PrepareWindow(true);
      break;
    case Sink::Printer:
      printFont_ = printerFont_;
      ApplyPrintFont();
      break;
    case Sink::Debug: break;
  }
}

void ReportWriter::PrepareWindow(bool enhanced) {
  int n = displayNumber_;
  if (windows_) windows_->HideDisplay(n, enhanced);
  std::string caption = "Display #" + std::to_string(n);
  std::uint32_t color = DisplayWindowColor(n, grayWindows_);
  if (enhanced) {
    EnhancedDisplay& d = enhanced_[Slot(n)];
    d.visible = false;
    d.caption = caption;
    d.backColor = color;
  } else {
    DisplayWindowState& w = displays_[Slot(n)];
    w.visible = false;
    w.caption = caption;
    w.backColor = color;
  }
}

ReportWriter::Opening ReportWriter::OpenReportFile(std::string* error) {
  const bool rtf = Working() == Sink::RichText;
  if (stream_) {
    if (rtf) pending_ = RtfHeader(useWordStyles_);
    return Opening::Opened;
  }
  FileSystem& fs = *ctx_.svc.fs;
  const std::string& path = outputFileName_;
  if (!rtf) return fs.WriteFile(path, "", true, error) ? Opening::Opened : Opening::Failed;
  std::optional<FileStat> stat = fs.Stat(path);
  if (!stat || stat->size == 0) {
    if (!fs.WriteFile(path, "", false, error)) return Opening::Failed;
    pending_ = RtfHeader(useWordStyles_);
    return Opening::Opened;
  }
  // An existing document gets the new report as a new page in place of its closing
  // brace; the report's own trailer closes the document again.
  ReadResult old = fs.ReadFile(path);
  if (!old.ok) {
    *error = old.error;
    return Opening::Failed;
  }
  std::optional<size_t> cut = RtfAppendPoint(old.bytes);
  if (!cut) {
    // Appending to anything else would damage a file the user keeps.
    if (ctx_.svc.dialogs)
      ctx_.svc.dialogs->MessageBox(HostPathForMessage(path) + kNotRtf, "", MessageIcon::Exclamation,
                                   MessageButtons::Ok);
    return Opening::Refused;
  }
  old.bytes.resize(*cut);
  if (!fs.WriteFile(path, old.bytes, false, error)) return Opening::Failed;
  pending_ = RtfAppendedPage(useWordStyles_);
  return Opening::Opened;
}

std::string ReportWriter::HostPathForMessage(const std::string& dosPath) const {
  std::optional<std::string> host = ctx_.svc.fs->ToHostPath(dosPath);
  return host ? *host : dosPath;
}

void ReportWriter::RedirectToDisplay(const std::string& error) {
  if (redirect_) {
    if (ctx_.svc.dialogs)
      ctx_.svc.dialogs->MessageBox(kOpenFailedToStream, error, MessageIcon::Exclamation,
                                   MessageButtons::Ok);
    // This and every later report go to the stream, as they would with no file named.
    stream_ = redirect_;
    fileType_ = kFileText;
    PrepareTarget();
    return;
  }
  if (ctx_.svc.dialogs)
    ctx_.svc.dialogs->MessageBox(kOpenFailed, error, MessageIcon::Exclamation, MessageButtons::Ok);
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

  const int n = displayNumber_;
  switch (Working()) {
    case Sink::Display: {
      DisplayWindowState& w = displays_[Slot(n)];
      w.text = displayBuffer_;
      w.visible = true;
      if (windows_) windows_->ShowDisplay(n);
      break;
    }
    case Sink::Printer:
      if (ctx_.svc.printer) ctx_.svc.printer->EndDocument();
      break;
    case Sink::WriteBuffer:
    case Sink::TextFile:
    case Sink::RichText: {
      bool delivered = DeliverFile();
      if (outputType_ == kOutputEditor) {
        if (delivered && !stream_) {
          if (!useWordStyles_ || !OpenInWord(ctx_, outputFileName_))
            LaunchEditor(ctx_, outputFileName_);
        }
        SelectDisplayOption();
      }
      break;
    }
    case Sink::Enhanced: {
      EnhancedDisplay& d = enhanced_[Slot(n)];
      d.PrepareToShow();
      d.visible = true;
      if (windows_) windows_->ShowEnhancedDisplay(n);
      break;
    }
    case Sink::Debug: break;
  }
  if (ctx_.svc.dialogs) ctx_.svc.dialogs->SetBusy(false);
}

bool ReportWriter::DeliverFile() {
  if (Working() == Sink::WriteBuffer) {
    std::string error;
    bool ok = true;
    std::string_view text = displayBuffer_;
    if (joinWrite_) {
      if (joinedWriteFile_ != outputFileName_) joinedWriteText_.clear();
      joinedWriteFile_ = outputFileName_;
      joinedWriteText_ += displayBuffer_;
      text = joinedWriteText_;
    }
    if (stream_) *stream_ << BuildWriteDocument(text);
    else ok = WriteWriteFile(*ctx_.svc.fs, outputFileName_, text, &error);
    if (!ok && ctx_.svc.dialogs)
      ctx_.svc.dialogs->MessageBox(kWriteFailed, error, MessageIcon::Exclamation, MessageButtons::Ok);
    return ok;
  }
  if (!fileOpen_) return false;
  if (Working() == Sink::RichText) pending_ += RtfTrailer();
  Flush();
  fileOpen_ = false;
  return !fileFailed_;
}

std::string ReportWriter::FooterLine() const {
  std::string footer = std::string(kReportProduct) + " - " + FormatLongDate(now_());
  const ProjectInfo& p = ctx_.project;
  if (p.VbVersion >= 4) {
    footer += " - ";
    if (!p.VersionProductName.empty()) footer += p.VersionProductName + " ";
    else footer += AnsiLower(NameWithoutDirectory(p.File)) + " ";
    if (!p.Version.empty()) footer += "v" + p.Version;
  }
  return footer;
}

// --- Bytes to buffers and files ---

void ReportWriter::Buffer(std::string_view text) {
  displayBuffer_ += text;
  if (displayBuffer_.size() <= kDisplayBufferLimit) return;
  if (ctx_.svc.dialogs)
    ctx_.svc.dialogs->MessageBox(kOutOfStringSpace, "", MessageIcon::Critical, MessageButtons::Ok);
  displayBuffer_ += "<truncated>\r\n";
  outputTruncated_ = true;
}

void ReportWriter::Emit(std::string_view bytes) {
  if (!fileOpen_) return;
  pending_ += bytes;
  if (pending_.size() >= kFileBufferSize) Flush();
}

void ReportWriter::Flush() {
  if (pending_.empty() || fileFailed_) {
    pending_.clear();
    return;
  }
  if (stream_) {
    *stream_ << pending_;
  } else {
    std::string error;
    if (!ctx_.svc.fs->WriteFile(outputFileName_, pending_, true, &error)) {
      // Reported once; the rest of the report is not written to a file that fails.
      fileFailed_ = true;
      if (ctx_.svc.dialogs)
        ctx_.svc.dialogs->MessageBox(kWriteFailed, error, MessageIcon::Exclamation,
                                     MessageButtons::Ok);
    }
  }
  pending_.clear();
}

void ReportWriter::ApplyPrintFont() {
  if (ctx_.svc.printer) ctx_.svc.printer->SetFont(printFont_);  // a font it refuses is ignored
}

// --- Line operations ---

void ReportWriter::ReportLine(std::string_view text) {
  if (outputTruncated_) return;
  switch (Working()) {
    case Sink::Display:
    case Sink::WriteBuffer:
      Buffer(std::string(text) + "\r\n");
      break;
    case Sink::Printer:
      if (Printer* p = ctx_.svc.printer) {
        p->Print(text);
        p->EndLine();
      }
      break;
    case Sink::TextFile:
      Emit(text);
      Emit(kLineEnd);
      break;
    case Sink::RichText:
      Emit(RtfText(text));
      Emit(kRtfParagraphEnd);
      break;
    case Sink::Enhanced: CurrentEnhanced().AddLine(text); break;
    case Sink::Debug: break;
  }
}

void ReportWriter::ReportPair(std::string_view label, std::string_view value) {
  if (outputTruncated_) return;
  switch (Working()) {
    case Sink::Display:
    case Sink::WriteBuffer:
      Buffer(std::string(label) + "\t" + std::string(value) + "\r\n");
      break;
    case Sink::Printer: PrintPair(label, value); break;
    case Sink::TextFile:
      Emit(label);
      Emit("\t");
      Emit(value);
      Emit(kLineEnd);
      break;
    case Sink::RichText:
      Emit(RtfText(label));
      Emit(kRtfTab);
      Emit(RtfText(value));
      Emit(kRtfParagraphEnd);
      break;
    case Sink::Enhanced: CurrentEnhanced().AddPair(label, value); break;
    case Sink::Debug: break;
  }
}

// Values start at half the page width, or three blanks after a label that reaches it.
void ReportWriter::PrintPair(std::string_view label, std::string_view value) {
  Printer* p = ctx_.svc.printer;
  if (!p) return;
  p->Print(label);
  double half = p->PageWidth() / 2;
  if (p->CurrentX() < half) p->SetCurrentX(half);
  else p->Print("   ");
  p->Print(value);
  p->EndLine();
}

void ReportWriter::ReportHeading(std::string_view caption, std::string_view second) {
  switch (Working()) {
    case Sink::RichText:
      Emit(RtfStyle(kRtfHeading2, useWordStyles_));
      ReportLine(TrimBlanks(caption));
      if (!TrimBlanks(second).empty()) ReportLine(TrimBlanks(second));
      Emit(RtfStyle(kRtfNormal, useWordStyles_));
      break;
    case Sink::Printer:
      SetReportBold(true);
      ReportLine("");
      if (ctx_.svc.printer) ctx_.svc.printer->SetCurrentX(0);
      printFont_.size = printerFont_.size + 4;
      ApplyPrintFont();
      ReportPair(caption, second);
      printFont_.size = printerFont_.size;
      ApplyPrintFont();
      ReportLine("");
      SetReportBold(false);
      break;
    case Sink::Enhanced: {
      EnhancedDisplay& d = CurrentEnhanced();
      d.Heading(true);
      d.AddLine(caption);
      if (!TrimBlanks(second).empty()) d.AddLine(TrimBlanks(second));
      d.Heading(false);
      break;
    }
    default:
      ReportLine(kRule);
      ReportPair(caption, second);
      ReportLine("");
      break;
  }
}

void ReportWriter::ReportTitle(std::string_view title) {
  std::string project = "Project: " + std::string(NameWithoutDirectory(ctx_.project.File));
  if (Working() != Sink::RichText) {
    ReportHeading(project, title);
    return;
  }
  Emit(kRtfTitleProjectLine);
  ReportLine(project);
  Emit(RtfStyle(kRtfHeading1, useWordStyles_));
  ReportLine(title);
  Emit(RtfStyle(kRtfNormal, useWordStyles_));
}

void ReportWriter::ReportBoldLine(std::string_view text) {
  if (Working() != Sink::RichText) {
    SetReportBold(true);
    ReportLine(text);
    SetReportBold(false);
    return;
  }
  Emit(useWordStyles_ ? RtfStyle(kRtfHeading3, true) : std::string(kRtfBoldOn));
  ReportLine(text);
  Emit(useWordStyles_ ? RtfStyle(kRtfNormal, true) : std::string(kRtfGroupEnd));
}

void ReportWriter::SetReportBold(bool on) {
  switch (Working()) {
    case Sink::RichText: Emit(on ? kRtfBoldOn : kRtfGroupEnd); break;
    case Sink::Printer:
      printFont_.bold = on || printerFont_.bold;
      ApplyPrintFont();
      break;
    case Sink::Enhanced: CurrentEnhanced().bold = on; break;
    default: break;
  }
}

void ReportWriter::SetReportItalic(bool on) {
  italic_ = on;
  switch (Working()) {
    case Sink::RichText: Emit(on ? kRtfItalicOn : kRtfGroupEnd); break;
    case Sink::Printer:
      printFont_.italic = on || printerFont_.italic;
      ApplyPrintFont();
      break;
    case Sink::Enhanced: CurrentEnhanced().italic = on; break;
    default: break;
  }
}

void ReportWriter::SetLineKind(int kind) {
  if (Working() != Sink::RichText) {
    SetReportItalic(kind == 1);
    return;
  }
  if (italic_) SetReportItalic(false);
  switch (kind) {
    case 0: Emit(RtfStyle(kRtfNormal, useWordStyles_)); break;
    case 1:
      Emit(RtfStyle(kRtfFixed, useWordStyles_));
      SetReportItalic(true);
      break;
    case 2:
    case 3: Emit(RtfStyle(kRtfFixed, useWordStyles_)); break;
    default: break;
  }
}

void ReportWriter::ReportPageBreak() {
  switch (Working()) {
    case Sink::RichText: Emit(kRtfPageBreak); break;
    case Sink::Printer:
      if (ctx_.svc.printer) ctx_.svc.printer->NewPage();
      break;
    default: break;
  }
}

void ReportWriter::CopyEnhancedDisplay(int n) {
  bool truncated = false;
  std::string text = EnhancedClipboardText(enhanced_[Slot(n)], &truncated);
  if (truncated && ctx_.svc.dialogs)
    ctx_.svc.dialogs->MessageBox(std::string(kClipboardTruncated), "", MessageIcon::Exclamation,
                                 MessageButtons::Ok);
  if (ctx_.svc.clipboard) ctx_.svc.clipboard->SetText(text);
}

}  // namespace qm
