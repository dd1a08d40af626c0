/*
 * Prints a report piece by piece as it arrives; without a printer the calls do nothing and End
 * still reports success. font_ is a working copy of the chosen font: Bold, Italic and Heading
 * change it, and ApplyFont must follow each change for the printer to see it.
 */
#include "output/printer_target.h"

#include "model/context.h"

namespace qm {

Printer* PrinterTarget::printer() const { return s_.ctx.svc.printer; }

void PrinterTarget::ApplyFont() {
  if (Printer* p = printer()) p->SetFont(font_);  // a font it refuses is ignored
}

ReportTarget::Opening PrinterTarget::Begin(std::string*) {
  font_ = s_.choices.printerFont;
  ApplyFont();
  return Opening::Opened;
}

bool PrinterTarget::End() {
  if (Printer* p = printer()) p->EndDocument();
  return true;
}

void PrinterTarget::Line(std::string_view text) {
  if (Printer* p = printer()) {
    p->Print(text);
    p->EndLine();
  }
}

// Values start at half the page width, or three blanks after a label that reaches it.
void PrinterTarget::Pair(std::string_view label, std::string_view value) {
  Printer* p = printer();
  if (!p) return;
  p->Print(label);
  double half = p->PageWidth() / 2;
  if (p->CurrentX() < half) p->SetCurrentX(half);
  else p->Print("   ");
  p->Print(value);
  p->EndLine();
}

void PrinterTarget::Heading(std::string_view caption, std::string_view second) {
  const PrintFont& chosen = s_.choices.printerFont;
  Bold(true);
  Line("");
  if (Printer* p = printer()) p->SetCurrentX(0);
  // Computed from the chosen size, not from font_, so repeated headings do not grow: a 9 point
  // font gives 13 each time. The empty line above is printed before this and keeps the normal
  // height.
  font_.size = chosen.size + 4;
  ApplyFont();
  Pair(caption, second);
  font_.size = chosen.size;
  ApplyFont();
  Line("");
  Bold(false);
}

void PrinterTarget::Bold(bool on) {
  // Turning bold off leaves a font that was chosen bold as it is.
  font_.bold = on || s_.choices.printerFont.bold;
  ApplyFont();
}

void PrinterTarget::Italic(bool on) {
  font_.italic = on || s_.choices.printerFont.italic;
  ApplyFont();
}

void PrinterTarget::PageBreak() {
  if (Printer* p = printer()) p->NewPage();
}

}  // namespace qm
