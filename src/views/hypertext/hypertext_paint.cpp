#include "views/hypertext/hypertext_paint.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace qm {

QFont HypertextFont() {
  QFont font("Fixedsys");
  font.setStyleHint(QFont::TypeWriter);
  if (QFontInfo(font).fixedPitch()) return font;
  QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (QFontInfo(system).fixedPitch()) return system;
  QFont liberation("Liberation Mono");
  liberation.setStyleHint(QFont::TypeWriter);
  return liberation;
}

QColor PaletteQColor(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

void DrawRun(QPainter& painter, const QFont& font, int x, int top, const QString& text,
             const RunStyle& style) {
  if (text.isEmpty()) return;
  QFont styled = font;
  styled.setUnderline(style.underline);
  styled.setStrikeOut(style.strikeOut);
  painter.setFont(styled);
  painter.setPen(style.color);
  painter.drawText(x, top + QFontMetrics(styled).ascent(), text);
}

}  // namespace qm
