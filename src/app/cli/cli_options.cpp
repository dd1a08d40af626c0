#include "app/cli/cli_options.h"

#include <CLI/CLI.hpp>

namespace qm::cli {

int ParseCliOptions(int argc, const char* const* argv, CliOptions& options, std::ostream& out,
                    std::ostream& err) {
  CLI::App app{"Loads a Visual Basic 3 or 4 project and prints what Quillmap finds in it.",
               "quillmap-cli"};
  app.add_option("PROJECT", options.project, "project file (.VBP, .MAK or .ANL)")->required();
  app.add_option("--settings", options.settingsFile,
                 "settings file to use in place of the default QUILLMAP.INI");
  app.add_flag("--stats", options.stats, "print the statistics of the analysis as Label: value");
  app.add_flag("--json", options.json, "print the analysed model as one JSON document");
  app.add_option("--phases", options.phases, "analysis phases to run (1 or 2)")
      ->check(CLI::Range(1, 2));
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return kExitOk;
  } catch (const CLI::ParseError& e) {
    err << "quillmap-cli: " << e.what() << "\n" << "Run with --help for usage.\n";
    return kExitUsage;
  }
  return -1;
}

}  // namespace qm::cli
