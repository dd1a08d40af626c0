// What the engine shows in the main window while it loads and analyses a project.
// The desktop program implements it over its widgets; the command line keeps the
// defaults, which show nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class MainView {
 public:
  virtual ~MainView() = default;

  // Caption "Quillmap 3.0" or "Quillmap 3.0 - NAME.VBP".
  virtual void SetCaption(const std::string& caption) {}
  // The top menus View and Report become visible when the first project is opened.
  virtual void ShowProjectMenus() {}
  virtual void ClearLists() {}
  // A FileList row: name with extension, TAB, date text, TAB, size text; the row's item
  // data is the file index.
  virtual void AddFileRow(const std::string& text, int fileIndex) {}
  // Appends text (TAB "Binary" or TAB "Text") to the FileList row of a file.
  virtual void AppendFileRowText(int fileIndex, const std::string& text) {}
  // Takes text off the end of the FileList row of a file, where the row ends with it:
  // a mark that no longer holds ("\tUnreadable" once a Retry has read the file).
  virtual void RemoveFileRowEnding(int fileIndex, const std::string& text) {}
  virtual void SelectFirstFile() {}
  // Whether there is a Grid to fill; without one its rows are not even sorted.
  virtual bool ShowsProcedureGrid() const { return false; }
  // A Grid row ("NAME.BAS\tTitle" or "\tTitle") carrying a procedure index.
  virtual void AddGridRow(const std::string& text, int procIndex) {}
  // The Grid rows of one file, its procedures in table order (the files come in
  // ascending order), for a view that makes the rows itself when they are shown: true
  // when it takes them (and may take procIndices' contents), false when the rows are
  // to come one by one through AddGridRow.
  virtual bool TakeGridFile(int fileIndex, std::vector<int>& procIndices) { return false; }
  // A label of the main window by its control name (AllFiles, SourceFiles, PhaseNr,
  // ProjectTitle, ...), text in Windows-1252.
  virtual void SetLabel(std::string_view control, const std::string& text) {}
  // The text colour of a label, as a Windows colour value 0x00BBGGRR (255 is red).
  virtual void SetLabelColor(std::string_view control, int colorValue) {}
  // The project icon: icon file bytes to decode, or empty for the default icon.
  virtual void SetProjectIcon(const std::string& iconBytes) {}
  // Start and end of an analysis (the gauge, buttons, timer and menus follow).
  virtual void AnalysisStarted() {}
  virtual void AnalysisEnded(bool processedOk) {}
  // Phase 1 finished (buttons ShowIdentDet and ShowProcDet enabled) and phase 2 started
  // (mProjectListProcedures and ShowHypertext enabled).
  virtual void PhaseOneFinished() {}
  virtual void PhaseTwoStarted() {}
  // The gauge filled to value of max (max 0: cleared).
  virtual void SetGauge(long long value, long long max) {}
  // The gauge's fore colour as 0x00BBGGRR (orange 0x000080FF while analysing, black after).
  virtual void SetGaugeColor(std::uint32_t bgr) {}
  // A text printed on the cleared gauge ("Ready!", "User Break").
  virtual void SetGaugeText(const std::string& text) {}
  // The list-dialog options that need a finished analysis: AskListFiles "&Details"
  // cleared, ListPrcs "List &used procedures" and "List u&nused procedures" checked,
  // "C&alled procedures" and "&Calling procedures" unchecked, each previous value
  // remembered, and all of them hidden.
  virtual void HideAnalysisListOptions() {}
  // Those options get back their remembered values and are shown again.
  virtual void RestoreAnalysisListOptions() {}
  // Windows other than the main window are unloaded when a project is reset.
  virtual void UnloadProjectWindows() {}
  // Offers the projects of a group file (names, the start-up project first) to choose
  // one; returns its 1-based position, 0 when cancelled. Without a window: the first.
  virtual int ChooseGroupProject(const std::vector<std::string>& names) {
    return names.empty() ? 0 : 1;
  }
  // Enables or disables a button or menu item by its control name (ShowFileDet, ...).
  virtual void SetControlEnabled(std::string_view control, bool enabled) {}
};

}  // namespace qm
