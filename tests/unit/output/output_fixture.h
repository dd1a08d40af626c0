// A report writer over the in-memory test services, with a fixed date and a small VB4
// project, and the one report the golden files are written from.
#pragma once

#include <string>

#include "output/report_writer.h"
#include "platform/posix/unavailable_dde.h"
#include "support/memory_clipboard.h"
#include "support/recording_printer.h"
#include "support/recording_shell.h"
#include "support/test_context.h"

namespace qm::test {

class RecordingWindows final : public ReportWindows {
 public:
  std::vector<std::string> calls;
  void HideDisplay(int n, bool enhanced) override {
    calls.push_back((enhanced ? "hide enhanced " : "hide ") + std::to_string(n));
  }
  void ShowDisplay(int n) override { calls.push_back("show " + std::to_string(n)); }
  void ShowEnhancedDisplay(int n) override { calls.push_back("show enhanced " + std::to_string(n)); }
  void OutputOptionSelected(int option) override { calls.push_back("option " + std::to_string(option)); }
};

struct OutputFixture {
  TestContext t;
  RecordingPrinter printer;
  MemoryClipboard clipboard;
  RecordingShell shell;
  UnavailableDde dde;
  RecordingWindows windows;
  ReportWriter writer{t.ctx};

  OutputFixture() {
    t.ctx.svc.printer = &printer;
    t.ctx.svc.clipboard = &clipboard;
    t.ctx.svc.shell = &shell;
    t.ctx.svc.dde = &dde;
    t.ctx.project.File = "C:\\VB\\DEMO.VBP";
    t.ctx.project.VbVersion = 4;
    t.ctx.project.Version = "1.2.3";
    t.fs.AddDirectory("C:\\OUT");
    writer.SetClock([] { return DateTime{2026, 12, 22, 9, 30, 0}; });
    writer.SetWindows(&windows);
    writer.SetEnhancedDisplayChecked(false);
  }

  void ToFile(int fileType, const std::string& path, int target = kOutputFile) {
    writer.SetOutputType(target);
    writer.SetFileType(fileType);
    writer.SetOutputFileName(path);
  }

  // Every kind of call once, with text that needs escaping and an accented letter.
  void SmallReport() {
    writer.BeginReport();
    writer.ReportTitle("Procedure list");
    writer.ReportHeading("Module", " MAIN.BAS ");
    writer.ReportPair("Lines", "12");
    writer.ReportLine("a \\ {b} \xE9");
    writer.ReportBoldLine("Bold");
    writer.SetLineKind(1);
    writer.ReportLine("' comment");
    writer.SetLineKind(0);
    writer.ReportPageBreak();
    writer.EndReport();
  }
};

inline const char* kFooter = "Quillmap 3.0.03 (16-bit) - Tuesday, 22 December 2026 - demo.vbp v1.2.3";

// Golden texts are written with LF line ends; files have CR LF.
inline std::string Crlf(std::string_view lf) {
  std::string out;
  for (char c : lf) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace qm::test
