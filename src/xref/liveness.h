// Liveness: the entry points of a project, the procedures reached from them, and the
// event procedures of a control.
#pragma once

#include <vector>

#include "model/context.h"

namespace qm {

// Marks every procedure reachable from the startup procedure and from every event
// procedure of every form and class; in a Visual Basic 5/6 project also from the
// implementations of interfaces outside the project and, in a component (OleDll,
// OleExe, Control), from the public procedures of its exposed classes and user
// controls, and from the public properties of user controls that a form's Properties
// window reads and sets. Run once, after all files have been scanned.
void ComputeLiveness(Context& ctx);

// Visual Basic 5/6: whether code outside the project's own calls the procedure: a public
// procedure a component exposes, or a property of a user control the design environment
// reads and sets. Such a procedure is public whatever the project's code does with it.
bool IsCalledFromOutside(const Context& ctx, int procIndex);

// The entry procedure: Form_Load (or MDIForm_Load) of the first file when that file is
// a form, else the last Sub Main among the modules. 0 when there is none. A Visual
// Basic 5/6 project's Startup key decides when it has one: "Sub Main" (a public Main),
// a form's name (its Form_Load or MDIForm_Load) or "(None)".
int FindStartupProcedure(const Context& ctx);

// True for a procedure of a form or class whose name, before its last underscore, is
// Form, MDIForm, Class or the name of one of its file's controls; also UserControl,
// PropertyPage, UserDocument in those kinds of file and a designer's own name in a
// designer, and (any file) a variable of the file declared WithEvents, an underscore
// and the event.
bool IsEventProcedure(const Context& ctx, int procIndex);

// Marks procIndex and everything it calls, depth-first, letting window events run after
// each procedure. Uses its own stack, so call chains of any depth are safe.
void MarkLive(Context& ctx, int procIndex);

// A procedure nothing live calls: not live and not a declarations section.
bool IsProcDead(const ProcRecord& proc);

// The event procedures of control controlIndex among the procedures of file fileIndex,
// in table order: those whose name, before its last underscore, is the control's name.
std::vector<int> ControlEventProcedures(const Context& ctx, int fileIndex, int controlIndex);

// The event procedure to show for a control: the first of ControlEventProcedures. When
// there is none, tells the user "<name> doesn't have any events" and returns 0.
int FindControlEvents(Context& ctx, int fileIndex, int controlIndex);

}  // namespace qm
