// MsgForm: a plain display window ("Display #n") showing a finished report as text.
#pragma once

#include <QWidget>

#include "output/output_types.h"
#include "platform/code_page.h"

class QPlainTextEdit;

namespace qm {

class MsgForm final : public QWidget {
  Q_OBJECT
 public:
  MsgForm(int displayNumber, QWidget* parent = nullptr);

  int DisplayNumber() const { return displayNumber_; }
  // Caption, colour and text of the report the writer holds for this window.
  void ShowReport(const DisplayWindowState& state, const CodePage& codePage);
  QPlainTextEdit* TextBox() const { return text_; }

 protected:
  // Esc closes the window, as the program's other windows.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int displayNumber_;
  QPlainTextEdit* text_;
};

// A VB colour word (0x00BBGGRR) as the background of a widget and of its text area.
void SetBackColor(QWidget* widget, std::uint32_t bgr);

}  // namespace qm
