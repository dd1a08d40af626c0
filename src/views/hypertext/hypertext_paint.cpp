#include "views/hypertext/hypertext_paint.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace qm {

namespace {

// The columns of the display list are characters, so the font must really be of fixed
// pitch, and it must be the font it names: a family that fontconfig replaces by another
// can measure at one width and draw at another.
bool IsUsableFixedFont(const QFont& font) {
  QFontInfo info(font);
  if (info.family().compare(font.family(), Qt::CaseInsensitive) != 0 || !info.fixedPitch())
    return false;
  QFontMetrics m(font);
  return m.horizontalAdvance('i') == m.horizontalAdvance('W');
}

}  // namespace

QFont HypertextFont() {
  QFont fixedsys("Fixedsys");
  QFont liberation("Liberation Mono");
  QFont dejavu("DejaVu Sans Mono");
  for (QFont font : {fixedsys, liberation, QFontDatabase::systemFont(QFontDatabase::FixedFont), dejavu}) {
    font.setStyleHint(QFont::TypeWriter);
    if (font.pointSize() > 10) font.setPointSize(10);
    if (IsUsableFixedFont(font)) return font;
  }
  liberation.setStyleHint(QFont::TypeWriter);
  return liberation;
}

QColor PaletteQColor(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

void DrawRun(QPainter& painter, const QFont& font, double x, int top, const QString& text,
             const RunStyle& style) {
  if (text.isEmpty()) return;
  QFont styled = font;
  styled.setUnderline(style.underline);
  styled.setStrikeOut(style.strikeOut);
  painter.setFont(styled);
  painter.setPen(style.color);
  painter.drawText(QPointF(x, top + QFontMetrics(styled).ascent()), text);
}

}  // namespace qm
