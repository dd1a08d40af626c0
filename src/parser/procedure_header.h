// Procedure headers: the declarations-section pseudo-procedure of a file, Sub, Function
// and Property header lines, and their parameters entered as locals.
#pragma once

#include <string_view>

#include "model/context.h"

namespace qm {

// Appends the file's declarations section ("(declarations)", or for a form
// "(declarations of form " + form name + ")") and returns its procedure index.
int AddDeclarationsSection(Context& ctx, int fileIndex);

// Acts on a normalised line that begins like a procedure header. True when the line
// began with a header prefix, even if no procedure came of it (a Property without
// Get, Let or Set); false when it is no header at all.
bool ParseHeaderLine(Context& ctx, std::string_view line, int fileIndex);

// Appends a procedure named by the nameWordNumber-th identifier of the header and
// declares its parameters; returns its index.
int AddProcedure(Context& ctx, std::string_view headerLine, int nameWordNumber, bool isPublic,
                 bool isFunction, int fileIndex);
// A line beginning with "public property ", "private property " or "property ".
void ParsePropertyHeader(Context& ctx, std::string_view headerLine, int fileIndex);
// Declares the parameters between the header's parentheses as locals of procIndex.
void ParseParameterList(Context& ctx, std::string_view headerLine, int procIndex);

}  // namespace qm
