#include "views/hypertext/hypertext_paint.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "platform/qt/qt_text.h"
#include "views/hypertext/line_cells.h"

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

void DrawCells(QPainter& painter, const QFont& font, double x, int top, double cellWidth,
               const CodePage& codePage, std::string_view bytes, const RunStyle& style) {
  if (bytes.empty()) return;
  const QString whole = AnsiToQString(codePage, bytes);
  QFont styled = font;
  styled.setUnderline(style.underline);
  styled.setStrikeOut(style.strikeOut);
  const QFontMetricsF metrics(styled);
  const LineCells cells(codePage, bytes);
  // The usual run: letters of the fixed-pitch font, which fill their cells as they are.
  if (std::abs(metrics.horizontalAdvance(whole) - cells.Count() * cellWidth) < 0.5)
    return DrawRun(painter, font, x, top, whole, style);
  painter.setFont(styled);
  painter.setPen(style.color);
  const double baseline = top + metrics.ascent();
  for (int from = 0; from < cells.Count();) {
    const int width = cells.WidthAt(from);
    const QString character = AnsiToQString(codePage, bytes.substr(static_cast<size_t>(from), static_cast<size_t>(width)));
    const double advance = metrics.horizontalAdvance(character);
    const double room = width * cellWidth;
    painter.save();
    painter.translate(x + from * cellWidth, baseline);
    if (advance > room) painter.scale(room / advance, 1.0);
    painter.drawText(QPointF(0, 0), character);
    painter.restore();
    from += width;
  }
}

}  // namespace qm
