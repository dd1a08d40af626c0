// The second look at the source that findings need: line numbers of the file itself
// (a form's or class's header lines counted in) and the suppression comments.
#pragma once

#include "findings/finding.h"
#include "model/context.h"

namespace qm {

// Turns the findings' code lines into the files' own lines, and marks the findings that
// comments suppress: a file whose text mentions quillmap is read again for them (one
// that cannot be read then suppresses nothing). [begin, end) of findings: whole files.
void PlaceInSource(Context& ctx, FindingList& findings, size_t begin, size_t end);

}  // namespace qm
