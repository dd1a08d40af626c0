// The command line of quillmap-cli: what to load, and what to print.
#pragma once

#include <ostream>
#include <string>

namespace qm::cli {

// Exit codes of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitProjectUnreadable = 1;
inline constexpr int kExitUsage = 2;

struct CliOptions {
  std::string project;       // host path of the .VBP, .MAK or .ANL, as given
  std::string settingsFile;  // host path of the settings file; empty = the default
  bool stats = false;        // print the main window's statistics as "Label: value"
  bool json = false;         // print the whole model as one JSON document
  int phases = 2;            // 1: stop after phase 1 (for timing it)
};

// Parses argv into options. Returns -1 when the program should go on, otherwise the
// exit code to end with (0 after --help, kExitUsage for a usage error, with the
// message on err).
int ParseCliOptions(int argc, const char* const* argv, CliOptions& options, std::ostream& out,
                    std::ostream& err);

}  // namespace qm::cli
