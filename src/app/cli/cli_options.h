// The command line of quillmap-cli: what to load, and what to print.
#pragma once

#include <ostream>
#include <map>
#include <string>
#include <vector>

namespace qm::cli {

// Exit codes of the program.
// As linters have them: 1 says the findings failed the build, 2 that there was no
// verdict (a wrong command line, or a project that could not be read, analysed or
// written).
inline constexpr int kExitOk = 0;
inline constexpr int kExitFindings = 1;
inline constexpr int kExitProjectUnreadable = 2;
inline constexpr int kExitUsage = 2;

struct CliOptions {
  std::string project;       // host path of the .VBP, .MAK, .VBG or .ANL, as given
  std::string settingsFile;  // host path of the settings file; empty = the default
  std::string groupProject;  // --group-project NAME: the project of a .VBG to analyse
  bool stats = false;        // print the main window's statistics as "Label: value"
  bool json = false;         // print the whole model as one JSON document
  int phases = 2;            // 1: stop after phase 1 (for timing it)
  int codePage = 0;          // --codepage N: the project's code page; 0 = the setting's
  int threads = 0;           // --threads N; 0 = the cores available

  // --report NAME (and "file NAME", "procedure NAME"), in the order given.
  struct Report {
    std::string name;
    std::string argument;
  };
  std::vector<Report> reports;
  // Report options without their dashes ("sort" -> "type", "details" -> "").
  std::map<std::string, std::string> reportOptions;
  std::string output;         // --output FILE: host path; empty = stdout
  std::string format = "text";  // --format text|rtf|write

  std::string displayRefs;  // --display-refs FILE_INDEX:PROC_INDEX

  std::string constantsModule;  // --constants-module OUT.BAS
  std::string constantsSource;  // --source NAME
  bool commentOut = false;      // --comment-out

  // Findings: --findings sarif|gnu|json|jsonl, --fail-on note|warning|error, --baseline
  // FILE, --write-baseline FILE, --rules LIST, --disable LIST (ids or names).
  std::string findings;
  std::string failOn;
  std::string baseline;
  std::string writeBaseline;
  std::vector<std::string> rules;
  std::vector<std::string> disabledRules;
  bool FindingsWanted() const {
    return !findings.empty() || !failOn.empty() || !baseline.empty() || !writeBaseline.empty();
  }
};

// Parses argv into options. Returns -1 when the program should go on, otherwise the
// exit code to end with (0 after --help, kExitUsage for a usage error, with the
// message on err).
int ParseCliOptions(int argc, const char* const* argv, CliOptions& options, std::ostream& out,
                    std::ostream& err);

}  // namespace qm::cli
