/*
 * Holds the work that report targets have in common: a limited text buffer, a file writer that
 * collects bytes into blocks, and the preparing of display windows. Emit writes nothing until
 * fileOpen is set, and passes bytes on only when a block is full, so a report's last bytes need a
 * Flush of their own.
 */
#include "output/report_target.h"

#include "platform/dialogs.h"
#include "model/context.h"

namespace qm {

namespace {

constexpr size_t kFileBufferSize = 8192;
const std::string kRule(60, '-');

constexpr const char* kOutOfStringSpace =
    "Sorry, out of string space! Output truncated. Use the 'Text file' option for large reports!";

}  // namespace

void ReportShared::Buffer(std::string_view text) {
  displayBuffer += text;
  // The text that crosses the limit is kept whole, and the marker follows it.
  if (displayBuffer.size() <= kDisplayBufferLimit) return;
  if (ctx.svc.dialogs)
    ctx.svc.dialogs->MessageBox(kOutOfStringSpace, "", MessageIcon::Critical, MessageButtons::Ok);
  // Added directly, since going through Buffer would pass the limit again and repeat the message.
  displayBuffer += "<truncated>\r\n";
  outputTruncated = true;
}

void ReportShared::BufferLine(std::string_view text) {
  // The check stands here and in BufferPair because Buffer itself does not look at
  // outputTruncated.
  if (!outputTruncated) Buffer(std::string(text) + "\r\n");
}

void ReportShared::BufferPair(std::string_view label, std::string_view value) {
  if (!outputTruncated) Buffer(std::string(label) + "\t" + std::string(value) + "\r\n");
}

void ReportShared::Emit(std::string_view bytes) {
  if (!fileOpen) return;
  pending += bytes;
  // A block is not split: 8000 bytes pending and 500 more go out as 8500.
  if (pending.size() >= kFileBufferSize) Flush();
}

void ReportShared::Flush() {
  // After a failed write the bytes are still dropped, so pending does not grow for the rest of the
  // report.
  if (pending.empty() || fileFailed) {
    pending.clear();
    return;
  }
  if (stream) {
    *stream << pending;
  } else {
    std::string error;
    if (!ctx.svc.fs->WriteFile(choices.outputFileName, pending, true, &error)) {
      // Reported once; the rest of the report is not written to a file that fails.
      fileFailed = true;
      Warn(kWriteFailedMessage, error);
    }
  }
  pending.clear();
}

bool ReportShared::StartFile(std::string* error) {
  // Writing nothing shows whether the file can be opened before any of the report is produced; a
  // stream needs no such test.
  return stream || ctx.svc.fs->WriteFile(choices.outputFileName, "", true, error);
}

void ReportShared::PrepareWindow(bool enhancedWindow) {
  const int n = choices.displayNumber;
  if (windows) windows->HideDisplay(n, enhancedWindow);
  std::string caption = "Display #" + std::to_string(n);
  std::uint32_t color = DisplayWindowColor(n, choices.grayWindows);
  if (enhancedWindow) {
    EnhancedDisplay& d = enhanced[Slot(n)];
    d.visible = false;
    d.caption = caption;
    d.backColor = color;
  } else {
    DisplayWindowState& w = displays[Slot(n)];
    w.visible = false;
    w.caption = caption;
    w.backColor = color;
  }
}

void ReportShared::SelectDisplayOption() {
  choices.outputType = choices.enhancedChecked ? kOutputEnhancedDisplay : kOutputDisplay;
  // Option 0 stands for both displays, so the main window is told the same whichever was picked.
  if (windows) windows->OutputOptionSelected(kOutputDisplay);
}

void ReportShared::Warn(const std::string& text, const std::string& title) const {
  if (ctx.svc.dialogs) ctx.svc.dialogs->MessageBox(text, title, MessageIcon::Exclamation, MessageButtons::Ok);
}

void ReportTarget::Heading(std::string_view caption, std::string_view second) {
  // Goes through the virtual Line and Pair, so a target that overrides just those still gets
  // headings in its own form.
  Line(kRule);
  Pair(caption, second);
  Line("");
}

void ReportTarget::BoldLine(std::string_view text) {
  Bold(true);
  Line(text);
  Bold(false);
}

}  // namespace qm
