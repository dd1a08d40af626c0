// The program's own project icon, shown while no project icon is known.
#pragma once

#include <QPixmap>

namespace qm {

// A 32 x 32 picture of a written page and a quill.
QPixmap DefaultProjectIcon();

}  // namespace qm
