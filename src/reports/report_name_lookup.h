// Finding the procedure or file a command line names: "Module.Proc", a name alone when
// it is unique, a property procedure as "Name [Property Get]".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/context.h"

namespace qm {

struct NameLookup {
  enum class Status { Found, Ambiguous, Unknown };
  Status status = Status::Unknown;
  int index = 0;  // when Found
  // Ambiguous: every match; Unknown: the entries whose name contains the text's last
  // part, as hints (empty when none does). Each as it would be written to be unique.
  std::vector<std::string> choices;
};

// "Module.Title" for a procedure: the file's display name, a dot and ProcedureTitle.
std::string QualifiedProcedureName(const Context& ctx, int procIndex);

// Matches the title or the bare name, alone or after the module name, the file name or
// the file name without its extension (text comparison). A title match wins over bare
// names, so "Amount [Property Get]" picks one of a property's procedures.
NameLookup FindProcedureByCliName(const Context& ctx, std::string_view text);
// Matches the display name, the file name with or without extension, or the full path.
NameLookup FindFileByCliName(const Context& ctx, std::string_view text);

}  // namespace qm
