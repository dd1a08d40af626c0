// The findings about whole files and the project: binary files, missing Option
// Explicit, forms without icon, libraries nothing calls, the executable's icon and title.
#pragma once

#include "findings/finding_builder.h"

namespace qm {

// Reads the icon form's picture to decide whether the executable has an icon.
void CollectFileFindings(Context& ctx, FindingBuilder& out);

}  // namespace qm
