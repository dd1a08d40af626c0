// The name indexes of the resolver: files by module name and the procedures of a file
// by name. Each returns the first match in table order, as a scan of the table would.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "model/context.h"

namespace qm {

// Builds the indexes from the finished phase-1 tables (done when phase 2 starts).
void BuildXrefIndexes(Context& ctx);
// Builds them unless they were built for tables of the present sizes.
void EnsureXrefIndexes(Context& ctx);
// Interns the names of the records entered since the last call, for the index build to
// take up: done while the files of phase 1 are entered, in file order.
void InternEnteredNames(Context& ctx);

// The first file in table order whose trimmed module name equals name (text
// comparison); 0 when none.
int FindFileByModuleName(const Context& ctx, std::string_view name);
// The procedures of file named name (text comparison, trailing blanks ignored), in
// table order; empty when none.
std::span<const int> FileProceduresNamed(const Context& ctx, int file, std::string_view name);

// Visual Basic 5/6: the user control file that the control of form file named by id is an
// instance of; 0 when none.
int UserControlOfControlId(const Context& ctx, int file, int id);

// The range of a file's procedures after its declarations section: from the one after
// the declarations section to the last of the run of procedures whose file has the same
// path. Last is below first when the file has none.
int FirstProcOfFile(const Context& ctx, int file);
int LastProcOfFile(const Context& ctx, int file);

// False when no procedure, identifier, local or module of the project is named name
// (stored trailing blanks ignored, text comparison): then no scope can resolve it.
bool IsKnownName(const Context& ctx, std::string_view name);

// Folded (lower-case, CodePage::Lower) form of a name with trailing blanks removed: the
// indexes' key.
std::string FoldedName(const Context& ctx, std::string_view name);

// The same answers by name id, so that a word is folded and hashed once for all its
// lookups. NameIdOf gives the id of a folded, right-trimmed name, 0 when no name of the
// project and no frequent keyword is written so; every lookup of id 0 finds nothing.
int NameIdOf(const Context& ctx, std::string_view name);
// The same for a name already folded, without trailing blanks: the scanner's words.
int FoldedNameIdOf(const Context& ctx, std::string_view folded);
bool IsKnownNameId(const Context& ctx, int id);
// Whether the name of id, exactly as written, is found by IsFrequentKeyword.
bool IsFrequentKeywordId(const Context& ctx, int id);
int FileByModuleNameId(const Context& ctx, int id);
int GlobalProcedureOfId(const Context& ctx, int id);   // FindGlobalProcedure's answer
int GlobalIdentifierOfId(const Context& ctx, int id);  // FindGlobalIdentifier's answer
int FileIdentifierOfId(const Context& ctx, int file, int id);  // FindFileIdentifier's
int LocalIdentifierOfId(const Context& ctx, int proc, int id);  // FindLocalIdentifier's
std::span<const int> FileProceduresOfId(const Context& ctx, int file, int id);

}  // namespace qm
