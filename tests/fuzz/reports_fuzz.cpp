// Every named report over the analysis of a fuzzed source file, to every kind of
// target, and the JSON export of the model.
#include "fuzz_context.h"
#include "output/report_writer.h"
#include "support/memory_clipboard.h"
#include "support/recording_printer.h"
#include "support/recording_shell.h"
#include "platform/posix/unavailable_dde.h"
#include "platform/ansi_text.h"
#include "reports/json_export.h"
#include "support/model_json.h"
#include "reports/report_catalog.h"

namespace {

struct Target {
  int output;
  int fileType;
};

constexpr Target kTargets[] = {
    {qm::kOutputDisplay, qm::kFileText},  {qm::kOutputEnhancedDisplay, qm::kFileText},
    {qm::kOutputPrinter, qm::kFileText},  {qm::kOutputFile, qm::kFileText},
    {qm::kOutputFile, qm::kFileWrite},    {qm::kOutputFile, qm::kFileRichText},
    {qm::kOutputDebugWindow, qm::kFileText},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string source = qm::fuzz::Bytes(data, size);
  const std::string name = std::string("F") + qm::fuzz::SourceExtension(source);
  qm::fuzz::FuzzContext f;
  qm::RecordingPrinter printer;
  qm::MemoryClipboard clipboard;
  qm::RecordingShell shell;
  qm::UnavailableDde dde;
  f.ctx.svc.printer = &printer;
  f.ctx.svc.clipboard = &clipboard;
  f.ctx.svc.shell = &shell;
  f.ctx.svc.dde = &dde;
  f.fs.AddFile("C:\\P\\P.MAK", name + "\r\nG.BAS\r\n");
  f.fs.AddFile("C:\\P\\" + name, source);
  f.fs.AddFile("C:\\P\\G.BAS", "Global Total As Long\r\nSub Main ()\r\n    Total = 1\r\nEnd Sub\r\n");
  qm::OpenProject(f.ctx, "C:\\P\\P.MAK");

  // The reports that name a file or a procedure get the fuzzed file and its first one.
  std::string procedure = f.ctx.ProcCount() >= 2 ? std::string(qm::TrimBlanks(f.ctx.procs[2].Name)) : "Main";
  for (const Target& target : kTargets) {
    qm::ReportWriter writer(f.ctx);
    writer.SetOutputType(target.output);
    writer.SetFileType(target.fileType);
    writer.SetOutputFileName("C:\\P\\REPORT.OUT");
    for (const qm::ReportEntry& entry : qm::ReportCatalog()) {
      qm::ReportRequest request;
      if (entry.takesArgument) request.argument = entry.name == "file" ? name : procedure;
      entry.run(f.ctx, writer, request);
    }
    f.fs.RemoveFile("C:\\P\\REPORT.OUT");
  }
  qm::test::ModelJson(f.ctx);  // well-formed, every text valid UTF-8
  return 0;
}
