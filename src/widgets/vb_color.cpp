/*
 * Takes red from the lowest byte: 0x00E0FFFF gives red 255, green 255, blue 224.
 */
#include "widgets/vb_color.h"

namespace qm {

QColor FromVbColor(unsigned int bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace qm
