// The desktop side of report output: the display windows the report writer fills, and
// the main window's commands that choose where reports go.
//
// Wiring in the main window (one OutputController per run, after the window's menus):
//   OutputType(i) option button clicked       -> SelectOutputType(i)
//   mOutputSwitch(i) triggered                -> SelectOutputType(i)  (also when already checked)
//   DisplayNr(n) clicked                      -> SelectDisplayNr(n)
//   mEnhancedDisplay triggered                -> ToggleEnhancedDisplay()
//   mOutputUseWord triggered                  -> ToggleUseWord()
//   mOptionsPrinterFont triggered             -> ChoosePrinterFont()
//   mPrinterSetup triggered                   -> PrinterSetup()
//   mGray toggled (after writing its setting) -> SetGrayWindows(on)
// and back, to mirror the check marks (set them with the widgets' signals blocked):
//   OutputOptionChecked(option)   check OutputType(option) and mOutputSwitch(option) only
//   DisplayNumberChecked(n)       check DisplayNr(n)
//   EnhancedDisplayChecked(on)    check mark of mEnhancedDisplay
//   UseWordChecked(on)            check mark of mOutputUseWord
// LoadSettings() reads the output settings and the page setup once at start-up and
// emits every signal.
#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <string>

#include "output/report_windows.h"

class QWidget;

namespace qm {

struct Context;
class MsgForm;
class QtPrinter;
class ReportWriter;
class XMessageForm;

class OutputController final : public QObject, public ReportWindows {
  Q_OBJECT
 public:
  // printer may be null (no print setup then). The display windows are made when first
  // needed, as windows of their own over parent; the caller owns the controller.
  OutputController(Context& ctx, ReportWriter& writer, QtPrinter* printer, QWidget* parent);
  ~OutputController() override;

  ReportWriter& Writer() { return writer_; }
  void LoadSettings();
  // The format dialog, then the save dialog for that format: the chosen DOS path or "".
  std::string AskOutputFile(const std::string& title);
  MsgForm* PlainWindow(int n);
  XMessageForm* EnhancedWindow(int n);

  // ReportWindows
  void HideDisplay(int n, bool enhanced) override;
  void ShowDisplay(int n) override;
  void ShowEnhancedDisplay(int n) override;
  void OutputOptionSelected(int option) override;

 public slots:
  // False when the file question of File or Editor was cancelled; the option checked
  // before is then announced again.
  bool SelectOutputType(int option);
  void SelectDisplayNr(int n);
  void ToggleEnhancedDisplay();
  void ToggleUseWord();
  void SetGrayWindows(bool on);
  // "Printer &font...": the font dialog; the chosen font is remembered in "Printer".
  void ChoosePrinterFont();
  // "&Printer setup...": paper, orientation and margins of the printed reports, kept
  // in the settings.
  void PrinterSetup();

 signals:
  void OutputOptionChecked(int option);
  void DisplayNumberChecked(int n);
  void EnhancedDisplayChecked(bool on);
  void UseWordChecked(bool on);

 private:
  Context& ctx_;
  ReportWriter& writer_;
  QtPrinter* printer_;
  QPointer<QWidget> parent_;
  std::array<QPointer<MsgForm>, 4> plain_{};  // 1-based
  std::array<QPointer<XMessageForm>, 4> enhanced_{};
};

}  // namespace qm
