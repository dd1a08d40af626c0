// Declarations that only Visual Basic 5/6 knows: Enum blocks and their members, Event
// lines, WithEvents variables and Implements lines of a declarations section.
#pragma once

#include <string>
#include <string_view>

#include "model/context.h"
#include "parser/lexical.h"
#include "platform/ansi_text.h"

namespace qm {

// The Enum block a file's scan is inside, if any.
struct EnumBlock {
  bool open = false;
  bool isPrivate = false;
  std::string name;
};

// A declarations-section line of a version-5 file. True when it was an Enum opening,
// an Event, a WithEvents declaration or an Implements line, and has been acted on;
// false when it is left to the declaration parser of all versions.
bool ParseVersion5ModuleLine(Context& ctx, int fileIndex, std::string_view line, EnumBlock& block);

// A line between Enum and End Enum: a member "Name [= value]" becomes a module-level
// constant typed by the enum, End Enum closes the block; anything else is passed over.
void ParseEnumLine(Context& ctx, int fileIndex, std::string_view line, EnumBlock& block);

// Whether a trimmed physical line goes on in the next one (it ends in a blank and an
// underscore), and the line without that ending. Asked of every line: inline.
inline bool ContinuesOnNextLine(std::string_view line) {
  return line.size() >= 2 && line.back() == '_' && (line[line.size() - 2] == ' ' || line[line.size() - 2] == '\t');
}
std::string_view WithoutContinuation(std::string_view line);
// Whether the underscore that continues a trimmed physical line stands in its comment
// (an apostrophe or Rem one): Visual Basic 5/6 then goes on with the comment, so the
// lines it is continued over are comment too, whatever they look like.
inline bool CommentContinuesOnNextLine(std::string_view line) {
  return ContinuesOnNextLine(line) && !ContinuesOnNextLine(TrimBlanks(StripComment(line)));
}

}  // namespace qm
