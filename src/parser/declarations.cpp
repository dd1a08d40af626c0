/*
 * Reads declaration lines and enters their variables, constants and Declare statements into the
 * tables. The module and local entry points work out the keyword and pass the remaining list on
 * with a DeclScope; the list functions cut it into items, and each item ends in AddIdentifier,
 * which picks the module or the local table. Declare statements take two steps:
 * ReadDeclareStatement only parses the line into a record, and EnterDeclare later finds the
 * library and adds the procedure to the context.
 */
#include "parser/declarations.h"

#include <string>

#include "parser/form_text.h"
#include "parser/lexical.h"
#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "project/file_table.h"
#include "symbols/fixed_text.h"
#include "symbols/identifier_tables.h"

namespace qm {

namespace {

constexpr size_t npos = std::string_view::npos;

void AddIdentifier(Context& ctx, const DeclScope& scope, std::string_view keyword,
                   std::string_view name, std::string_view bounds, std::string_view type,
                   int paramKind) {
  // Index 0 stands for the module's own declarations; paramKind is passed on only for a local
  // entry.
  if (scope.procIndex == 0) {
    AddModuleIdentifier(ctx, scope.fileIndex, keyword, name, bounds, type);
    return;
  }
  // Only the names that must not hide a module-level one need the lookup; the globals
  // of the other files are looked at when the file is entered into the project.
  if (!scope.addIfModuleName && FindModuleIdentifier(ctx, name, scope.fileIndex) != 0)
    return;
  int local = AddLocalIdentifier(ctx, scope.procIndex, keyword, name, bounds, type, paramKind);
  if (!scope.addIfModuleName && local != 0)
    ctx.parseNotes.locals.push_back({local, std::string(name)});
}

// Whether a library name has an extension (a period in its last component).
bool HasExtension(std::string_view name, const CodePage& codePage) {
  return form_text::NameWithExtension(name, codePage).find('.') != npos;
}

// Gives the upper-case path of a library, or its upper-case name when it is not found; "user32" is
// tried as user32.dll, user32.exe and user32.drv, in that order. A failed search is kept as well,
// so it is not repeated.
std::string LocateLibrary(Context& ctx, const std::string& library) {
  // The search path does not change during an analysis; a library is looked for once.
  auto& known = ctx.analysisCache.libraryPaths;
  if (auto it = known.find(library); it != known.end()) return it->second;
  std::string found;
  if (HasExtension(library, ctx.run.codePage)) {
    found = FindOnSearchPath(ctx, library);
  } else {
    for (const char* ext : {".dll", ".exe", ".drv"}) {
      found = FindOnSearchPath(ctx, library + ext);
      if (!found.empty()) break;
    }
  }
  std::string path = ctx.run.codePage.Upper(found.empty() ? library : found);
  known.emplace(library, path);
  return path;
}

int LibraryFileIndex(Context& ctx, const std::string& name) {
  // The comparison is exact and relies on the upper-case names LocateLibrary returns; without
  // them, two spellings could enter one library twice.
  for (int i = ctx.files.Count(); i >= 1; --i)
    if (ctx.files[i].Name == name) return i;
  int index = AddFile(ctx, name);
  if (index > 0) ctx.files[index].IsLibrary = true;  // 0: the table is full (reported)
  return index;
}

}  // namespace

// Lines that start with another word, and Type and Declare lines, are passed over. "Global Const A
// = 1" gives a keyword made of both words and the list "A = 1"; in "Dim x As Integer" the x is
// read as the second word and has to be put back in front of the list.
void ParseModuleDeclaration(Context& ctx, int fileIndex, std::string_view line) {
  line = StripComment(line);
  std::string w1 = LowerWord(FirstWord(line));
  std::string_view w2 = FirstWord(line);
  std::string_view scopeWord = TrimBlanks(w1);
  // The first word after the scope word is put back when it is already a declared name;
  // it keeps its separator, so one more blank stands after it.
  auto putBack = [&] { return std::string(w2) + " " + std::string(line); };

  std::string keyword = w1;
  std::string list;
  bool constants = false;
  if (scopeWord == "global" || scopeWord == "public" || scopeWord == "private") {
    if (IsWord(w2, "const")) {
      constants = true;
      keyword = w1 + LowerWord(w2);
      list = line;
    } else if (IsWord(w2, "type") || IsWord(w2, "declare")) {
      return;
    } else {
      list = putBack();
    }
  } else if (scopeWord == "dim") {
    list = IsWord(w2, "shared") ? std::string(line) : putBack();
  } else if (scopeWord == "const") {
    constants = true;
    list = putBack();
  } else {
    return;
  }
  if (constants)
    DeclareConstantList(ctx, DeclScope::Module(fileIndex), keyword, list);
  else
    DeclareVariableList(ctx, DeclScope::Module(fileIndex), keyword, list);
}

void ParseLocalDeclaration(Context& ctx, std::string_view line, int procIndex) {
  line = StripComment(line);
  const ByteClasses& classes = ByteClassesOf(ctx.run.codePage);
  std::string keyword = NextToken(line, classes);
  std::string kw = LowerWord(keyword);
  if (kw == "redim") {
    // Looks ahead on a copy: in "ReDim a(5)" the token read is the array name, which must stay in
    // line.
    std::string_view peek = line;
    if (LowerWord(NextToken(peek, classes)) == "preserve") line = peek;
    // Passes false because a ReDim of a module-level array must not enter a local that hides it.
    DeclareVariableList(ctx, DeclScope::Local(ctx, procIndex, false), keyword, line);
  } else if (kw == "static" || kw == "dim") {
    DeclareVariableList(ctx, DeclScope::Local(ctx, procIndex, true), keyword, line);
  } else if (kw == "const") {
    DeclareConstantList(ctx, DeclScope::Local(ctx, procIndex, true), keyword, line);
  }
}

void DeclareVariableList(Context& ctx, const DeclScope& scope, std::string_view keyword,
                         std::string_view list) {
  std::string_view rest = list;
  do {
    std::string_view item = SplitAt(rest, ",");
    if (!TrimBlanks(rest).empty() && item.find('(') != npos && item.find(')') == npos) {
      // The comma stood inside the bounds: rejoin the item with the rest (they are
      // adjacent in the same text) and cut at the next comma instead.
      std::string_view joined(item.data(), item.size() + 1 + rest.size());
      size_t next = joined.find(',', item.size() + 1);
      if (next != npos) {
        item = joined.substr(0, next);
        rest = joined.substr(next + 1);
      } else {
        item = joined;
        rest = {};
      }
    }
    DeclareVariable(ctx, scope, keyword, item, 0);
  } while (!TrimBlanks(rest).empty());
}

void DeclareVariable(Context& ctx, const DeclScope& scope, std::string_view keyword,
                     std::string_view item, int paramKind) {
  item = TrimBlanks(item);
  size_t paren = item.find('(');
  std::string_view before = paren == npos ? item : item.substr(0, paren);
  // FirstWord takes the word off its argument, so it works on a copy and item keeps the
  // parentheses for TakeParenGroup.
  std::string_view afterWord = item;
  std::string_view word = FirstWord(afterWord);

  const ByteClasses& classes = ByteClassesOf(ctx.run.codePage);
  std::string_view name;
  std::string_view bounds;
  // In "a(1 To 5) As Integer" the text before the parenthesis is shorter than the first word; in
  // "x As Integer" there is no parenthesis, so before is the whole item and the else branch runs.
  // Both branches leave item at the text where As is looked for.
  if (before.size() < word.size()) {  // the first word holds a parenthesis: an array
    name = NextIdentifier(before, classes);
    bounds = TakeParenGroup(item);
  } else {
    name = NextIdentifier(word, classes);
    item = afterWord;
  }

  item = TrimBlanks(item);
  std::string type;
  std::string_view afterAs = item;
  if (IsWord(FirstWord(afterAs), "as")) {
    type = NextToken(afterAs, classes);
    // "As New Form1" gives the type Form1; without As the type stays empty.
    if (LowerWord(type) == "new") type = NextToken(afterAs, classes);
  }
  AddIdentifier(ctx, scope, keyword, name, bounds, type, paramKind);
}

// A comma inside a string literal must not split the list. In A = "x,y", B = 2 the quote at index
// 4 comes before the comma at 6, so the scan finds the closing quote at 8 and the rest becomes B =
// 2.
void DeclareConstantList(Context& ctx, const DeclScope& scope, std::string_view keyword,
                         std::string_view list) {
  std::string_view rest = list;
  do {
    size_t comma = rest.find(',');
    size_t quote = rest.find('"');
    std::string_view item;
    if (comma == npos) {
      item = rest;
      rest = {};
    } else if (quote == npos || comma < quote) {
      item = SplitAt(rest, ",");
    } else {
      // A literal opens before the first comma: the item ends with the literal.
      size_t close = npos;
      for (size_t i = quote + 1; i < rest.size(); ++i) {
        if (rest[i] != '"') continue;
        // A doubled quote is a quote character within the literal, so both are skipped.
        if (i + 1 < rest.size() && rest[i + 1] == '"') {
          ++i;
          continue;
        }
        close = i;
        break;
      }
      if (close == npos) {
        item = rest;
        rest = {};
      } else {
        item = rest.substr(0, close + 1);
        // The closing quote and the byte after it (normally the comma) are dropped.
        rest = close + 2 <= rest.size() ? TrimBlanks(rest.substr(close + 2)) : std::string_view();
      }
    }
    DeclareConstant(ctx, scope, keyword, item);
  } while (!TrimBlanks(rest).empty());
}

void DeclareConstant(Context& ctx, const DeclScope& scope, std::string_view keyword,
                     std::string_view item) {
  item = TrimBlanks(item);
  std::string_view word = FirstWord(item);
  std::string_view name = NextIdentifier(word, ByteClassesOf(ctx.run.codePage));
  // Called only to move item past the equals sign.
  SplitAt(item, "=");
  std::string_view value = TrimBlanks(item);
  // The value travels in the place of the bounds, and the type is empty.
  AddIdentifier(ctx, scope, keyword, name, value, {}, 0);
}

std::optional<DeferredDeclare> ReadDeclareStatement(std::string_view line, bool isForm,
                                                    const CodePage& codePage) {
  // Kept before the scope word is taken off, so the stored statement is the whole line.
  const std::string_view statement = line;
  DeferredDeclare declare;
  declare.isPublic = !isForm;  // a Declare in a form is private unless it says otherwise
  // Taking off the scope word puts the other words at fixed places: kind 2, name 3, library 5,
  // Alias 6 and the alias itself 7.
  if (!IsWord(NthWord(line, 1), "declare")) {
    std::string_view scopeWord = FirstWord(line);
    if (IsWord(scopeWord, "public") || IsWord(scopeWord, "global"))
      declare.isPublic = true;
    else if (IsWord(scopeWord, "private"))
      declare.isPublic = false;
  }
  bool hasAlias = IsWord(NthWord(line, 6), "alias");
  std::string_view kind = NthWord(line, 2);
  if (IsWord(kind, "function"))
    declare.isFunction = true;
  else if (IsWord(kind, "sub"))
    declare.isFunction = false;
  else
    return std::nullopt;

  std::string_view nameWord = TrimBlanks(NthWord(line, 3));
  declare.name = FixedText(NextIdentifier(nameWord, ByteClassesOf(codePage)), kNameLength, codePage);
  declare.library = TrimBlanks(NthWord(line, 5));
  if (declare.library.size() >= 2)
    declare.library = declare.library.substr(1, declare.library.size() - 2);  // the quotes
  if (hasAlias) {
    declare.alias = TrimBlanks(NthWord(line, 7));
    if (declare.alias.size() > 2) declare.alias = declare.alias.substr(1, declare.alias.size() - 2);
  }
  declare.statement = statement;
  return declare;
}

// Only an earlier public Declare of the same name stops the entry, whether the new one is public
// or private. The check comes first, so a rejected Declare adds no library to the file table.
bool EnterDeclare(Context& ctx, const DeferredDeclare& declare) {
  for (int i = 1; i <= ctx.declares.Count(); ++i) {
    const ProcRecord& other = ctx.declares[i].Proc;
    if (other.IsPublic && ctx.run.codePage.NamesEqual(RightTrim(other.Name), declare.name)) return false;
  }
  ProcRecord proc;
  proc.Name = declare.name;
  proc.FileIndex = LibraryFileIndex(ctx, LocateLibrary(ctx, declare.library));
  proc.IsPublic = declare.isPublic;
  proc.IsFunction = declare.isFunction;
  proc.IsDeclare = true;
  AddDeclare(ctx, declare.alias, FixedText(declare.statement, kDeclTextLength, ctx.run.codePage), proc);
  return true;
}

}  // namespace qm
