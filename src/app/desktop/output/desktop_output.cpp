#include "app/desktop/output/desktop_output.h"

#include "model/context.h"
#include "project/file_names.h"

namespace qm {

DesktopOutput::DesktopOutput(Context& c, QWidget* mainWindow)
    : ctx(c),
      printer(*c.svc.fs, *c.svc.dialogs),
      writer(c),
      controller(c, writer, &printer, mainWindow) {
  printer.UseCodePage(&ctx.run.codePage);
  // The PDF file standing in for a printer is asked for as report files are.
  printer.SetPdfFolderHooks([this] { GoToSaveFolder(ctx); },
                            [this](const std::string& dos) { RememberSaveFolder(ctx, dos); });
  clipboard.UseCodePage(&ctx.run.codePage);
  ctx.svc.printer = &printer;
  ctx.svc.clipboard = &clipboard;
  ctx.svc.shell = &shell;
  ctx.svc.dde = &dde;
}

DesktopOutput::~DesktopOutput() {
  ctx.svc.printer = nullptr;
  ctx.svc.clipboard = nullptr;
  ctx.svc.shell = nullptr;
  ctx.svc.dde = nullptr;
}

}  // namespace qm
