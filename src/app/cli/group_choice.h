// The project of a group file (.VBG) that the command line analyses.
#pragma once

#include <string>

#include "app/cli/cli_options.h"
#include "platform/code_page.h"
#include "platform/file_system.h"

namespace qm::cli {

// When project (a DOS path) is a group file, replaces it by the group's start-up project
// or by the one --group-project names. Returns kExitOk, kExitProjectUnreadable when the
// group cannot be read, or kExitUsage for an unknown name or --group-project without a
// group (the message, with the choices, on stderr, from codePage).
int ChooseGroupProject(FileSystem& fs, const CodePage& codePage, const CliOptions& options,
                       std::string& project);

}  // namespace qm::cli
