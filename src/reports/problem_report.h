// The problem report: binary files, missing Option Explicit, dead code, untyped
// variables, complex procedures, forms without icon, and a missing EXE icon or title.
#pragma once

#include <vector>

#include "model/context.h"
#include "output/report_writer.h"

namespace qm {

void ReportProblems(Context& ctx, ReportWriter& w);

// True when the project's icon form gave the main window an icon of its own.
bool ProjectIconTaken(Context& ctx);
// True when the project builds a program (not an ActiveX DLL or control) whose icon no
// icon form gives.
bool ProjectLacksExeIcon(Context& ctx);
// The file whose Declare statement a DLL procedure was copied from; 0 when none.
int DeclaringFileOf(const Context& ctx, int procIndex);
// DeclaringFileOf of every procedure at once, by procedure index (0 for all but DLL
// procedures), in time linear in the tables.
std::vector<int> DeclaringFiles(const Context& ctx);
// A form that can be minimised shows the default icon: it has none of its own.
bool FormLacksIcon(const Context& ctx, const FileRecord& form);
// A variable or parameter declared with no type, which makes it a Variant.
bool IsUntypedVariable(const IdentRecord& ident);

}  // namespace qm
