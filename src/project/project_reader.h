// Reading a project file: a .MAK (file lines, then key=value lines) or a .VBP (key=value
// lines only) into the file table and the project information.
#pragma once

#include "model/context.h"
#include "project/source_reader.h"

#include <string>

namespace qm {

// Reads a .MAK or .VBP into the file table (after ResetProject); false with the
// system's error text shown when it cannot be read.
bool ReadProjectFile(Context& ctx, const std::string& dosPath);

// Reads a .VBP from its first line (the reader is moved back to its start); paths are
// resolved against the directory of ctx.project.File.
void ReadVbpKeys(Context& ctx, SourceReader& reader);

}  // namespace qm
