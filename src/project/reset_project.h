// Emptying the project's tables and statistics before another project is read.
#pragma once

#include "model/context.h"

namespace qm {

// Empties every project table and statistic before a new project.
void ResetProject(Context& ctx);

}  // namespace qm
