// The texts by which reports and views describe a declaration and a procedure.
#pragma once

#include <string>

#include "model/context.h"

namespace qm {

// "Public Const MAX = 10", "Private Grid(1 To 9) As Integer", "Parameter ByVal n As
// Long", "Public Event Changed(ByVal Value As Long)"; the scope words follow the
// project's Visual Basic version.
std::string IdentDeclText(const Context& ctx, const IdentRecord& ident);
// "Public Function", "Private Sub", "Public Property Get"; empty for an invalid index.
std::string ProcKindText(const Context& ctx, int procIndex);

}  // namespace qm
