// One place reports go: the interface every report target implements, and what the
// targets of one writer share (the program's services, the user's choices, the display
// windows' texts and the bytes on their way to a file).
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "output/enhanced_display.h"
#include "output/output_types.h"
#include "output/report_windows.h"
#include "platform/printer.h"

namespace qm {

struct Context;

// Display and Write reports are held in one string of at most this many characters.
inline constexpr size_t kDisplayBufferLimit = 32000;
inline constexpr const char* kWriteFailedMessage = "Error writing output file.";

// What the user chose in the main window (or on the command line).
struct ReportChoices {
  int outputType = kOutputDisplay;
  int fileType = kFileText;
  std::string outputFileName;
  int displayNumber = 1;  // the checked DisplayNr button, 1..3
  bool enhancedChecked = true;
  bool grayWindows = false;
  bool useWordStyles = false;
  PrintFont printerFont;
};

// The state the targets of one writer share.
struct ReportShared {
  explicit ReportShared(Context& c) : ctx(c) {}

  Context& ctx;
  ReportChoices choices;
  ReportWindows* windows = nullptr;
  // Set: the text and Rich Text targets write their bytes here, as into a new file.
  std::ostream* stream = nullptr;

  std::array<DisplayWindowState, kDisplayCount + 1> displays{};  // 1-based
  std::array<EnhancedDisplay, kDisplayCount + 1> enhanced{};     // 1-based
  static size_t Slot(int n) { return static_cast<size_t>(n >= 1 && n <= kDisplayCount ? n : 1); }

  // The text of a display or Write report. Past kDisplayBufferLimit characters the
  // user is told once, "<truncated>" ends the text and nothing more is kept.
  std::string displayBuffer;
  bool outputTruncated = false;
  void Buffer(std::string_view text);
  // A line, and a label with its value, as that text holds them; nothing once truncated.
  void BufferLine(std::string_view text);
  void BufferPair(std::string_view label, std::string_view value);

  // The report file of the text and Rich Text targets: bytes are collected and written
  // in blocks; a failed write is reported once and ends the writing of that report.
  bool fileOpen = false;
  bool fileFailed = false;
  std::string pending;
  void Emit(std::string_view bytes);
  void Flush();
  // The file of the report just begun, appended to; false with the system's error.
  bool StartFile(std::string* error);

  // The display window of the chosen number hidden and given its caption and colour.
  void PrepareWindow(bool enhanced);
  // The main window's option OutputType(0): the enhanced display when it is checked,
  // else the plain display.
  void SelectDisplayOption();
  // An exclamation box with an OK button (nothing without dialogs).
  void Warn(const std::string& text, const std::string& title) const;
};

class ReportTarget {
 public:
  enum class Opening { Opened, Failed, Refused };

  virtual ~ReportTarget() = default;
  // Readies the target for a new report. Failed, with the system's error text, when its
  // file cannot be opened; Refused when the target has told the user why it will not
  // write (the report then goes nowhere).
  virtual Opening Begin(std::string* error) = 0;
  // Shows, prints or writes the finished report; false when it did not reach its file.
  virtual bool End() = 0;

  virtual void Line(std::string_view text) = 0;
  virtual void Pair(std::string_view label, std::string_view value) = 0;
  // A section heading; by default a rule, the caption and second as a pair, and an
  // empty line.
  virtual void Heading(std::string_view caption, std::string_view second);
  // The title of a report about project ("Project: NAME"); by default its heading.
  virtual void Title(std::string_view project, std::string_view title) { Heading(project, title); }
  virtual void BoldLine(std::string_view text);
  virtual void Bold(bool) {}
  virtual void Italic(bool) {}
  // Paragraph look of listed source lines: 0 normal, 1 comment (italic), 2 and 3 code.
  virtual void LineKind(int kind) { Italic(kind == 1); }
  virtual void PageBreak() {}
};

}  // namespace qm
