/*
 * Picks out declaration lines by their leading words and records what they declare in the
 * context's identifier table or in the file's record. ParseVersion5ModuleLine fills the EnumBlock
 * when an Enum opens; ParseEnumLine then reads the block's name and privacy for each member until
 * End Enum clears open. Both work on views of the caller's line and strip its comment first.
 */
#include "parser/version5_declarations.h"

#include "parser/declarations.h"
#include "parser/lexical.h"
#include "symbols/fixed_text.h"
#include "symbols/identifier_tables.h"

namespace qm {

namespace {

// The first blank-separated word of rest, lower case, and rest after it.
std::string TakeWord(std::string_view& rest) {
  rest = TrimBlanks(rest);
  size_t blank = rest.find(' ');
  std::string word = LowerWord(rest.substr(0, blank));
  rest = blank == std::string_view::npos ? std::string_view() : TrimBlanks(rest.substr(blank + 1));
  return word;
}

// Takes text by value, so the caller's view stays whole: the WithEvents branch passes the same
// rest on to DeclareVariableList.
std::string_view FirstIdentifier(const Context& ctx, std::string_view text) {
  return NextIdentifier(text, ByteClassesOf(ctx.run.codePage));
}

}  // namespace

std::string_view WithoutContinuation(std::string_view line) {
  return ContinuesOnNextLine(line) ? RightTrim(line.substr(0, line.size() - 1)) : line;
}

bool ParseVersion5ModuleLine(Context& ctx, int fileIndex, std::string_view line, EnumBlock& block) {
  // The line must not be empty, since front() is read unchecked. The four letters cover public,
  // private, dim, enum, event and implements; WithEvents counts only after a scope word, so w is
  // not needed.
  const unsigned char first = AnsiFold(line.front());
  if (first != 'p' && first != 'd' && first != 'e' && first != 'i') return false;
  line = StripComment(line);
  std::string_view rest = line;
  std::string word = TakeWord(rest);
  std::string scope;
  if (word == "public" || word == "private" || word == "dim") {
    scope = word;
    word = TakeWord(rest);
  }
  FileRecord& file = ctx.files[fileIndex];
  // After Dim, enum or event is not taken as a keyword, and the line goes to the general parser.
  if (word == "enum" && scope != "dim") {
    block.open = true;
    block.isPrivate = scope == "private";
    block.name = std::string(FirstIdentifier(ctx, rest));
    return true;
  }
  if (word == "event" && scope != "dim") {
    // Its parameters are the event's, not locals of any procedure: they are kept as
    // written, for the declaration text, where an array keeps its bounds.
    std::string_view parameters = rest;
    std::string_view name = NextIdentifier(parameters, ByteClassesOf(ctx.run.codePage));
    int index = AddModuleIdentifier(ctx, fileIndex, "event", name, {}, {});
    ctx.idents[index].Kind = kEventIdent;
    ctx.idents[index].Bounds = FixedText(TrimBlanks(parameters), kDeclTextLength, ctx.run.codePage);
    return true;
  }
  if (word == "withevents" && !scope.empty()) {
    file.WithEventsNames.emplace_back(FirstIdentifier(ctx, rest));
    DeclareVariableList(ctx, DeclScope::Module(fileIndex), scope, rest);
    return true;
  }
  if (word == "implements" && scope.empty()) {
    file.ImplementsNames.emplace_back(FirstIdentifier(ctx, rest));
    return true;
  }
  return false;
}

void ParseEnumLine(Context& ctx, int fileIndex, std::string_view line, EnumBlock& block) {
  line = TrimBlanks(StripComment(line));
  if (line.empty() || line.front() == '#') return;
  std::string_view rest = line;
  std::string word = TakeWord(rest);
  if (word == "end" && TakeWord(rest) == "enum") {
    block.open = false;
    return;
  }
  if (word == "attribute") return;
  // The name is read from line, not from word: "Red=1" has no blank, so TakeWord would give
  // "red=1". Without an equals sign the value stays empty.
  std::string_view name = FirstIdentifier(ctx, line);
  if (name.empty()) return;
  std::string_view value;
  if (size_t equals = line.find('='); equals != std::string_view::npos) value = TrimBlanks(line.substr(equals + 1));
  int index = AddModuleIdentifier(ctx, fileIndex, block.isPrivate ? "private const" : "public const", name,
                                  value, block.name);
  ctx.idents[index].Kind = kEnumMemberIdent;
}

}  // namespace qm
