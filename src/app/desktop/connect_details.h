// Connects the detail windows to the main window's commands: the procedure and file
// details of the selected entry, the variable and constant window, Find and the
// complexity and nested-loop lists.
#pragma once

namespace qm {

class MainWindow;
class DetailWindows;

// Sets the commands mViewProcedure, FileDetailsWindow, mViewIdents, mViewComplexity,
// mViewLoops and the procedure finder; the windows follow the main window's
// "&Dull gray windows" unless the hooks already say otherwise.
void ConnectDetailWindows(MainWindow& window, DetailWindows& details);

}  // namespace qm
