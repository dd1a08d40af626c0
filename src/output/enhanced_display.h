// The enhanced display: report lines kept with their own font, size, bold and italic,
// for a window that draws each line in its attributes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace qm {

inline constexpr std::string_view kEnhancedDefaultFont = "Courier New";
inline constexpr int kEnhancedDefaultSize = 10;
inline constexpr std::string_view kEnhancedHeadingFont = "Times New Roman";
inline constexpr int kEnhancedHeadingSize = 16;
// Width of the label column of a pair.
inline constexpr size_t kEnhancedLabelWidth = 60;

struct EnhancedLine {
  std::string text;
  bool bold = false;
  bool italic = false;
  int fontSize = 0;      // 0 = keep the size the window drew the line before with
  std::string fontName;  // at most 16 characters; empty = keep the font before
};

// The lines of one enhanced display window, the attributes of the next line, and the
// scroll state the window starts from.
struct EnhancedDisplay {
  std::vector<EnhancedLine> lines;
  bool bold = false;
  bool italic = false;
  int fontSize = kEnhancedDefaultSize;
  std::string fontName = std::string(kEnhancedDefaultFont);

  std::string caption;  // "Display #n"
  std::uint32_t backColor = 0;
  int vScrollMax = 10;
  int vScrollValue = 1;
  int hScrollValue = 0;
  bool visible = false;

  // Empties the lines and returns the attributes to the body font.
  void Clear();
  // Stores a line with the current attributes. The window's own font and size are then
  // forgotten, so that naming them applies to that one line only.
  void AddLine(std::string_view text);
  // A pair: the label blank-padded or cut to exactly 60 bytes, then the value. A
  // two-byte character the cut would split is left out, and a blank takes its place.
  void AddPair(std::string_view label, std::string_view value, const CodePage& codePage);
  // Heading attributes on (16 pt Times New Roman bold, after an empty line when lines
  // are already held) or back to the body font.
  void Heading(bool on);
  // Prepares the scroll bars for showing the lines from the top.
  void PrepareToShow();
};

// The text "&Copy" puts on the clipboard: every line trimmed of blanks, lines joined by
// CR LF. Past 31000 characters the text is cut and begins with the notice
// "Clipboard text over 32 kB, truncated"; truncated tells whether that happened.
std::string EnhancedClipboardText(const EnhancedDisplay& display, bool* truncated);

inline constexpr std::string_view kClipboardTruncated = "Clipboard text over 32 kB, truncated";

}  // namespace qm
