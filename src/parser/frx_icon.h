// The icon of a form, read from its .FRX companion at the Icon property's offset.
#pragma once

#include <string>

#include "model/context.h"

namespace qm {

// Bytes of the form's icon (an .ICO image) or empty when the form has none or it
// cannot be read.
std::string ReadFormIcon(Context& ctx, int formFileIndex);

}  // namespace qm
