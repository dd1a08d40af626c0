// The constants module generator: a new Basic module holding only those declarations of
// one source file that the analysed project uses; the others are left out or kept as
// comments.
#pragma once

#include <string>
#include <vector>

#include "platform/date_time.h"

namespace qm {

struct Context;

// A file the window offers: its name without directory as spelt on disk and its file
// index.
struct ConstantsSource {
  std::string name;
  int fileIndex = 0;
};

// Every Basic file of the project stored as text on disk, in file-table order.
std::vector<ConstantsSource> ConstantsSourceFiles(const Context& ctx);
// The file to select at start: "constant.txt", else "datacons.txt" (names compared in
// lower case); its file index, or 0 when there is neither.
int PreselectedConstantsSource(const std::vector<ConstantsSource>& sources);

struct GenerateResult {
  bool ok = false;
  std::string error;  // the text to show when !ok; nothing was written then
};

// Writes the module (CR LF, Windows-1252) to outputPath, replacing an existing file: the
// header lines, then each module-level identifier of the source file in table order,
// written when something reads it, else as a comment with commentOut, else not at all.
// Refuses an unfinished analysis, an invalid source and the source file as output.
// now is the time in the header; the current local time when null.
GenerateResult GenerateConstantsModule(Context& ctx, bool commentOut, const std::string& outputPath,
                                       int sourceFileIndex, const DateTime* now = nullptr);

// The lines of the module without their line ends (for GenerateConstantsModule and tests).
std::vector<std::string> ConstantsModuleLines(Context& ctx, bool commentOut, int sourceFileIndex,
                                              const DateTime& now);

// "&Generate...": asks for the output file and generates; the messages go through the
// dialogs. sourceFileIndex 0 = nothing selected; listText is the selected list text.
enum class GenerateOutcome {
  NoSourceSelected,  // "Pick up a source file first!" shown; focus goes to the list
  Cancelled,         // the save dialog returned no name
  Failed,            // the error was shown; the window stays open
  Generated,         // the hint was shown; the window closes
};
GenerateOutcome GenerateCommand(Context& ctx, int sourceFileIndex, const std::string& listText,
                                bool commentOut);

// The headless form for the command line: source is a file name with or without its
// directory (any case), outputPath a DOS path or a host path. Exit code 0 when written,
// 2 when generating failed or there is no such source file; message says what happened,
// in Windows-1252.
struct CommandOutcome {
  int exitCode = 0;
  std::string message;
};
CommandOutcome RunConstantsModuleCommand(Context& ctx, const std::string& outputPath,
                                         const std::string& source, bool commentOut);

}  // namespace qm
