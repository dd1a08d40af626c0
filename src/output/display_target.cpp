/*
 * Gathers the report in the shared display buffer and, at the end, copies it into the chosen
 * window's state and shows it.
 */
#include "output/display_target.h"

namespace qm {

ReportTarget::Opening DisplayTarget::Begin(std::string*) {
  s_.displays[ReportShared::Slot(s_.choices.displayNumber)].text.clear();
  s_.displayBuffer.clear();
  s_.PrepareWindow(false);
  return Opening::Opened;
}

bool DisplayTarget::End() {
  const int n = s_.choices.displayNumber;
  DisplayWindowState& w = s_.displays[ReportShared::Slot(n)];
  w.text = s_.displayBuffer;
  w.visible = true;
  // Without a window service the finished text is still kept in the state.
  if (s_.windows) s_.windows->ShowDisplay(n);
  return true;
}

void DisplayTarget::Line(std::string_view text) { s_.BufferLine(text); }

void DisplayTarget::Pair(std::string_view label, std::string_view value) { s_.BufferPair(label, value); }

}  // namespace qm
