/*
 * Turns the main window's output commands into changes of the report writer, and the writer's
 * calls back into display windows and signals. A command changes the writer first and then emits a
 * signal, from which the main window sets its check marks, so the window mirrors the writer. The
 * Word toggle, the printer font and the page setup are also written to the settings, which
 * LoadSettings reads back at start-up; ctx_.svc.settings must be set by then.
 */
#include "app/desktop/output/output_controller.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QPageSetupDialog>

#include "app/desktop/output/msg_form.h"
#include "app/desktop/output/output_format_dialog.h"
#include "app/desktop/output/page_setup_settings.h"
#include "app/desktop/output/x_message_form.h"
#include "model/context.h"
#include "output/output_choice.h"
#include "output/output_settings.h"
#include "output/report_writer.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_text.h"
#include "platform/settings.h"

namespace qm {

namespace {

// Both window arrays have four slots and are counted from 1, so a number outside 1..kDisplayCount
// falls back to window 1: 0 gives 1. kDisplayCount may not pass 3 unless the arrays grow.
int ValidDisplay(int n) { return n >= 1 && n <= kDisplayCount ? n : 1; }

// The font dialog lists installed families; a stand-in for the font named before keeps
// that name, so the settings stay the same on every machine.
std::string DesignFontName(const QString& chosenFamily, const std::string& before) {
  QString old = AnsiToQString(CodePage(), before);  // font names in the settings are Windows-1252
  if (chosenFamily.compare(old, Qt::CaseInsensitive) == 0) return before;
  // With "Courier New" in the settings and "Liberation Mono" picked, the pick is found among the
  // substitutes InstallFontSubstitutes registered, and "Courier New" is kept.
  for (const QString& substitute : QFont::substitutes(old))
    if (substitute.compare(chosenFamily, Qt::CaseInsensitive) == 0) return before;
  return QStringToAnsi(CodePage(), chosenFamily);
}

}  // namespace

OutputController::OutputController(Context& ctx, ReportWriter& writer, QtPrinter* printer,
                                   QWidget* parent)
    : ctx_(ctx), writer_(writer), printer_(printer), parent_(parent) {
  writer_.SetWindows(this);
}

OutputController::~OutputController() {
  // The writer is detached first, so that it can't call into windows being deleted. A window its
  // parent has already deleted left a null QPointer, and deleting null does nothing.
  writer_.SetWindows(nullptr);
  for (auto& w : plain_) delete w.data();
  for (auto& w : enhanced_) delete w.data();
}

void OutputController::LoadSettings() {
  writer_.ApplySettings(ReadOutputSettings(*ctx_.svc.settings));
  // The printer's present layout is the base; with nothing stored it stays untouched.
  if (printer_)
    if (auto layout = ReadPageSetup(*ctx_.svc.settings, printer_->PageLayout())) printer_->SetPageLayout(*layout);
  emit OutputOptionChecked(OutputMenuItem(writer_.GetOutputType()));
  emit DisplayNumberChecked(writer_.DisplayNumber());
  emit EnhancedDisplayChecked(writer_.EnhancedDisplayChecked());
  emit UseWordChecked(writer_.UseWordStyles());
}

std::string OutputController::AskOutputFile(const std::string& title) {
  // The qm:: is needed: the method of the same name hides the free function.
  return qm::AskOutputFile(ctx_, writer_, title,
                           [this](int preset) { return ChooseOutputFormat(parent_, preset); });
}

MsgForm* OutputController::PlainWindow(int n) {
  n = ValidDisplay(n);
  // Also true after the window was deleted elsewhere, since the QPointer turns null; a new one is
  // then made.
  if (!plain_[n]) plain_[n] = new MsgForm(n, parent_);
  return plain_[n];
}

XMessageForm* OutputController::EnhancedWindow(int n) {
  n = ValidDisplay(n);
  if (!enhanced_[n]) enhanced_[n] = new XMessageForm(n, writer_, parent_);
  return enhanced_[n];
}

void OutputController::HideDisplay(int n, bool enhanced) {
  n = ValidDisplay(n);
  QWidget* w = enhanced ? static_cast<QWidget*>(enhanced_[n].data()) : plain_[n].data();
  if (w) w->hide();
}

void OutputController::ShowDisplay(int n) {
  MsgForm* w = PlainWindow(n);
  w->ShowReport(writer_.Display(n), writer_.TextCodePage());
  w->show();
  w->raise();
}

void OutputController::ShowEnhancedDisplay(int n) {
  XMessageForm* w = EnhancedWindow(n);
  w->ShowReport();
  w->show();
  w->raise();
}

void OutputController::OutputOptionSelected(int option) { emit OutputOptionChecked(option); }

bool OutputController::SelectOutputType(int option) {
  bool chosen = ChooseOutputOption(ctx_, writer_, option, [this](int preset) {
    return ChooseOutputFormat(parent_, preset);
  });
  // Sent after a cancelled choice too: the clicked button is checked by then, and the option read
  // from the writer moves the mark back.
  emit OutputOptionChecked(OutputMenuItem(writer_.GetOutputType()));
  return chosen;
}

void OutputController::SelectDisplayNr(int n) {
  // The number goes first, so that the display output selected below already finds it in the
  // writer.
  writer_.SetDisplayNumber(n);
  emit DisplayNumberChecked(writer_.DisplayNumber());
  SelectOutputType(kOutputDisplay);
}

void OutputController::ToggleEnhancedDisplay() {
  // The writer's state is inverted, not the menu's, which has flipped itself already. Setting the
  // action's check mark emits no triggered signal, so the announcement can't start a second
  // toggle.
  bool on = !writer_.EnhancedDisplayChecked();
  SetEnhancedDisplayOutput(ctx_, writer_, on);
  emit EnhancedDisplayChecked(on);
}

void OutputController::ToggleUseWord() {
  bool on = !writer_.UseWordStyles();
  writer_.SetUseWordStyles(on);
  WriteBoolSetting(*ctx_.svc.settings, "Output", "WinWord", on);
  emit UseWordChecked(on);
}

void OutputController::SetGrayWindows(bool on) { writer_.SetGrayWindows(on); }

void OutputController::ChoosePrinterFont() {
  const PrintFont before = writer_.PrinterFont();
  // The dialog lists installed families only: it opens on the one that stands in.
  QFont initial = ToQFont(before);
  initial.setFamily(QFontInfo(initial).family());
  QFontDialog dialog(initial, parent_);
  dialog.setObjectName("PrinterFontDialog");
  dialog.setWindowTitle("Printer Font");
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return;
  QFont chosen = dialog.selectedFont();
  PrintFont font;
  font.name = DesignFontName(chosen.family(), before.name);
  // pointSizeF is -1 for a font sized in pixels; the earlier size then stays.
  font.size = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : before.size;
  QFontInfo resolved(chosen);  // a style picked by name ("Bold Italic") as the font has it
  font.bold = resolved.bold();
  font.italic = resolved.italic();
  writer_.SetPrinterFont(font);
  SettingsStore& s = *ctx_.svc.settings;
  WriteSetting(s, "Printer", "FontName", font.name);
  WriteSetting(s, "Printer", "FontSize", font.size);
  WriteBoolSetting(s, "Printer", "FontBold", font.bold);
  WriteBoolSetting(s, "Printer", "FontItalic", font.italic);
}

void OutputController::PrinterSetup() {
  if (!printer_) return;
  QPageSetupDialog dialog(&printer_->Device(), parent_);
  dialog.setObjectName("PrinterSetupDialog");
  dialog.setWindowTitle("Printer Setup");
  // The dialog changes the device only when accepted; the choices hold for every later
  // job, also of later runs.
  if (dialog.exec() != QDialog::Accepted) return;
  // Handed back to the printer object first, since the layout saved below is read from there.
  printer_->SetPageLayout(printer_->Device().pageLayout());
  WritePageSetup(*ctx_.svc.settings, printer_->PageLayout());
}

}  // namespace qm
