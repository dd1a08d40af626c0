// Phase 2 for one file: every word of every procedure body resolved through the scope
// stack; calls, file dependencies, identifier uses, decisions and loops recorded.
#pragma once

#include "project/context.h"

namespace qm {

void ScanFileReferences(Context& ctx, int fileIndex);

}  // namespace qm
