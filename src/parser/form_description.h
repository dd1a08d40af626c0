// The two readers of a form description (Visual Basic 3 and 4 text forms).
#pragma once

#include <string>

#include "model/context.h"
#include "project/source_reader.h"

namespace qm {

// Reads a form description of format 2, 4 or 5 from the reader's position into the
// tables of record and returns the form name, cut to whole characters of the code page.
// With record null nothing is touched but the reader (the reference pass runs it on
// worker threads): the lines are only passed over, ending at the same line as a
// recording read would.
std::string ReadFormDescriptionLines(Context* record, const CodePage& codePage, SourceReader& reader,
                                     int fileIndex, int formatVersion);

}  // namespace qm
