/*
 * Turns a command or document path into a started program. ShellExt maps a name with a folder to a
 * host path, then either runs it as a program or looks up the program associated with it; both
 * ways end in RunProgram, which starts the task and can wait for it. Failures travel back through
 * the optional pending error, whose numbers OpenDocument and LaunchEditor turn into wording for
 * the user.
 */
#include "output/editor_launch.h"

#include <chrono>
#include <thread>

#include "model/context.h"
#include "platform/ansi_text.h"
#include "project/file_names.h"

namespace qm {

namespace {

constexpr const char* kNoShell32 = "/NOSHELL32 option specified; quitting function ShellExt";

// The extension after the last dot of the last path element, as written; "" when none.
std::string_view RawExtension(std::string_view path) {
  size_t sep = path.find_last_of("\\/:");
  size_t dot = path.find_last_of('.');
  // A dot before the last separator belongs to a folder: C:\A.B\README has no extension.
  if (dot == std::string_view::npos || (sep != std::string_view::npos && dot < sep)) return "";
  return path.substr(dot + 1);
}

// A drive colon is enough, so C:X.TXT counts as naming a folder.
bool NamesFolder(std::string_view path) { return path.find_first_of("\\:") != std::string_view::npos; }

// "/a/b" gives "/a", "/a" gives "/", and a name without a slash gives "".
std::string HostParent(const std::string& hostPath) {
  size_t slash = hostPath.find_last_of('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

// Runs of blanks yield no empty words: " a  b" gives "a" and "b".
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) out.emplace_back(text.substr(start, i - start));
  }
  return out;
}

// A program name returned by the system ends at its first zero character.
std::string ProgramName(const std::string& raw) {
  // With no zero character, find returns npos and substr keeps the whole string.
  return std::string(TrimBlanks(std::string_view(raw).substr(0, raw.find('\0'))));
}

// The extension decides first, and a name without one counts as a program. The shell is asked only
// about other names, and only when they have a host path.
bool IsProgram(Context& ctx, const std::string& first, const std::string& host) {
  std::string ext = AnsiLower(RawExtension(first));
  if (ext.empty() || ext == "exe" || ext == "com" || ext == "bat" || ext == "pif") return true;
  return !host.empty() && ctx.svc.shell->IsProgramFile(host);
}

}  // namespace

ShellCommand SplitShellCommand(std::string_view command) {
  size_t start = command.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  command.remove_prefix(start);
  size_t blank = command.find(' ');
  if (blank == std::string_view::npos) return {std::string(command), ""};
  // Only one blank is dropped here: "a.exe  /x" leaves " /x" as the rest, and Words skips the
  // remaining blank later.
  return {std::string(command.substr(0, blank)), std::string(command.substr(blank + 1))};
}

int ShowCodeFor(int windowState, bool withFocus) {
  switch (windowState) {
    case 0: return withFocus ? 1 : 4;
    case 1: return withFocus ? 2 : 6;
    // Maximised has no variant without focus: state 2 gives 3 either way.
    case 2: return 3;
    default: return 1;
  }
}

ShellError AssociationError(int code) {
  switch (code) {
    case kAssocFileNotFound: return {53, "File not found"};
    case kAssocPathNotFound: return {76, "Path not found"};
    case kAssocOutOfMemory: return {7, "Out of memory"};
    case kAssocLibraryError: return {48, "Error in loading DLL"};
    case kAssocNoAssociation: return {64, "Bad file name"};
    default: return {};
  }
}

bool RunProgram(Context& ctx, const std::vector<std::string>& argv, int showCode, bool wait,
                const std::string& hostWorkingDir, ShellError* pending) {
  Shell* shell = ctx.svc.shell;
  if (!shell) return false;
  ShellError error;
  TaskHandle task = shell->StartProgram(argv, showCode, hostWorkingDir, &error);
  if (task == 0) {
    if (pending) *pending = error;
    return false;
  }
  if (wait) {
    // A task that has already ended counts 0, and waiting for less than that would
    // never end.
    const int first = shell->UsageCount(task);
    // The wait ends when the count drops below its value just after the start, not at zero: from 2
    // it ends at 1, so another running instance does not prolong it.
    while (first > 0) {
      if (ctx.svc.events) ctx.svc.events->ProcessEvents();
      int now = shell->UsageCount(task);
      if (now < first) break;
      // The pause keeps the loop from using a whole processor, while events are still handled
      // about every 10 ms.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  return true;
}

bool ShellExt(Context& ctx, const ShellCommand& command, int windowState, bool withFocus,
              bool wait, ShellError* pending) {
  if (ctx.run.NoShell32) {
    if (ctx.svc.dialogs)
      ctx.svc.dialogs->MessageBox(kNoShell32, "", MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
  }
  if (!ctx.svc.shell || command.first.empty()) return false;
  const int showCode = ShowCodeFor(windowState, withFocus);

  std::string host;
  if (NamesFolder(command.first)) {
    std::optional<std::string> mapped = ctx.svc.fs->ToHostPath(command.first);
    if (!mapped) {
      if (pending) *pending = AssociationError(kAssocPathNotFound);
      return false;
    }
    host = *mapped;
  }
  std::vector<std::string> arguments = Words(command.rest);

  if (IsProgram(ctx, command.first, host)) {
    // A program named with its folder runs in that folder.
    std::vector<std::string> argv{host.empty() ? command.first : host};
    // A bare program name is passed on as written, with an empty working directory, because host
    // is still empty.
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunProgram(ctx, argv, showCode, wait, HostParent(host), pending);
  }

  // Clears what an earlier call may have left, so that callers testing the number see only this
  // attempt's reason.
  if (pending) *pending = {};
  if (host.empty()) {
    // A bare document name is looked for in the current directory.
    std::string dir = ctx.svc.fs->CurrentDirectoryOf(ctx.svc.fs->CurrentDrive());
    std::optional<std::string> mapped =
        ctx.svc.fs->ToHostPath(dir + (dir.empty() || ctx.run.codePage.EndsWithCharacter(dir, '\\') ? "" : "\\") + command.first);
    if (!mapped) {
      if (pending) *pending = AssociationError(kAssocFileNotFound);
      return false;
    }
    host = *mapped;
  }
  Association found = ctx.svc.shell->FindAssociatedProgram(host, HostParent(host));
  // Codes below kAssocFound are failures; one that AssociationError does not list leaves an empty
  // error, though false is still returned.
  if (found.code < kAssocFound) {
    if (pending) *pending = AssociationError(found.code);
    return false;
  }
  // The document's host path comes first, ahead of the words given after it in the command.
  std::vector<std::string> argv{ProgramName(found.program), host};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return RunProgram(ctx, argv, showCode, wait, "", pending);
}

bool ShellExt(Context& ctx, std::string_view command, int windowState, bool withFocus, bool wait,
              ShellError* pending) {
  // Splitting cuts a path at its first blank, so a path that may contain blanks must go to the
  // other overload, as OpenDocument and LaunchEditor do.
  return ShellExt(ctx, SplitShellCommand(command), windowState, withFocus, wait, pending);
}

std::string NoProgramMessage(const std::string& shownPath, const std::string& reason) {
  return "No program is set up to open " + shownPath + ": " + reason + ".";
}

std::string OpenDocument(Context& ctx, const std::string& dosPath) {
  ShellError pending;
  if (ShellExt(ctx, ShellCommand{dosPath, ""}, 0, true, false, &pending)) return "";
  // 64 is what AssociationError makes of kAssocNoAssociation.
  if (pending.number == 64) return "the desktop names no program for its type";
  return pending.text.empty() ? "it could not be started" : pending.text;
}

void LaunchEditor(Context& ctx, const std::string& dosPath) {
  ShellError pending;
  if (ShellExt(ctx, ShellCommand{dosPath, ""}, 0, true, false, &pending)) return;
  // Error 6 ends without a message.
  if (!ctx.svc.dialogs || pending.number == 6) return;
  std::string text;
  std::string title;
  if (pending.number == kNoProgramToOpen) {
    text = NoProgramMessage(PathForPerson(*ctx.svc.fs, ctx.run.codePage, dosPath), pending.text);
  } else if (pending.number == 64) {
    // The extension is shown in the case it was written: REPORT.Txt gives ".Txt".
    text = "No editor specified for file type ." + std::string(RawExtension(dosPath)) +
           ". Please assign an editor to this file extension in the Windows File Manager.";
  } else {
    text = "Couldn't start editor for file " + dosPath;
    // The reason goes into the box's title, which stays empty when no error number was left.
    if (pending.number != 0) title = pending.text;
  }
  ctx.svc.dialogs->MessageBox(text, title, MessageIcon::Exclamation, MessageButtons::Ok);
}

}  // namespace qm
