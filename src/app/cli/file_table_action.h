// quillmap-cli's default output: the file table, one line per file.
#pragma once

#include <ostream>
#include <string>

#include "project/context.h"

namespace qm::cli {

// The file list's texts are not kept in the file records, so they are made again here
// with the rules of AddFile.
// Date text of a file as the file list shows it: "yyyy-mm-dd"; "Not found" when the
// file cannot be found, except an empty text for the bare library name KERNEL.
std::string FileDateText(FileSystem& fs, const std::string& name);
// Size text: the length in kilobytes rounded to a whole number, "0 kB"; empty when
// the file cannot be found.
std::string FileSizeText(FileSystem& fs, const std::string& name);

// Prints index, TAB, the path as stored, TAB, date text, TAB, size text per file.
void PrintFileTable(const Context& ctx, FileSystem& fs, std::ostream& out);

}  // namespace qm::cli
