// Colours as the design gives them, 0x00BBGGRR words, turned into Qt colours.
#pragma once

#include <QColor>

namespace qm {

QColor FromVbColor(unsigned int bgr);

}  // namespace qm
