// Drawing helpers shared by the hypertext view and its options dialog: the fixed-pitch
// font, palette colours and one styled run of text.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>
#include <string_view>

#include "platform/code_page.h"

class QPainter;

namespace qm {

// "Fixedsys" where the machine has it, else the system's fixed-pitch font.
QFont HypertextFont();
// A 0x00BBGGRR palette value as a colour.
QColor PaletteQColor(std::uint32_t bgr);

struct RunStyle {
  QColor color;
  bool underline = false;
  bool strikeOut = false;
};
// Draws text with its left edge at x on the text line whose top is y.
void DrawRun(QPainter& painter, const QFont& font, double x, int top, const QString& text,
             const RunStyle& style);
// Draws the characters of a text in the code page in their cells of cellWidth (two for
// a two-byte character), the first at x: a glyph wider than its cells (one the font
// lacks and another font draws) is narrowed to fit, so that the columns after it stay
// in line.
void DrawCells(QPainter& painter, const QFont& font, double x, int top, double cellWidth,
               const CodePage& codePage, std::string_view bytes, const RunStyle& style);

}  // namespace qm
