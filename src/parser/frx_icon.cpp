// Stand-in body until form icons are read.
#include "parser/frx_icon.h"

namespace qm {

std::string ReadFormIcon(Context&, int) { return {}; }

}  // namespace qm
