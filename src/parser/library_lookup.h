// The file-table services phase 1 needs from the project model: whether a name is Basic
// source, the search for a library file along the program path, and adding a library
// to the file table. Kept behind this header so the parser does not depend on how the
// project model spells them.
#pragma once

#include <string>
#include <string_view>

#include "project/context.h"

namespace qm {

// False for the extensions of files that are listed but never parsed (FRX, MAK, VBX,
// OCX, DLL, EXE, DRV, 286, 386, RES); true otherwise, also without an extension.
bool IsBasicSourceName(std::string_view name);
// Full path of the first file of that name on the program path, or "" when none.
std::string FindLibraryFile(Context& ctx, const std::string& name);
// Appends name to the file table as a library and returns its index.
int AddLibraryFile(Context& ctx, const std::string& name);

}  // namespace qm
