// The second look at the source that findings need: line numbers of the file itself
// (a form's or class's header lines counted in) and the suppression comments.
#pragma once

#include <vector>

#include "findings/finding.h"
#include "model/context.h"

namespace qm {

// Reads each Basic text file that has findings once, turns their code lines into the
// file's lines and marks the findings its comments suppress. A file that cannot be read
// keeps its findings as they are.
void PlaceInSource(Context& ctx, std::vector<Finding>& findings);

}  // namespace qm
