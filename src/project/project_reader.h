// Reading a project file: a .MAK (file lines, then key=value lines) or a .VBP (key=value
// lines only) into the file table and the project information.
#pragma once

#include "parser/source_reader.h"
#include "project/context.h"

namespace qm {

// Reads a .VBP from its first line (the reader is moved back to its start); paths are
// resolved against the directory of ctx.project.File.
void ReadVbpKeys(Context& ctx, SourceReader& reader);

}  // namespace qm
