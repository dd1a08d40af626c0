// The non-local and local identifier tables: adding, finding, and tying typed
// identifiers to the form or class module that their type names.
#pragma once

#include <string_view>

#include "model/context.h"

namespace qm {

inline constexpr int kMaxLocals = 32767;
inline constexpr char kLocalTableFullMessage[] =
    "Local identifier table exhausted (>32767 identifiers). Analysis will be incomplete.";

// Appends a module-level identifier of a file; the keyword ("global", "public const",
// "dim", ...) decides IsGlobal and IsConst. Returns its index.
int AddModuleIdentifier(Context& ctx, int fileIndex, std::string_view keyword,
                        std::string_view name, std::string_view bounds, std::string_view type);
// Returns the new local's index, or 0 when the table is full (message once per run).
int AddLocalIdentifier(Context& ctx, int procIndex, std::string_view keyword,
                       std::string_view name, std::string_view bounds, std::string_view type,
                       int paramKind);
// The same for a record made already (ProcIndex set): the limit, the procedure's range
// of locals and the local's FileIndex are seen to here.
int AppendLocal(Context& ctx, IdentRecord&& local);
// The message of a full local table, once per run.
void ReportLocalTableFull(Context& ctx);

// The first non-local identifier in table order named name (text comparison, stored
// trailing blanks ignored) that is declared in fileIndex or is global; 0 when none.
int FindModuleIdentifier(const Context& ctx, std::string_view name, int fileIndex);
// The first non-local identifier in table order named name and declared in fileIndex.
int FindFileIdentifier(const Context& ctx, std::string_view name, int fileIndex);
// The first local in table order named name that belongs to procIndex.
int FindLocalIdentifier(const Context& ctx, std::string_view name, int procIndex);

// After ProcessDLLProcs: every identifier whose type names the module of a form or
// class gets that file as TypeFile (the last such file in file order).
void SetIdentTypes(Context& ctx);
// Reads the types of the identifiers entered since the last call, for SetIdentTypes to
// take up: done while the files of phase 1 are entered, in file order.
void InternEnteredTypes(Context& ctx);

}  // namespace qm
