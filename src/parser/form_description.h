// The two readers of a form description (Visual Basic 3 and 4 text forms).
#pragma once

#include <string>

#include "model/context.h"
#include "project/source_reader.h"

namespace qm {

// Reads a form description of format 2 or 4 from the reader's position and returns the
// form name. With record false the tables are left alone and the lines only passed
// over, ending at the same line as a recording read would.
std::string ReadFormDescriptionLines(Context& ctx, SourceReader& reader, int fileIndex,
                                     int formatVersion, bool record);

}  // namespace qm
