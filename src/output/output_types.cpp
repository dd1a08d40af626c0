/*
 * Picks a display window's background colour: gray for all when asked, else by window number.
 */
#include "output/output_types.h"

namespace qm {

std::uint32_t DisplayWindowColor(int displayNumber, bool grayWindows) {
  if (grayWindows) return kGrayWindowColor;
  switch (displayNumber) {
    case 2: return 0x00FF80FF;
    case 3: return 0x00FF8080;
    default: return 0x0063B643;
  }
}

}  // namespace qm
