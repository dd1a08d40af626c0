// The main window's choice of report target: the "Report to:" options, the display
// numbers, the "Report &to" menu that mirrors them, and the output toggles.
#include <QAction>
#include <QRadioButton>

#include "app/command_line.h"
#include "app/desktop/main_window.h"
#include "app/desktop/output/output_controller.h"
#include "output/report_writer.h"
#include "platform/settings.h"

namespace qm {

// The work of each choice belongs to the report writer's desktop side, reached through
// the command hooks OutputType0..4, DisplayNr1..3, mEnhancedDisplay and mOutputUseWord
// (and mPrinterSetup, mOptionsPrinterFont from the menu); ConnectOutput sets them.
void MainWindow::ConnectReportTarget() {
  for (int i = 0; i < 5; ++i) {
    connect(outputType_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      RunCommand(QString("OutputType%1").arg(i));
    });
    // Choosing the selected target again runs its selection again (a new file name).
    connect(mOutputSwitch_[i], &QAction::triggered, this, [this, i] { SelectOutputType(i); });
  }
  for (int n = 1; n <= 3; ++n) {
    connect(displayNr_[n], &QRadioButton::toggled, this, [this, n](bool on) {
      if (!on) return;
      RunCommand(QString("DisplayNr%1").arg(n));
      outputType_[0]->setChecked(true);
    });
  }
  // Without the report writer's side the window remembers the toggles itself.
  connect(mEnhancedDisplay_, &QAction::triggered, this, [this](bool on) {
    if (!RunCommand("mEnhancedDisplay") && ctx_.svc.settings)
      WriteBoolSetting(*ctx_.svc.settings, "Options", "EnhancedDisplay", on);
  });
  connect(mOutputUseWord_, &QAction::triggered, this, [this](bool on) {
    if (!RunCommand("mOutputUseWord") && ctx_.svc.settings)
      WriteBoolSetting(*ctx_.svc.settings, "Output", "WinWord", on);
  });
}

void MainWindow::ConnectOutput(OutputController& output) {
  for (int i = 0; i < 5; ++i)
    SetCommand(QString("OutputType%1").arg(i), [&output, i] { output.SelectOutputType(i); });
  for (int n = 1; n <= 3; ++n)
    SetCommand(QString("DisplayNr%1").arg(n), [&output, n] { output.SelectDisplayNr(n); });
  SetCommand("mEnhancedDisplay", [&output] { output.ToggleEnhancedDisplay(); });
  SetCommand("mOutputUseWord", [&output] { output.ToggleUseWord(); });
  SetCommand("mOptionsPrinterFont", [&output] { output.ChoosePrinterFont(); });
  SetCommand("mPrinterSetup", [&output] { output.PrinterSetup(); });
  SetReportTargetSource([&output] { return output.Writer().GetOutputType(); });
  connect(this, &MainWindow::grayWindowsChanged, &output, &OutputController::SetGrayWindows);

  // The check marks as the writer has them; set quietly, so they choose nothing again.
  connect(&output, &OutputController::OutputOptionChecked, this, [this](int option) {
    if (option < 0 || option > 4) return;
    for (int i = 0; i < 5; ++i) {
      QSignalBlocker quiet(outputType_[i]);
      if (i == option) outputType_[i]->setChecked(true);
      mOutputSwitch_[i]->setChecked(i == option);
    }
  });
  connect(&output, &OutputController::DisplayNumberChecked, this, [this](int n) {
    if (n < 1 || n > 3) return;
    for (int k = 1; k <= 3; ++k) {
      QSignalBlocker quiet(displayNr_[k]);
      if (k == n) displayNr_[k]->setChecked(true);
    }
  });
  connect(&output, &OutputController::EnhancedDisplayChecked, mEnhancedDisplay_, &QAction::setChecked);
  connect(&output, &OutputController::UseWordChecked, mOutputUseWord_, &QAction::setChecked);
}

void MainWindow::SelectOutputType(int option) {
  if (option < 0 || option > 4) return;
  if (outputType_[option]->isChecked()) RunCommand(QString("OutputType%1").arg(option));
  else outputType_[option]->setChecked(true);
}

int MainWindow::CurrentReportTarget() const {
  if (reportTarget_) return reportTarget_();
  for (int i = 0; i < 5; ++i)
    if (outputType_[i]->isChecked())
      return i == 0 && mEnhancedDisplay_->isChecked() ? 5 : i;
  return 0;
}

void MainWindow::ApplyStartupOptions(const StartupOptions& options) {
  ctx_.run.NoShell32 = options.NoShell32;
  if (options.ShowDebugWindowOutput || options.UseDebugWindow) mOutputSwitch_[4]->setVisible(true);
  // The option itself stays hidden; the menu shows the choice.
  if (options.UseDebugWindow) SelectOutputType(4);
}

}  // namespace qm
