// Liveness: procedures reached from the entry points, and dead identifiers.
#pragma once

#include "project/context.h"

namespace qm {

void ComputeLiveness(Context& ctx);

}  // namespace qm
