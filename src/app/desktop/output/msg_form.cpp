#include "app/desktop/output/msg_form.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace qm {

void SetBackColor(QWidget* widget, std::uint32_t bgr) {
  QColor color(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
  QPalette pal = widget->palette();
  pal.setColor(QPalette::Window, color);
  pal.setColor(QPalette::Base, color);
  widget->setPalette(pal);
  widget->setAutoFillBackground(true);
}

MsgForm::MsgForm(int displayNumber, QWidget* parent)
    : QWidget(parent, Qt::Window), displayNumber_(displayNumber), text_(new QPlainTextEdit(this)) {
  setObjectName("MsgForm");
  setWindowTitle("Display #" + QString::number(displayNumber));
  text_->setObjectName("Text1");
  text_->setReadOnly(true);  // selecting and copying stay possible
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont font("Courier New");
  font.setPointSize(10);
  text_->setFont(font);
  // Pairs are label TAB value: tab stops every eight characters.
  text_->setTabStopDistance(8 * QFontMetricsF(font).horizontalAdvance(' '));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  resize(640, 420);
}

void MsgForm::ShowReport(const DisplayWindowState& state, const CodePage& codePage) {
  setWindowTitle(AnsiToQString(codePage, state.caption));
  SetBackColor(this, state.backColor);
  SetBackColor(text_, state.backColor);
  QString text = AnsiToQString(codePage, state.text);
  text.replace("\r\n", "\n");
  text_->setPlainText(text);
}

}  // namespace qm
