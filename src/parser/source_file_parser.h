// Phase 1 for one file: classify it, read its header, then read, normalise and classify
// every line, handing declarations and procedure headers to their parsers. The file is
// parsed apart from the others and entered at once (parser/parsed_file.h).
#pragma once

#include "model/context.h"

namespace qm {

void ParseSourceFile(Context& ctx, int fileIndex);

}  // namespace qm
