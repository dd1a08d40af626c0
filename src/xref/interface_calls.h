// Implements: a call through an interface reaches every implementation of its member.
#pragma once

#include <string_view>
#include <vector>

#include "model/context.h"

namespace qm {

// After phase 2: every procedure Name_Member of a file that implements Name is entered in
// the callee list of Member (of the same property kind when there is one) in the file
// whose module name is Name, so an interface member nothing calls is dead with its
// implementations.
void EnterInterfaceCalls(Context& ctx);

// The procedures that implement an interface no file of the project declares (one of a
// type library): programs outside the project call them.
std::vector<int> OutsideInterfaceProcedures(const Context& ctx);

// Element p is true when the parameters of procedure p are set by an interface: p is a
// public member of a file of the project that another file implements, or implements a
// member itself. Such a parameter is there whether the procedure reads it or not.
std::vector<bool> InterfaceSignatureProcedures(const Context& ctx);

// Whether the trimmed procedure name is prefix, an underscore and at least one more
// character (compared as names are); member is then the part after the underscore.
bool NameHasPrefix(const CodePage& codePage, std::string_view procName, std::string_view prefix,
                   std::string_view& member);

}  // namespace qm
