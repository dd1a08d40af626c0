// The settings the report writer starts from: file format, the word processor switch,
// window colours, the enhanced display and the printer font.
#pragma once

#include "platform/printer.h"

namespace qm {

class SettingsStore;

struct OutputSettings {
  int fileType = 0;             // "Output" / "File type", 0..2
  bool useWordStyles = false;   // "Output" / "WinWord"
  bool grayWindows = false;     // "Output" / "Gray"
  bool enhancedDisplay = true;  // "Options" / "EnhancedDisplay"
  PrintFont printerFont;        // section "Printer"
};

// Reads every key; a missing key or file gives the default, a value out of range too.
OutputSettings ReadOutputSettings(SettingsStore& settings);
// Remembers the report file format chosen last.
void WriteFileTypeSetting(SettingsStore& settings, int fileType);

}  // namespace qm
