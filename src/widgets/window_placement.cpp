/*
 * Converts between a window's desktop position and one relative to the available area of its
 * screen, and passes the latter to the settings code. Both directions use the window's object name
 * as the key, so it must be set, and stay the same, before either is called.
 */
#include "widgets/window_placement.h"

#include <QScreen>
#include <cmath>

#include "platform/settings.h"

namespace qm {

void RestoreWindowPlacement(QWidget& window, SettingsStore& settings, bool sizable) {
  QScreen* screen = window.screen();
  if (!screen) return;
  QRect area = screen->availableGeometry();
  QRect frame = window.frameGeometry();
  // Centring uses the frame size, title bar and borders included: an 800 by 600 frame in a 1920 by
  // 1040 area lands 560 right and 220 down.
  window.move(area.left() + (area.width() - frame.width()) / 2,
              area.top() + (area.height() - frame.height()) / 2);

  // The centred placement is handed over as the current one; on a screen whose area starts at
  // 1920, an x of 2480 becomes 560.
  WindowPlacement current{static_cast<double>(window.x() - area.left()),
                          static_cast<double>(window.y() - area.top()),
                          static_cast<double>(window.width()), static_cast<double>(window.height())};
  WindowPlacement placed = RestoreWindowPosition(settings, window.objectName().toStdString(),
                                                 current, sizable, area.width(), area.height());
  if (sizable)
    window.resize(static_cast<int>(std::lround(placed.width)),
                  static_cast<int>(std::lround(placed.height)));
  window.move(area.left() + static_cast<int>(std::lround(placed.left)),
              area.top() + static_cast<int>(std::lround(placed.top)));
}

void SaveWindowPlacement(const QWidget& window, SettingsStore& settings, bool sizable) {
  QScreen* screen = window.screen();
  // Without a screen the position is saved as it stands, relative to (0, 0).
  QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
  WindowPlacement placement{static_cast<double>(window.x() - origin.x()),
                            static_cast<double>(window.y() - origin.y()),
                            static_cast<double>(window.width()),
                            static_cast<double>(window.height())};
  bool normal = !(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
  SaveWindowPosition(settings, window.objectName().toStdString(), placement, normal, sizable);
}

}  // namespace qm
