#include "app/cli/report_actions.h"

#include <algorithm>

#include "output/report_writer.h"
#include "platform/posix/scripted_dialogs.h"
#include "reports/report_catalog.h"

namespace qm::cli {

namespace {

int FileTypeOf(const std::string& format) {
  if (format == "rtf") return kFileRichText;
  if (format == "write") return kFileWrite;
  return kFileText;
}

}  // namespace

int RunReports(Context& ctx, FileSystem& fs, const CliOptions& options, std::ostream& out,
               std::ostream& err) {
  ReportWriter writer(ctx);
  writer.SetOutputType(kOutputFile);
  writer.SetRedirectStream(&out);
  writer.SetJoinWriteReports(true);
  if (options.output.empty()) {
    writer.SetFileType(kFileText);
    writer.SetOutputStream(&out);
  } else {
    auto dos = fs.ToDosPath(options.output);
    if (!dos) {
      err << "quillmap-cli: " << options.output << ": no drive holds this path\n";
      return kExitProjectUnreadable;
    }
    writer.SetFileType(FileTypeOf(options.format));
    writer.SetOutputFileName(*dos);
  }

  // A failed write shows its message through the dialogs; count them to notice it. An
  // information (a call tree cut at its limit) is a note, not a failure.
  auto* dialogs = dynamic_cast<ScriptedDialogs*>(ctx.svc.dialogs);
  auto failures = [&] {
    if (!dialogs) return 0l;
    return static_cast<long>(std::count_if(
        dialogs->messages().begin(), dialogs->messages().end(),
        [](const RecordedMessage& m) { return m.icon != MessageIcon::Information; }));
  };
  const long failuresBefore = failures();
  for (const CliOptions::Report& report : options.reports) {
    auto entry = FindReport(report.name);
    if (!entry) continue;  // the options were checked when parsed
    // The command line is UTF-8; the names it looks for are in the project's code page.
    ReportRequest request{ctx.run.codePage.FromUtf8(report.argument), options.reportOptions};
    for (auto& [key, value] : request.options) value = ctx.run.codePage.FromUtf8(value);
    std::string problem = entry->run(ctx, writer, request);
    if (!problem.empty()) {
      err << "quillmap-cli: " << ctx.run.codePage.ToUtf8(problem) << "\n";
      return kExitUsage;
    }
  }
  if (failures() > failuresBefore && !options.output.empty())
    return kExitProjectUnreadable;
  return kExitOk;
}

}  // namespace qm::cli
