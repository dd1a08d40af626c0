// Starting programs and documents for the user: the editor of a report file, and any
// command whose first word is a program or a document.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/shell.h"

namespace qm {

struct Context;

// A command split into its first word (a program or document, as a DOS path or a bare
// name) and the rest (its arguments, separated by blanks).
struct ShellCommand {
  std::string first;
  std::string rest;
};

// Splits at the first blank; leading blanks are skipped.
ShellCommand SplitShellCommand(std::string_view command);
// Window state 0 normal, 1 minimised, 2 maximised to the show code a program is started
// with: 1 normal, 2 minimised, 3 maximised, 4 and 6 the same without activation.
int ShowCodeFor(int windowState, bool withFocus);
// The error number a failed association lookup leaves: 2 -> 53, 3 -> 76, 8 -> 7,
// 20 -> 48, 31 -> 64; any other code none (0).
ShellError AssociationError(int code);

// Starts argv (no command shell); with wait, returns only after the program has ended,
// letting window events run meanwhile. False, with the reason in pending, when nothing
// was started.
bool RunProgram(Context& ctx, const std::vector<std::string>& argv, int showCode, bool wait,
                const std::string& hostWorkingDir, ShellError* pending);
// Starts a program directly, or a document with the program associated with it. False
// when nothing was started; the reason is left in pending.
bool ShellExt(Context& ctx, const ShellCommand& command, int windowState, bool withFocus,
              bool wait, ShellError* pending);
bool ShellExt(Context& ctx, std::string_view command, int windowState, bool withFocus, bool wait,
              ShellError* pending);
// Opens a report file in the program associated with its type, and tells the user why
// when that fails. The path is one document, blanks and all.
void LaunchEditor(Context& ctx, const std::string& dosPath);
// Opens a document in the program associated with its type; "" when one was started,
// else why not, for "No program is set up to open X: why."
std::string OpenDocument(Context& ctx, const std::string& dosPath);
std::string NoProgramMessage(const std::string& shownPath, const std::string& reason);

}  // namespace qm
