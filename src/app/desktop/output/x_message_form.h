// XMessageForm: an enhanced display window ("Display #n") drawing every report line in
// its own font, size, bold and italic on a scrollable canvas, with "&Copy".
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <vector>

#include "output/enhanced_display.h"
#include "platform/code_page.h"

class QAction;
class QPaintDevice;
class QScrollBar;

namespace qm {

class ReportWriter;

// One line as the canvas draws it.
struct EnhancedDrawItem {
  int line = 0;  // 1-based index into the display's lines
  QString text;  // from the first visible character on
  QFont font;
  double baseline = 0;
};

// The lines drawn from line firstLine (1-based) and character firstChar (0-based) on,
// while they start inside a canvas of the given height. Drawing starts in 10 pt
// "Courier New"; a line's size and font name, when given, stay for the lines after it.
std::vector<EnhancedDrawItem> EnhancedDrawPlan(const EnhancedDisplay& display, const CodePage& codePage,
                                               int firstLine, int firstChar, double canvasHeight,
                                               QPaintDevice* device);

class EnhancedCanvas final : public QWidget {
  Q_OBJECT
 public:
  EnhancedCanvas(const EnhancedDisplay& display, const CodePage& codePage, QWidget* parent);
  void SetScroll(int firstLine, int firstChar);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const EnhancedDisplay& display_;
  const CodePage& codePage_;
  int firstLine_ = 1;
  int firstChar_ = 0;
};

class XMessageForm final : public QWidget {
  Q_OBJECT
 public:
  XMessageForm(int displayNumber, ReportWriter& writer, QWidget* parent = nullptr);

  int DisplayNumber() const { return displayNumber_; }
  // Caption, colour and scroll bars from the lines the writer holds for this window.
  void ShowReport();
  EnhancedCanvas* Canvas() const { return canvas_; }
  QScrollBar* VScroll() const { return vScroll_; }
  QScrollBar* HScroll() const { return hScroll_; }
  QAction* CopyAction() const { return copy_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Scrolled();

  int displayNumber_;
  ReportWriter& writer_;
  EnhancedCanvas* canvas_;
  QScrollBar* vScroll_;
  QScrollBar* hScroll_;
  QAction* copy_;
};

}  // namespace qm
