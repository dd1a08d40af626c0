// Stand-in body until liveness is built.
#include "xref/liveness.h"

namespace qm {

void ComputeLiveness(Context&) {}

}  // namespace qm
