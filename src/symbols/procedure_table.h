// The procedure table, the declare table and the global procedure index: resetting,
// appending, and entering the declared procedures after phase 1.
#pragma once

#include <string_view>
#include <vector>

#include "model/context.h"

namespace qm {

// Empties every symbol table (the run state stays).
void ResetSymbolTables(Context& ctx);

// Appends a procedure record (Name stored as FixedText) and returns its index.
int AppendProcedure(Context& ctx, const ProcRecord& proc);

// Appends a declare entry (EntryName: the alias, else the procedure's name) and returns
// its index. The caller fills in DeclaringFile.
int AddDeclare(Context& ctx, std::string_view alias, std::string_view declText,
               const ProcRecord& proc);
// Enters a procedure, normally the one just appended, in the global procedure index.
void AddPublicProc(Context& ctx, int procIndex);

// After phase 1: appends every declared procedure to the procedure table, grouped by
// library in file-table order, and enters each one (public or not) in the global index.
void ProcessDLLProcs(Context& ctx);

// The declare entry that a DLL procedure of the procedure table was copied from, in the
// order the declared procedures are appended after phase 1; 0 when there is none.
int DeclareOfProcedure(const Context& ctx, int procIndex);
// The same for every procedure at once: element p is DeclareOfProcedure(p).
std::vector<int> DeclaresOfProcedures(const Context& ctx);

}  // namespace qm
