/*
 * Paints the icon in code, on a 32 x 32 grid of pixel coordinates. Later shapes cover earlier
 * ones, so the quill is drawn last.
 */
#include "app/desktop/default_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace qm {

QPixmap DefaultProjectIcon() {
  QPixmap pixmap(32, 32);
  // A new pixmap has undefined contents; clearing it leaves the area around the page see-through.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);

  // Page with a folded corner.
  QPainterPath page;
  page.moveTo(5, 2);
  page.lineTo(21, 2);
  page.lineTo(27, 8);
  page.lineTo(27, 30);
  page.lineTo(5, 30);
  page.closeSubpath();
  p.setPen(QPen(QColor(64, 64, 64), 1));
  p.setBrush(Qt::white);
  p.drawPath(page);
  p.setBrush(QColor(192, 192, 192));
  // The fold's long side is the page's slanted edge from (21, 2) to (27, 8).
  p.drawPolygon(QPolygonF({QPointF(21, 2), QPointF(21, 8), QPointF(27, 8)}));

  // Lines of writing.
  p.setPen(QPen(QColor(0, 0, 128), 1.5));
  for (int y = 12; y <= 26; y += 4) p.drawLine(QPointF(9, y), QPointF(y == 26 ? 16 : 23, y));

  // Quill across the page.
  QPainterPath quill;
  // Two curves, out to the tip at (31, 3) and back, enclose the feather.
  quill.moveTo(14, 27);
  quill.cubicTo(18, 18, 24, 10, 31, 3);
  quill.cubicTo(27, 12, 22, 20, 14, 27);
  p.setPen(QPen(QColor(128, 0, 0), 1));
  p.setBrush(QColor(255, 128, 0));
  p.drawPath(quill);
  return pixmap;
}

}  // namespace qm
