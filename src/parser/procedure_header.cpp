#include "parser/procedure_header.h"

#include <string>

#include "parser/declarations.h"
#include "parser/lexical.h"
#include "platform/ansi_text.h"
#include "project/file_table.h"
#include "symbols/fixed_text.h"
#include "symbols/identifier_tables.h"

namespace qm {

namespace {

enum class Scope { kPublic, kPrivate, kDefault };

struct HeaderPrefix {
  std::string_view prefix;
  int nameWord;
  Scope scope;
  bool isFunction;
};

// Tested in this order; the trailing blank belongs to each prefix. "Private Static" is
// accepted as well as "Static Private": both orders are valid Basic.
constexpr HeaderPrefix kHeaderPrefixes[] = {
    {"public sub ", 3, Scope::kPublic, false},
    {"public static sub ", 4, Scope::kPublic, false},
    {"public function ", 3, Scope::kPublic, true},
    {"public static function ", 4, Scope::kPublic, true},
    {"private sub ", 3, Scope::kPrivate, false},
    {"static private sub ", 4, Scope::kPrivate, false},
    {"private static sub ", 4, Scope::kPrivate, false},
    {"sub ", 2, Scope::kDefault, false},
    {"static sub ", 3, Scope::kDefault, false},
    {"private function ", 3, Scope::kPrivate, true},
    {"static private function ", 4, Scope::kPrivate, true},
    {"private static function ", 4, Scope::kPrivate, true},
    {"function ", 2, Scope::kDefault, true},
    {"static function ", 3, Scope::kDefault, true},
};

// Without Public or Private a procedure is public, except in a form of a Visual Basic 3
// project, where procedures were private to the form.
bool DefaultIsPublic(const Context& ctx, int fileIndex) {
  return !(ctx.files[fileIndex].IsForm && ctx.project.VbVersion <= 3);
}

std::string NextBlankWord(std::string_view& rest) {
  return LowerWord(TrimBlanks(SplitAt(rest, " ")));
}

// Visual Basic 5/6 takes Public, Private, Friend and Static in any order before Sub,
// Function or Property: the words are read one by one instead of matched as prefixes.
bool ParseVersion5Header(Context& ctx, std::string_view line, int fileIndex) {
  std::string_view rest = line;
  Scope scope = Scope::kDefault;
  bool isFriend = false;
  bool isStatic = false;
  for (int word = 1;; ++word) {
    // Every word of a header prefix is followed by a blank.
    size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) return false;
    std::string lower = LowerWord(rest.substr(0, blank));
    rest = TrimBlanks(rest.substr(blank + 1));
    bool scopeWord = lower == "public" || lower == "private" || lower == "friend";
    if (scopeWord && scope == Scope::kDefault && !isFriend) {
      isFriend = lower == "friend";
      scope = lower == "private" ? Scope::kPrivate : Scope::kPublic;
      continue;
    }
    if (lower == "static" && !isStatic) {
      isStatic = true;
      continue;
    }
    bool isPublic = scope == Scope::kDefault ? DefaultIsPublic(ctx, fileIndex) : scope == Scope::kPublic;
    int index = 0;
    if (lower == "sub" || lower == "function") {
      index = AddProcedure(ctx, line, word + 1, isPublic, lower == "function", fileIndex);
    } else if (lower == "property") {
      std::string kindWord = NextBlankWord(rest);
      std::uint8_t kind = kindWord == "get"   ? kPropertyGet
                          : kindWord == "let" ? kPropertyLet
                          : kindWord == "set" ? kPropertySet
                                              : kNoProperty;
      if (kind == kNoProperty) return true;
      index = AddProcedure(ctx, line, word + 2, isPublic, false, fileIndex);
      ctx.procs[index].PropertyKind = kind;
    } else {
      return false;
    }
    ctx.procs[index].IsFriend = isFriend;
    return true;
  }
}

}  // namespace

int AddDeclarationsSection(Context& ctx, int fileIndex) {
  const FileRecord& file = ctx.files[fileIndex];
  ProcRecord section;
  if (file.IsForm) {
    // A user control, property page, ... is named by its own kind, as its details window does.
    std::string kind = AnsiLower(Version5KindName(file));
    if (kind.empty()) kind = "form";
    section.Name = "(declarations of " + kind + " " + std::string(TrimBlanks(file.FormName)) + ")";
  } else {
    section.Name = "(declarations)";
  }
  section.FileIndex = fileIndex;
  section.IsDeclarations = true;
  return AppendProcedure(ctx, section);
}

bool ParseHeaderLine(Context& ctx, std::string_view line, int fileIndex) {
  // Every header prefix begins with "p", "s" or "f": most lines are settled here.
  if (line.empty()) return false;
  const unsigned char first = AnsiFold(line.front());
  if (first != 'p' && first != 's' && first != 'f') return false;
  if (ctx.project.VbVersion >= 5) return ParseVersion5Header(ctx, line, fileIndex);
  if (StartsWithText(line, "public property ") || StartsWithText(line, "private property ") ||
      StartsWithText(line, "property ")) {
    ParsePropertyHeader(ctx, line, fileIndex);
    return true;
  }
  for (const HeaderPrefix& row : kHeaderPrefixes) {
    if (!StartsWithText(line, row.prefix)) continue;
    bool isPublic = row.scope == Scope::kDefault ? DefaultIsPublic(ctx, fileIndex)
                                                 : row.scope == Scope::kPublic;
    AddProcedure(ctx, line, row.nameWord, isPublic, row.isFunction, fileIndex);
    return true;
  }
  return false;
}

int AddProcedure(Context& ctx, std::string_view headerLine, int nameWordNumber, bool isPublic,
                 bool isFunction, int fileIndex) {
  ProcRecord proc;
  proc.Name = FixedText(NthIdentifier(headerLine, nameWordNumber, ByteClassesOf(ctx.run.codePage)), kNameLength, ctx.run.codePage);
  proc.IsPublic = isPublic;
  proc.IsFunction = isFunction;
  proc.FileIndex = fileIndex;
  int index = AppendProcedure(ctx, proc);
  ParseParameterList(ctx, headerLine, index);
  return index;
}

void ParsePropertyHeader(Context& ctx, std::string_view headerLine, int fileIndex) {
  std::string_view rest = headerLine;
  std::string word = NextBlankWord(rest);
  bool isPublic = true;
  int nameWord = 3;
  std::string propertyWord = word;
  if (word == "private" || word == "public") {
    isPublic = word == "public";
    propertyWord = NextBlankWord(rest);
    nameWord = 4;
  }
  if (propertyWord != "property") return;
  std::string kindWord = NextBlankWord(rest);
  std::uint8_t kind = kindWord == "get"   ? kPropertyGet
                      : kindWord == "let" ? kPropertyLet
                      : kindWord == "set" ? kPropertySet
                                          : kNoProperty;
  if (kind == kNoProperty) return;
  int index = AddProcedure(ctx, headerLine, nameWord, isPublic, false, fileIndex);
  ctx.procs[index].PropertyKind = kind;
}

void ParseParameterList(Context& ctx, std::string_view headerLine, int procIndex) {
  // A trailing comment is no part of the list: its commas would cut off "parameters".
  std::string_view rest = StripComment(headerLine);
  const ByteClasses& classes = ByteClassesOf(ctx.run.codePage);
  for (;;) {
    std::string token = NextToken(rest, classes);
    if (token.empty()) return;  // no parameter list
    if (token == "(") break;
  }
  const DeclScope scope = DeclScope::Local(ctx, procIndex, false);
  for (;;) {
    std::string token = NextToken(rest, classes);
    if (token.empty() || token == ")") return;
    int kind = kByRefParameter;
    for (;;) {
      std::string modifier = LowerWord(token);
      if (modifier == "byval")
        kind = kByValParameter;
      else if (modifier == "byref")
        kind = kByRefParameter;
      else if (modifier != "optional" && modifier != "paramarray")
        break;
      token = NextToken(rest, classes);
    }
    std::string_view text = SplitAt(rest, ",");  // the rest of this parameter
    DeclareVariable(ctx, scope, "Parameter", token + " " + std::string(text), kind);
  }
}

}  // namespace qm
