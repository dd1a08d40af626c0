/*
 * Feeds a report into one of the shared enhanced displays, which holds the lines until End has the
 * window show them. Begin must come first: it picks the display, drops the lines of the report
 * before and has the window hidden while the new ones arrive.
 */
#include "output/enhanced_display_target.h"

#include "model/context.h"
#include "platform/ansi_text.h"

namespace qm {

ReportTarget::Opening EnhancedDisplayTarget::Begin(std::string*) {
  current_ = s_.choices.displayNumber;
  Current().Clear();
  s_.PrepareWindow(true);
  return Opening::Opened;
}

bool EnhancedDisplayTarget::End() {
  const int n = s_.choices.displayNumber;
  EnhancedDisplay& d = s_.enhanced[ReportShared::Slot(n)];
  d.PrepareToShow();
  d.visible = true;
  if (s_.windows) s_.windows->ShowEnhancedDisplay(n);
  return true;
}

void EnhancedDisplayTarget::Line(std::string_view text) { Current().AddLine(text); }

void EnhancedDisplayTarget::Pair(std::string_view label, std::string_view value) {
  Current().AddPair(label, value, s_.ctx.run.codePage);
}

void EnhancedDisplayTarget::Heading(std::string_view caption, std::string_view second) {
  EnhancedDisplay& d = Current();
  d.Heading(true);
  d.AddLine(caption);
  // The heading font is still set after the caption, so both lines get it; a second text of blanks
  // adds no line.
  if (!TrimBlanks(second).empty()) d.AddLine(TrimBlanks(second));
  d.Heading(false);
}

void EnhancedDisplayTarget::Bold(bool on) { Current().bold = on; }

void EnhancedDisplayTarget::Italic(bool on) { Current().italic = on; }

}  // namespace qm
