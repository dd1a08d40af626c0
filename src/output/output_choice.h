// Choosing the report target in the main window: the "Report to:" options, the menu
// that mirrors them, the enhanced display switch, and asking for a report file.
#pragma once

#include <functional>
#include <string>

#include "platform/dialogs.h"

namespace qm {

struct Context;
class ReportWriter;

// Shows the file format dialog preset with a format and returns the chosen format
// (0..2), or -1 when it was cancelled.
using FormatChooser = std::function<int(int preset)>;

// The save dialog for a report file of a format, with an empty file name.
FileDialogRequest ReportFileDialog(int fileType, const std::string& title);
// Asks for the format, remembers it and gives it to the writer, then asks for the
// file. The chosen DOS path, or "" when either question was cancelled.
std::string AskOutputFile(Context& ctx, ReportWriter& writer, const std::string& title,
                          const FormatChooser& chooseFormat);
// The main window's option OutputType(option), 0..4, was chosen. False when the file
// question was cancelled: the target stays, and the option active before is to be
// selected again.
bool ChooseOutputOption(Context& ctx, ReportWriter& writer, int option,
                        const FormatChooser& chooseFormat);
// The item of mOutputSwitch checked for a target: item i for target i, item 0 for the
// enhanced display.
int OutputMenuItem(int outputType);
// "&Enhanced display output" was toggled to on: a display target follows it, and the
// state is remembered.
void SetEnhancedDisplayOutput(Context& ctx, ReportWriter& writer, bool on);

}  // namespace qm
