// Report targets and file formats, and the state of the display windows that show
// finished reports.
#pragma once

#include <cstdint>
#include <string>

namespace qm {

// The report target chosen in the main window.
enum OutputType : int {
  kOutputDisplay = 0,
  kOutputPrinter = 1,
  kOutputFile = 2,
  kOutputEditor = 3,
  kOutputDebugWindow = 4,
  kOutputEnhancedDisplay = 5,
};

// The format of a report file (targets File and Editor).
enum FileType : int {
  kFileText = 0,
  kFileWrite = 1,
  kFileRichText = 2,
};

// Display windows are numbered 1 to 3, as the main window's DisplayNr buttons.
inline constexpr int kDisplayCount = 3;

// Colour words are 0x00BBGGRR.
inline constexpr std::uint32_t kGrayWindowColor = 0x00C0C0C0;
std::uint32_t DisplayWindowColor(int displayNumber, bool grayWindows);

// A plain display window (MsgForm n): its caption, colour and text.
struct DisplayWindowState {
  std::string caption;  // "Display #n"
  std::uint32_t backColor = 0;
  std::string text;  // the report, lines ended by CR LF
  bool visible = false;
};

}  // namespace qm
