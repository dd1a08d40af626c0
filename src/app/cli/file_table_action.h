// quillmap-cli's default output: the file table, one line per file.
#pragma once

#include <ostream>
#include <string>

#include "model/context.h"

namespace qm::cli {

// Prints index, TAB, the path as stored, TAB, date text, TAB, size text per file.
void PrintFileTable(const Context& ctx, FileSystem& fs, std::ostream& out);

}  // namespace qm::cli
