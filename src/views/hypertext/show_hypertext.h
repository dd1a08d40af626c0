// Opening the hypertext view and its options from other windows.
#pragma once

#include <string>

#include "model/context.h"

class QWidget;

namespace qm {

class HyperTextForm;
struct HypertextHooks;

inline constexpr char kNotTextBasicMessage[] = "Only Basic files saved as text can be viewed as hypertext";
inline constexpr char kAnalysisRunningMessage[] = "The analysis has not ended yet... Please be patient!";

// The one view window of the run, a child of owner; created (and the "Hypertext"
// settings read) on first use.
HyperTextForm& HypertextFormOf(Context& ctx, QWidget* owner);
// The view's hooks into other windows (selection dialog, Find, procedure details), for
// the view of owner now and for every one made over it later: opening a project
// deletes the view, and the next one must still reach those windows.
void SetHypertextHooks(QWidget* owner, const HypertextHooks& hooks);

// Shows procIndex of fileIndex (0: the file's declarations section) with highlight as
// the highlighted name, and shows the window. Refuses while an analysis runs and for a
// file that is not a Basic file saved as text.
void ShowHypertext(Context& ctx, int fileIndex, int procIndex, QWidget* owner,
                   const std::string& highlight = "");
// The main window's "&Hypertext" command over its selection (0 = nothing selected): a
// beep before any project, the file's messages, or the hint to select something.
void ShowHypertextCommand(Context& ctx, int selectedFile, int selectedProc, QWidget* owner);
// Another project was opened: empties the history and closes the view, if there is one.
void ClearHypertext(QWidget* owner);

// The options dialog, modal; true when closed with "&OK" (the settings are then written).
bool ShowHypertextOptions(Context& ctx, QWidget* parent);

}  // namespace qm
