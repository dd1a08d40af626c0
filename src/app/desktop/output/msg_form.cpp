#include "app/desktop/output/msg_form.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextOption>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace qm {

namespace {

// The value column of label TAB value pairs stops moving right at the enhanced
// display's label width; a longer label pushes only its own value further.
constexpr int kMaxLabelColumn = 60;
constexpr int kColumnGap = 2;  // blanks between the widest label and the values

// One tab stop right of the widest label of the report, measured in the font the text
// is drawn in, so that every value of a pair starts at the same place; tabs after it
// every eight blanks.
void SetValueColumn(QPlainTextEdit* edit, const QString& text) {
  QFontMetricsF metrics(edit->document()->defaultFont());
  const double blank = metrics.horizontalAdvance(' ');
  double widest = 0;
  for (QStringView line : QStringView(text).split(u'\n')) {
    qsizetype tab = line.indexOf(u'\t');
    if (tab > 0) widest = std::max(widest, metrics.horizontalAdvance(line.left(tab).toString()));
  }
  QTextOption option = edit->document()->defaultTextOption();
  option.setTabStopDistance(8 * blank);
  QList<QTextOption::Tab> tabs;
  if (widest > 0) tabs << QTextOption::Tab(std::min(widest + kColumnGap * blank, kMaxLabelColumn * blank), QTextOption::LeftTab);
  option.setTabs(tabs);
  edit->document()->setDefaultTextOption(option);
}

}  // namespace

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
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  resize(640, 420);
}

void MsgForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MsgForm::ShowReport(const DisplayWindowState& state, const CodePage& codePage) {
  setWindowTitle(AnsiToQString(codePage, state.caption));
  SetBackColor(this, state.backColor);
  SetBackColor(text_, state.backColor);
  QString text = AnsiToQString(codePage, state.text);
  text.replace("\r\n", "\n");
  SetValueColumn(text_, text);
  text_->setPlainText(text);
}

}  // namespace qm
