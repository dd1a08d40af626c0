// Form and class file headers: the first line decides a file's kind and format, the
// form description fills the control table, Attribute lines give the module name.
#pragma once

#include <string>
#include <string_view>

#include "parser/source_reader.h"
#include "project/context.h"

namespace qm {

// Inspects the first line (the reader is back at position 1) and reads the header.
// Returns false when the file was saved in binary format (IsBinary is then set and
// nothing more of it is read).
bool ClassifySourceFile(Context& ctx, int fileIndex, SourceReader& reader,
                        const std::string& firstLine);
// Consumes the leading Attribute lines; VB_Name gives the module name.
void ReadAttributes(Context& ctx, SourceReader& reader, int fileIndex);
// The header skip of the reference pass: leaves the reader after the file header.
void SkipFileHeader(Context& ctx, SourceReader& reader, int fileIndex);
// Appends a control record for the file and returns its index.
int AddControl(Context& ctx, int fileIndex, std::string_view type, std::string_view name);
// Removes one pair of enclosing double quotes.
std::string Unquote(std::string_view text);

}  // namespace qm
