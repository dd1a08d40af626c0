// Stand-in body until the line scanner is built.
#include "parser/source_file_parser.h"

namespace qm {

void ParseSourceFile(Context&, int) {}

}  // namespace qm
