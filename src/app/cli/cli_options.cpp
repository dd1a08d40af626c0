/*
 * Turns the words of the command line into a CliOptions in three steps: a report's name and its
 * argument are joined into one word, CLI11 parses the words and checks ranges and fixed choices,
 * and the rest is checked by hand. Most options are bound to their fields and filled during the
 * parse; the code page, the reports and the report options go through locals first. An error ends
 * the parsing at once with kExitUsage, so options may be half filled then and is complete only
 * when -1 comes back.
 */
#include "app/cli/cli_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <string_view>
#include <utility>

#include "app/code_page_setting.h"
#include "platform/code_page.h"
#include "reports/report_catalog.h"

namespace qm::cli {

namespace {

// "file NAME" and "procedure NAME" after --report are one report with its argument;
// CLI11 sees them as one word joined by a unit separator, which no name contains.
constexpr char kArgumentSeparator = '\x1f';

// Returns the words after the program name. If the catalog says that report "file" takes an
// argument, "--report file MAIN.BAS" becomes "--report" and one joined word, so that MAIN.BAS is
// not taken for PROJECT.
std::vector<std::string> JoinReportArguments(int argc, const char* const* argv) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    // Both the name and a word after it must exist. A next word that begins with "--" is an
    // option, not an argument: in "--report file --json" nothing is joined, --json still counts,
    // and the missing name is reported after the parse.
    if (word == "--report" && i + 2 < argc && std::string_view(argv[i + 2]).rfind("--", 0) != 0) {
      auto entry = FindReport(argv[i + 1]);
      if (entry && entry->takesArgument) {
        words.push_back(word);
        words.push_back(std::string(argv[i + 1]) + kArgumentSeparator + argv[i + 2]);
        // With the loop's own ++i this steps over all three words.
        i += 2;
        continue;
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace

int ParseCliOptions(int argc, const char* const* argv, CliOptions& options, std::ostream& out,
                    std::ostream& err) {
  CLI::App app{"Loads a Visual Basic 3, 4, 5 or 6 project and prints what Quillmap finds in it.",
               "quillmap-cli"};
  app.add_option("PROJECT", options.project, "project file (.VBP, .MAK, .VBG or .ANL)")->required();
  app.add_option("--group-project", options.groupProject,
                 "of a group file (.VBG): the project to analyse, by its file name; "
                 "the start-up project when not given");
  app.add_option("--settings", options.settingsFile,
                 "settings file to use in place of the default QUILLMAP.INI");
  app.add_flag("--stats", options.stats, "print the statistics of the analysis as Label: value");
  app.add_flag("--json", options.json, "print the analysed model as one JSON document");
  app.add_option("--phases", options.phases, "analysis phases to run (1 or 2)")
      ->check(CLI::Range(1, 2));
  // Zero cannot be typed, so a 0 left in options.threads means that the option was not given.
  app.add_option("--threads", options.threads,
                 "threads that prepare files for the analysis (default: the cores available; "
                 "1 analyses on one thread)")
      ->check(CLI::Range(1, 1024));

  // Kept as text, since CodePage::Parse decides after the parse which spellings are accepted.
  std::string codePage;
  auto* codePageOption = app.add_option(
      "--codepage", codePage,
      "Windows ANSI code page the project was written in (" + CodePage::AcceptedText() +
          "); the setting Options/CodePage when not given, else 1252");

  std::vector<std::string> reports;
  // Each --report takes exactly one word and repeated ones add up in the order typed. Without
  // these limits a vector option would go on to swallow the words behind it, PROJECT among them.
  app.add_option("--report", reports,
                 "write a report after the analysis: " + ReportNames() +
                     " (file and procedure take a name); may be given several times")
      ->take_all()
      ->expected(1)
      ->allow_extra_args(false);
  app.add_option("--output", options.output, "write the reports to FILE instead of stdout");
  app.add_option("--format", options.format, "format of --output: text, rtf or write")
      ->check(CLI::IsMember({"text", "rtf", "write"}));
  std::string sort, file, procedure;
  auto* sortOption = app.add_option("--sort", sort, "files report: sort by name or type")
                         ->check(CLI::IsMember({"name", "type"}));
  auto* fileOption = app.add_option("--file", file, "calltree report: the procedures of one file");
  auto* procOption =
      app.add_option("--procedure", procedure, "calltree report: the tree of one procedure");
  // CLI11 keeps a reference to each bool until the parse. A std::map never moves its entries, so
  // adding the later flags leaves the earlier references valid.
  std::map<std::string, bool> flags;
  const std::pair<const char*, const char*> reportFlags[] = {
      {"details", "files report: each file's details too"},
      {"used", "procedures report: only the used procedures (with --unused: both)"},
      {"unused", "procedures report: only the unused procedures (with --used: both)"},
      {"no-callers", "procedures report: without the procedures that call each one"},
      {"no-callees", "procedures report: without the procedures each one calls"},
      {"no-comments", "procedures report: without the comments above each procedure"},
      {"by-file", "variables report: listed file by file instead of by name"}};
  for (const auto& [flag, help] : reportFlags) app.add_flag(std::string("--") + flag, flags[flag], help);
  app.add_option("--display-refs", options.displayRefs,
                 "print the resolved words of one procedure (FILE_INDEX:PROC_INDEX) as JSON lines");
  app.add_option("--constants-module", options.constantsModule,
                 "write a constants module that keeps the constants the project uses");
  app.add_option("--source", options.constantsSource, "constants file for --constants-module");
  app.add_flag("--comment-out", options.commentOut,
               "comment unused constants out instead of leaving them away");
  app.add_option("--findings", options.findings,
                 "print the findings: sarif, gnu (path:line:1: level: message [rule]), json "
                 "or jsonl; to --output FILE when given")
      ->check(CLI::IsMember({"sarif", "gnu", "json", "jsonl"}));
  app.add_option("--fail-on", options.failOn,
                 "exit with 1 when a finding at or above this level is not in the baseline: "
                 "error, warning or note")
      ->check(CLI::IsMember({"error", "warning", "note"}));
  app.add_option("--baseline", options.baseline,
                 "findings of an earlier run (SARIF or JSON): only new ones count for --fail-on");
  app.add_option("--write-baseline", options.writeBaseline,
                 "write the findings of this run as a JSON baseline");
  app.add_option("--rules", options.rules, "only these rules (ids or names, comma-separated)")
      ->delimiter(',');
  app.add_option("--disable", options.disabledRules,
                 "leave these rules out (ids or names, comma-separated)")
      ->delimiter(',');
  std::vector<std::string> words = JoinReportArguments(argc, argv);
  std::reverse(words.begin(), words.end());  // CLI11 takes the words last first
  // CallForHelp derives from ParseError, so its handler must come first, or --help would end as a
  // usage error.
  try {
    app.parse(words);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return kExitOk;
  } catch (const CLI::ParseError& e) {
    err << "quillmap-cli: " << e.what() << "\n" << "Run with --help for usage.\n";
    return kExitUsage;
  }
  // The count tells an option that was typed from one left out. Without it options.codePage stays
  // 0, which lets the setting decide.
  if (codePageOption->count()) {
    std::optional<int> number = CodePage::Parse(codePage);
    if (!number) {
      err << "quillmap-cli: " << CodePageUsageError("--codepage", codePage) << "\n";
      return kExitUsage;
    }
    options.codePage = *number;
  }
  // Takes the joined words apart again, keeping the order given: name and argument on either side
  // of the separator.
  for (const std::string& r : reports) {
    CliOptions::Report report;
    size_t sep = r.find(kArgumentSeparator);
    // Without a separator sep is npos, and substr then takes the whole word as the name.
    report.name = r.substr(0, sep);
    // The test is needed because npos + 1 wraps to 0, which would copy the report's name into its
    // argument.
    if (sep != std::string::npos) report.argument = r.substr(sep + 1);
    auto entry = FindReport(report.name);
    // An argument is missing when --report NAME ended the command line or an option followed it.
    // The same branch serves unknown names, and entry tells which message applies.
    if (!entry || (entry->takesArgument && report.argument.empty())) {
      err << "quillmap-cli: " << (entry ? "report '" + report.name + "' needs a name"
                                        : "unknown report '" + report.name + "'")
          << "\nReports: " << ReportNames() << "\n";
      return kExitUsage;
    }
    options.reports.push_back(std::move(report));
  }
  // Only options that were typed get a key, so a report can tell "not given" from a value.
  if (sortOption->count()) options.reportOptions["sort"] = sort;
  if (fileOption->count()) options.reportOptions["file"] = file;
  if (procOption->count()) options.reportOptions["procedure"] = procedure;
  // A flag is told by its key alone: "--details" gives "details" -> "", and a flag left out gives
  // no key.
  for (const auto& [flag, on] : flags)
    if (on) options.reportOptions[flag] = "";
  // Without something to write to it the file would silently stay unwritten.
  if (!options.output.empty() && options.findings.empty() && options.reports.empty()) {
    err << "quillmap-cli: --output FILE takes the reports (--report NAME) or the findings (--findings FORMAT)\n";
    return kExitUsage;
  }
  // One file cannot hold both. Without --output the two may be combined, as both then go to
  // standard output.
  if (!options.findings.empty() && !options.reports.empty() && !options.output.empty()) {
    err << "quillmap-cli: --output takes either the reports or the findings; run twice\n";
    return kExitUsage;
  }
  if (!options.constantsModule.empty() && options.constantsSource.empty()) {
    err << "quillmap-cli: --constants-module needs --source NAME\n";
    return kExitUsage;
  }
  // Zero already means that --help was answered, so going on needs a value below every exit code.
  return -1;
}

}  // namespace qm::cli
