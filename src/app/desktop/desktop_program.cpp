#include "app/desktop/desktop_program.h"

namespace qm {

DesktopProgram::DesktopProgram(Context& ctx, ReportCommandServices services) : ctx_(ctx) {
  ctx.svc.fs->UseCodePage(&ctx.run.codePage);
  ctx.svc.dialogs->UseCodePage(&ctx.run.codePage);
  window_ = std::make_unique<MainWindow>(ctx);
  ctx.svc.view = window_.get();
  output_ = std::make_unique<DesktopOutput>(ctx, window_.get());
  window_->ConnectOutput(output_->controller);
  // The gauge's line is where the window says what became of a print job.
  output_->printer.SetJobSentHook([window = window_.get()](const std::string& text) { window->SetGaugeText(text); });
  output_->controller.LoadSettings();
  views_ = std::make_unique<ViewCommands>(ctx, *window_, *output_);
  lists_ = ConnectReportCommands(*window_, ctx, *output_, std::move(services));
}

// The views and the output refer to the main window, so they go first.
DesktopProgram::~DesktopProgram() {
  lists_.reset();
  views_.reset();
  output_.reset();
  window_.reset();
  ctx_.svc.view = nullptr;
}

}  // namespace qm
