// quillmap-cli: loads a project without windows and prints what was found in it.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>

#include "analysis/open_project.h"
#include "app/cli/cli_options.h"
#include "app/cli/cli_services.h"
#include "app/cli/file_table_action.h"
#include "app/cli/findings_action.h"
#include "app/cli/group_choice.h"
#include "app/cli/model_actions.h"
#include "app/cli/report_actions.h"
#include "findings/baseline_reading.h"
#include "platform/allocator_tuning.h"
#include "platform/available_cores.h"
#include "platform/ansi_text.h"
#include "reports/json_export.h"
#include "tools/constants_module.h"

namespace {

using namespace qm::cli;

int Run(int argc, char** argv) {
  CliOptions options;
  if (int exitCode = ParseCliOptions(argc, argv, options, std::cout, std::cerr); exitCode >= 0)
    return exitCode;

  if (!CheckRuleNames(options, std::cerr)) return kExitUsage;
  // The baseline needs nothing of the project: it is read while the project is analysed.
  std::optional<qm::BaselineReading> baseline;
  if (!options.baseline.empty()) baseline.emplace(options.baseline);

  CliServices services(options);
  if (!services.settings.ReadError().empty()) {
    // Going on would write the settings over whatever it is.
    std::cerr << "quillmap-cli: settings file " << services.settings.HostPath() << ": "
              << services.settings.ReadError() << "\n";
    return kExitProjectUnreadable;
  }
  // The model is left to the end of the process: freeing a large project's tables one
  // by one would only delay the exit. Held through a static pointer, so leak checkers
  // count it as reachable.
  static qm::Context* const model = new qm::Context;
  qm::Context& ctx = *model;
  services.Attach(ctx);
  ctx.run.phaseOneOnly = options.phases == 1;
  ctx.run.threads = options.threads > 0 ? options.threads : qm::AvailableCores();

  std::string project = services.ProjectDosPath(options.project);
  if (project.empty()) {
    std::cerr << "quillmap-cli: " << options.project << ": no drive holds this path\n";
    return kExitProjectUnreadable;
  }
  // A path whose folders are not there has no spelling on disk to show: the one typed is
  // the one the user knows.
  std::error_code missing;
  if (!services.fs.ToHostPath(project) && !std::filesystem::exists(options.project, missing)) {
    std::cerr << "Cannot open " << options.project << ": "
              << (missing ? missing.message() : std::strerror(ENOENT)) << ".\n";
    return kExitProjectUnreadable;
  }
  if (int rc = ChooseGroupProject(services.fs, ctx.run.codePage, options, project); rc != kExitOk) return rc;
  // The findings look up every file's host path after the analysis: the listings of the
  // folders that the analysis read are kept for them, instead of read once more.
  std::optional<qm::FileSystemOperation> keepListings;
  if (options.FindingsWanted()) keepListings.emplace(services.fs);
  // The reader shows why a project cannot be read through the dialogs, on stderr.
  if (!qm::OpenProject(ctx, project)) return kExitProjectUnreadable;

  // An error trap answered Abort ends the analysis without Processed_OK.
  bool complete = ctx.run.phaseOneOnly ? ctx.status.AnalysisState >= qm::kPhase1Finished
                                       : ctx.status.Processed_OK;
  if (!complete) return kExitProjectUnreadable;

  bool acted = false;
  if (options.json) {
    PrintModelJson(ctx, std::cout);
    acted = true;
  }
  if (options.stats) {
    PrintStatistics(ctx, std::cout);
    acted = true;
  }
  if (!options.displayRefs.empty()) {
    if (!PrintDisplayReferences(ctx, options.displayRefs, std::cout, std::cerr)) return kExitUsage;
    acted = true;
  }
  if (!options.constantsModule.empty()) {
    auto outcome = qm::RunConstantsModuleCommand(ctx, options.constantsModule,
                                                 options.constantsSource, options.commentOut);
    if (!outcome.message.empty())
      (outcome.exitCode == 0 ? std::cout : std::cerr) << ctx.run.codePage.ToUtf8(outcome.message) << '\n';
    if (outcome.exitCode != 0) return outcome.exitCode;
    acted = true;
  }
  if (!options.reports.empty()) {
    if (int rc = RunReports(ctx, services.fs, options, std::cout, std::cerr); rc != kExitOk)
      return rc;
    acted = true;
  }
  // The folders' listings are let go of while the findings are still being written.
  if (options.FindingsWanted())
    return RunFindings(ctx, options, std::cout, std::cerr, [&keepListings] { keepListings.reset(); },
                       baseline ? &*baseline : nullptr);
  if (!acted) PrintFileTable(ctx, services.fs, std::cout);
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  qm::TuneAllocatorForLargeTables();
  int exitCode = kExitProjectUnreadable;
  // The last handler: whatever escapes is reported, never an abort.
  try {
    exitCode = Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::cerr << "quillmap-cli: out of memory\n";
  } catch (const std::exception& e) {
    std::cerr << "quillmap-cli: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "quillmap-cli: unknown error\n";
  }
  // Output that never reached its file is a failed run: a CI job whose disk filled up
  // must not pass as if the report, the document or the findings had been written.
  if (!std::cout.flush()) {
    std::cerr << "quillmap-cli: the output could not be written to standard output\n";
    return kExitProjectUnreadable;
  }
  return exitCode;
}
