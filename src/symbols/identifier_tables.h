// The procedure, identifier, declare and global procedure tables: adding, growing,
// finding, the steps between the two phases, and the texts of declarations.
#pragma once

#include <string>
#include <string_view>

#include "project/context.h"

namespace qm {

// Empties every symbol table and gives it its initial capacity.
void ResetSymbolTables(Context& ctx);

// Appends a procedure record (Name stored as FixedText) and returns its index.
int AppendProcedure(Context& ctx, const ProcRecord& proc);
// Grows the procedure table when fewer than three free entries remain.
void GrowProcTableIfNeeded(Context& ctx);

void AddModuleIdentifier(Context& ctx, int fileIndex, std::string_view keyword,
                         std::string_view name, std::string_view bounds, std::string_view type);
// Returns the new local's index, or 0 when the table is full (message once per run).
int AddLocalIdentifier(Context& ctx, int procIndex, std::string_view keyword,
                       std::string_view name, std::string_view bounds, std::string_view type,
                       int paramKind);
int FindModuleIdentifier(const Context& ctx, std::string_view name, int fileIndex);
int AddDeclare(Context& ctx, std::string_view alias, std::string_view declText,
               const ProcRecord& proc);
void AddPublicProc(Context& ctx, int procIndex);

void ProcessDLLProcs(Context& ctx);
void SetIdentTypes(Context& ctx);
void SortGlobalIdents(Context& ctx);
void SortGlobalProcs(Context& ctx);
void LoadFrequentKeywords(Context& ctx);

// 0 when not found.
int FindGlobalIdentifier(const Context& ctx, std::string_view name);
int FindGlobalProcedure(const Context& ctx, std::string_view name);
bool IsFrequentKeyword(const Context& ctx, std::string_view word);

std::string IdentDeclText(const Context& ctx, const IdentRecord& ident);
std::string ProcKindText(const Context& ctx, int procIndex);

}  // namespace qm
