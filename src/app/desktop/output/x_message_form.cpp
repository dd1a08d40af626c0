/*
 * Turns a display's lines into positioned text in their own fonts and keeps two scroll bars in
 * step with what is painted. The plan function works out which lines fit and where each baseline
 * lies, and the canvas paints that plan anew at each paint event. ShowReport carries the caption,
 * colour and scroll state from the writer to the widgets. After that, a bar that moves goes
 * through Scrolled to SetScroll, which asks for a repaint.
 */
#include "app/desktop/output/x_message_form.h"

#include <QAction>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "app/desktop/output/msg_form.h"
#include "output/report_writer.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/scroll_input.h"

namespace qm {

std::vector<EnhancedDrawItem> EnhancedDrawPlan(const EnhancedDisplay& display, const CodePage& codePage,
                                               int firstLine, int firstChar, double canvasHeight,
                                               QPaintDevice* device) {
  std::vector<EnhancedDrawItem> plan;
  QString name = QString::fromLatin1(kEnhancedDefaultFont.data(), static_cast<qsizetype>(kEnhancedDefaultFont.size()));
  int size = kEnhancedDefaultSize;
  double y = 0;
  const int count = static_cast<int>(display.lines.size());
  for (int i = std::max(firstLine, 1); i <= count && y < canvasHeight; ++i) {
    const EnhancedLine& line = display.lines[static_cast<size_t>(i - 1)];
    if (line.fontSize > 0) size = line.fontSize;
    if (!line.fontName.empty()) name = AnsiToQString(codePage, line.fontName);
    QFont font(name);
    font.setPointSize(size);
    // Bold and italic are set afresh for each line, while size and name above carry on until a
    // later line changes them.
    font.setBold(line.bold);
    font.setItalic(line.italic);
    // Measured for the device that paints, since one point size has different heights at different
    // resolutions.
    QFontMetricsF metrics(font, device);
    EnhancedDrawItem item;
    item.line = i;
    // When firstChar lies past the line's end the text is empty, but the item and its height stay,
    // so the lines below do not move up while scrolling sideways.
    item.text = AnsiToQString(codePage, line.text).mid(std::max(firstChar, 0));
    item.font = font;
    // drawText takes the baseline, not the top: a line starting at 16 with an ascent of 12 is
    // drawn at 28.
    item.baseline = y + metrics.ascent();
    plan.push_back(std::move(item));
    y += metrics.height();
  }
  return plan;
}

EnhancedCanvas::EnhancedCanvas(const EnhancedDisplay& display, const CodePage& codePage, QWidget* parent)
    : QWidget(parent), display_(display), codePage_(codePage) {
  setObjectName("Canvas");
  setAutoFillBackground(true);
}

void EnhancedCanvas::SetScroll(int firstLine, int firstChar) {
  firstLine_ = firstLine;
  firstChar_ = firstChar;
  update();
}

void EnhancedCanvas::paintEvent(QPaintEvent*) {
  // A few pixels off the window's edge, as a text box keeps its text, so that the
  // first letters do not look cut.
  constexpr double kIndent = 4;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  for (const EnhancedDrawItem& item : EnhancedDrawPlan(display_, codePage_, firstLine_, firstChar_, height(), this)) {
    painter.setFont(item.font);
    painter.drawText(QPointF(kIndent, item.baseline), item.text);
  }
}

// The canvas keeps references to the display and code page the writer returns here, so both must
// stay in place for as long as the window lives.
XMessageForm::XMessageForm(int displayNumber, ReportWriter& writer, QWidget* parent)
    : QWidget(parent, Qt::Window),
      displayNumber_(displayNumber),
      writer_(writer),
      canvas_(new EnhancedCanvas(writer.Enhanced(displayNumber), writer.TextCodePage(), this)),
      vScroll_(new QScrollBar(Qt::Vertical, this)),
      hScroll_(new QScrollBar(Qt::Horizontal, this)) {
  setObjectName("XMessageForm");
  setWindowTitle("Display #" + QString::number(displayNumber));
  vScroll_->setObjectName("vScroll");
  hScroll_->setObjectName("hScroll");
  vScroll_->setRange(1, 10);
  hScroll_->setRange(0, 0);

  auto* menu = new QMenuBar(this);
  copy_ = menu->addAction("&Copy");
  copy_->setObjectName("mCopy");
  connect(copy_, &QAction::triggered, this, [this] { writer_.CopyEnhancedDisplay(displayNumber_); });

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menu);
  layout->addWidget(canvas_, 0, 0);
  layout->addWidget(vScroll_, 0, 1);
  layout->addWidget(hScroll_, 1, 0);
  connect(vScroll_, &QScrollBar::valueChanged, this, &XMessageForm::Scrolled);
  connect(hScroll_, &QScrollBar::valueChanged, this, &XMessageForm::Scrolled);
  canvas_->installEventFilter(this);
  setFocusPolicy(Qt::StrongFocus);
  resize(640, 420);
}

void XMessageForm::ShowReport() {
  const EnhancedDisplay& d = writer_.Enhanced(displayNumber_);
  setWindowTitle(AnsiToQString(writer_.TextCodePage(), d.caption));
  SetBackColor(canvas_, d.backColor);
  size_t longest = 0;
  for (const EnhancedLine& line : d.lines) longest = std::max(longest, line.text.size());
  // With the bars silent, the changes of range and value below do not each repaint through
  // Scrolled. The SetScroll call at the end is therefore needed to pass the final position on.
  QSignalBlocker blockV(vScroll_);
  QSignalBlocker blockH(hScroll_);
  vScroll_->setRange(1, std::max(d.vScrollMax, 1));
  vScroll_->setPageStep(10);
  // Set after the range, because a bar limits its value to the range it has at that moment.
  vScroll_->setValue(d.vScrollValue);
  // The furthest position leaves one character of the longest line in view: a length of 80 gives 0
  // to 79.
  hScroll_->setRange(0, static_cast<int>(longest > 0 ? longest - 1 : 0));
  hScroll_->setPageStep(10);
  hScroll_->setValue(d.hScrollValue);
  canvas_->SetScroll(vScroll_->value(), hScroll_->value());
}

// The wheel over the canvas moves the bars.
bool XMessageForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == canvas_ && event->type() == QEvent::Wheel)
    return ScrollByWheel(static_cast<QWheelEvent*>(event), vScroll_, hScroll_);
  return QWidget::eventFilter(watched, event);
}

void XMessageForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();  // as the program's other windows
    return;
  }
  if (!ScrollByKey(event, vScroll_, hScroll_)) QWidget::keyPressEvent(event);
}

void XMessageForm::Scrolled() { canvas_->SetScroll(vScroll_->value(), hScroll_->value()); }

}  // namespace qm
