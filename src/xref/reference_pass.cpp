// Stand-in body until the reference pass is built.
#include "xref/reference_pass.h"

namespace qm {

void ScanFileReferences(Context&, int) {}

}  // namespace qm
