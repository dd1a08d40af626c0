// The whole analysed model as one JSON document, for the command line's --json.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "model/context.h"
#include "xref/display_ref.h"

namespace qm {

// Records in one chunk of the document: 200 KB to 2 MB of text, as their tables'
// records are short or long.
inline constexpr size_t kModelRecordsPerChunk = 2048;

// Writes the project information, the statistics and one array per table (files,
// procedures, identifiers, locals, controls, declares, identRefs) to out as they are
// produced, indented one blank per level, without a line end after the document. Every
// element carries its table Index and the record's fields by their record names (a
// control's array index is ArrayIndex, and it gains the FileIndex of its form); texts
// are trimmed and converted from the project's code page to UTF-8, array fields hold
// only their used entries. With helpers, that many threads more format the document
// in consecutive chunks of recordsPerChunk records ahead of the one being written, a few
// chunks at most; the bytes are the same. Once out has failed, nothing more is made.
void WriteModelJson(const Context& ctx, std::ostream& out, int helpers = 0,
                    size_t recordsPerChunk = kModelRecordsPerChunk);

nlohmann::json DisplayRefJson(const CodePage& codePage, const DisplayRef& ref);

// The display list of one procedure (as the hypertext view gets it, with the view's
// present highlight name and options) as JSON lines: first one object with File, Proc,
// LineCount and FirstLineToShow, then one object per display reference, each line
// ending in a line feed.
std::string DisplayReferencesJsonLines(Context& ctx, int fileIndex, int procIndex);

}  // namespace qm
