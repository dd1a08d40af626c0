// What the report writer asks of the windows that show reports: the desktop hides and
// shows its display windows and mirrors the report target in the main window.
#pragma once

namespace qm {

class ReportWindows {
 public:
  virtual ~ReportWindows() = default;
  // Display window n (plain or enhanced) is hidden while a report for it is built.
  virtual void HideDisplay(int n, bool enhanced) {}
  // The report is finished: the window shows what the writer holds for it.
  virtual void ShowDisplay(int n) {}
  virtual void ShowEnhancedDisplay(int n) {}
  // The writer selected the main window's option OutputType(option) itself (after an
  // Editor report, or when a report file could not be opened); the main window checks
  // that option and the matching item of mOutputSwitch.
  virtual void OutputOptionSelected(int option) {}
};

}  // namespace qm
