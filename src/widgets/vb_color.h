// Visual Basic colours (0x00BBGGRR words) turned into Qt colours.
#pragma once

#include <QColor>

namespace qm {

QColor FromVbColor(unsigned int bgr);

// The light yellow of the main window and of the windows that share its look; the gray
// of "&Dull gray windows" is kGrayWindowColor.
inline constexpr unsigned int kMainWindowColor = 0x00E0FFFF;

}  // namespace qm
