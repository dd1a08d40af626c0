// Windows Write documents: the report text between a header page and the property and
// font pages, in pages of 128 bytes.
#pragma once

#include <string>
#include <string_view>

namespace qm {

class FileSystem;

// The whole document for a text whose lines are ended by CR LF.
std::string BuildWriteDocument(std::string_view text);
// Writes the document over dosPath; false and the system's error text on failure.
bool WriteWriteFile(FileSystem& fs, const std::string& dosPath, std::string_view text,
                    std::string* error);

}  // namespace qm
