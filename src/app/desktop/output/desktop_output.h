// Everything the desktop program needs for report output, made once per run: the
// report writer, the printer, the clipboard, the shell that opens report files, the
// DDE client, and the controller of the display windows.
//
// In the desktop main, after the services and the main window exist:
//   qm::InstallFontSubstitutes();                 // before the first window
//   qm::DesktopOutput output(ctx, &window);       // puts printer, clipboard, shell, dde into ctx.svc
//   output.controller.LoadSettings();             // after the window connected its signals
#pragma once

#include "app/desktop/output/output_controller.h"
#include "output/report_writer.h"
#include "platform/posix/process_shell.h"
#include "platform/posix/unavailable_dde.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_printer.h"

namespace qm {

struct Context;

struct DesktopOutput {
  // ctx.svc.fs and ctx.svc.dialogs must be set.
  DesktopOutput(Context& ctx, QWidget* mainWindow);
  ~DesktopOutput();
  DesktopOutput(const DesktopOutput&) = delete;
  DesktopOutput& operator=(const DesktopOutput&) = delete;

  Context& ctx;
  QtPrinter printer;
  QtClipboard clipboard;
  ProcessShell shell;
  UnavailableDde dde;
  ReportWriter writer;
  OutputController controller;
};

}  // namespace qm
