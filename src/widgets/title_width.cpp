#include "widgets/title_width.h"

#include <QEvent>
#include <QFontMetrics>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace qm {

namespace {

// The icon and the three or four buttons of a title bar, and the room around them, in
// text lines: a title bar grows with the font it draws its title in.
constexpr int kTitleBarRoomInLines = 8;

class TitleWidthKeeper final : public QObject {
 public:
  explicit TitleWidthKeeper(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    Apply();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::WindowTitleChange) Apply();
    return false;
  }

 private:
  void Apply() {
    // A title thousands of characters long (a procedure's name) is cut after all: a
    // window wider than the screen could not be moved or made smaller.
    int width = TitleWidth(window_);
    if (const QScreen* screen = window_->screen()) width = std::min(width, screen->availableGeometry().width());
    if (window_->minimumWidth() < width) window_->setMinimumWidth(width);
  }

  QWidget* window_;
};

}  // namespace

int TitleWidth(const QWidget* window) {
  QFont font = window->font();
  font.setBold(true);
  QFontMetrics metrics(font);
  return metrics.horizontalAdvance(window->windowTitle()) + kTitleBarRoomInLines * metrics.height();
}

void KeepTitleVisible(QWidget* window) { new TitleWidthKeeper(window); }

}  // namespace qm
