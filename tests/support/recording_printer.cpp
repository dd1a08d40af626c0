/*
 * Builds a document from pages, lines and runs as text arrives. Pages and lines are created on
 * first use, so an untouched document has no pages, and EndDocument moves the finished one to the
 * list and resets the position.
 */
#include "support/recording_printer.h"

namespace qm {

std::string PrintedLine::Text() const {
  std::string out;
  for (const PrintedRun& run : runs) {
    // "ab" at 0 and "c" at 5 give "ab   c"; a run starting further left is simply appended.
    if (run.x > static_cast<double>(out.size())) out.resize(static_cast<size_t>(run.x), ' ');
    out += run.text;
  }
  return out;
}

bool RecordingPrinter::SetFont(const PrintFont& font) {
  if (!refused_.empty() && font.name == refused_) return false;
  font_ = font;
  return true;
}

PrintedLine& RecordingPrinter::Line() {
  if (current_.pages.empty()) current_.pages.emplace_back();
  if (!lineOpen_) {
    current_.pages.back().lines.emplace_back();
    lineOpen_ = true;
  }
  return current_.pages.back().lines.back();
}

void RecordingPrinter::Print(std::string_view text) {
  PrintedLine& line = Line();
  if (text.empty()) return;
  line.runs.push_back({x_, std::string(text), font_});
  x_ += static_cast<double>(text.size());
}

void RecordingPrinter::EndLine() {
  Line();
  lineOpen_ = false;
  x_ = 0;
}

void RecordingPrinter::NewPage() {
  // On an empty document this adds the blank page being left.
  if (current_.pages.empty()) current_.pages.emplace_back();
  current_.pages.emplace_back();
  lineOpen_ = false;
  x_ = 0;
}

void RecordingPrinter::EndDocument() {
  documents_.push_back(std::move(current_));
  current_ = {};
  lineOpen_ = false;
  x_ = 0;
}

}  // namespace qm
