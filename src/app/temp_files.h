// The temporary files the program creates during a run, deleted when it ends.
#pragma once

#include <string>
#include <string_view>

#include "model/context.h"

namespace qm {

// Remembers a file for deletion at exit; a name already remembered is not added twice.
void RegisterTempFile(Context& ctx, const std::string& dosPath);
// A name for a new temporary file in the program's writable folder (the program's
// folder when that is not known), not yet existing: prefix + a number + "." + ext,
// e.g. "~QM0001.TXT". The name is remembered for deletion. Empty when no folder is known.
std::string NewTempFileName(Context& ctx, std::string_view prefix, std::string_view ext);
// Deletes every remembered file, ignoring files that are gone or cannot be removed,
// and forgets them.
void DeleteTempFiles(Context& ctx);

}  // namespace qm
