// Declaration statements: module-level and local Dim/Global/Public/Private/Static/ReDim/
// Const lines and Declare statements, entered in the identifier and declare tables.
#pragma once

#include <optional>
#include <string_view>

#include "model/context.h"
#include "parser/lexical.h"

namespace qm {

// Where declared names go: a file's module level, or a procedure's locals. At procedure
// level a name that a module-level identifier visible in the file already has is
// declared only when addIfModuleName is set (Dim and Static hide it; ReDim and
// parameters do not declare it again).
struct DeclScope {
  int fileIndex = 0;
  int procIndex = 0;  // 0 = module level
  bool addIfModuleName = true;

  static DeclScope Module(int fileIndex) { return {fileIndex, 0, true}; }
  static DeclScope Local(const Context& ctx, int procIndex, bool addIfModuleName) {
    return {ctx.procs[procIndex].FileIndex, procIndex, addIfModuleName};
  }
};

// A declarations-section line beginning with Global, Const, Dim, Public or Private.
void ParseModuleDeclaration(Context& ctx, int fileIndex, std::string_view line);
// A procedure line beginning with ReDim, Static, Dim or Const.
void ParseLocalDeclaration(Context& ctx, std::string_view line, int procIndex);

// The comma-separated items of a variable list; a bound list with one comma is kept
// whole (with more commas it splits).
void DeclareVariableList(Context& ctx, const DeclScope& scope, std::string_view keyword,
                         std::string_view list);
// One item: name, bounds in parentheses, type after "As" (after "As New", the word after
// New). paramKind is 0 for a variable, 1 ByRef, 2 ByVal parameter.
void DeclareVariable(Context& ctx, const DeclScope& scope, std::string_view keyword,
                     std::string_view item, int paramKind);
// The items of a Const list; a comma inside a string literal does not split.
void DeclareConstantList(Context& ctx, const DeclScope& scope, std::string_view keyword,
                         std::string_view list);
// One constant: name and the value text after "=" (kept in Bounds).
void DeclareConstant(Context& ctx, const DeclScope& scope, std::string_view keyword,
                     std::string_view item);

// Reads a Declare Sub/Function; nothing when the line is none. The caller fills in
// startLine and filePos.
std::optional<DeferredDeclare> ReadDeclareStatement(std::string_view line, bool isForm,
                                                    const CodePage& codePage);
// Enters a Declare in the declare table and its library in the file table. False, and
// nothing recorded, when a public Declare of the same name exists. The caller fills in
// DeclaringFile, StartLine and FilePos of the new entry.
bool EnterDeclare(Context& ctx, const DeferredDeclare& declare);

}  // namespace qm
