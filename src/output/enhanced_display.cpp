/*
 * Collects report lines, each stored with the attributes current when it was added, and turns them
 * into clipboard text on request. Heading and direct writes to the fields set attributes for the
 * lines that follow. PrepareToShow takes the scroll range from the line count, so it belongs after
 * the last line.
 */
#include "output/enhanced_display.h"

#include "platform/ansi_text.h"

namespace qm {

namespace {
constexpr size_t kFontNameLength = 16;
constexpr size_t kClipboardLimit = 31000;
}  // namespace

void EnhancedDisplay::Clear() {
  lines.clear();
  Heading(false);
  fontSize = kEnhancedDefaultSize;
}

void EnhancedDisplay::AddLine(std::string_view text) {
  lines.push_back({std::string(text), bold, italic, fontSize, fontName.substr(0, kFontNameLength)});
  if (fontName == kEnhancedDefaultFont) fontName.clear();
  if (fontSize == kEnhancedDefaultSize) fontSize = 0;
}

void EnhancedDisplay::AddPair(std::string_view label, std::string_view value, const CodePage& codePage) {
  std::string line(label.substr(0, codePage.WholeCharactersWithin(label, kEnhancedLabelWidth)));
  line.resize(kEnhancedLabelWidth, ' ');
  line += value;
  AddLine(line);
}

void EnhancedDisplay::Heading(bool on) {
  if (on) {
    fontSize = kEnhancedHeadingSize;
    fontName = kEnhancedHeadingFont;
    // The size and font are already switched, so this spacer takes the heading's height, but it is
    // stored before bold is set.
    if (!lines.empty()) AddLine("");
    bold = true;
  } else {
    fontSize = kEnhancedDefaultSize;
    fontName = kEnhancedDefaultFont;
    bold = false;
  }
}

void EnhancedDisplay::PrepareToShow() {
  int count = static_cast<int>(lines.size());
  vScrollMax = count > 10 ? count - 10 : 10;
  vScrollValue = 1;
  hScrollValue = 0;
}

std::string EnhancedClipboardText(const EnhancedDisplay& display, bool* truncated) {
  std::string text;
  bool cut = false;
  for (const EnhancedLine& line : display.lines) {
    text += "\r\n";
    text += TrimBlanks(line.text);
    // The line that crosses the limit stays whole, so the result can be longer than the limit.
    if (text.size() > kClipboardLimit) {
      text = std::string(kClipboardTruncated) + "\r\n" + text;
      cut = true;
      break;
    }
  }
  if (truncated) *truncated = cut;
  // Each line was added with a CR LF in front, so one is surplus. After the notice two stand in a
  // row, and removing one leaves the notice on a line of its own.
  size_t first = text.find("\r\n");
  if (first != std::string::npos) text.erase(first, 2);
  return text;
}

}  // namespace qm
