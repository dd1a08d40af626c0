// The resolved words of one procedure for the hypertext view, and the recorded uses of
// one identifier as lines of the selection dialog.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/context.h"
#include "xref/display_ref.h"

namespace qm {

// The display list of the text of proc in file: every word that resolves (and the
// highlight name, even where it resolves to nothing) with its line, tab-expanded
// column, kind, target, style and dead flag. A file that cannot be read is reported in
// a message box and gives an empty list.
DisplayList ListProcedureReferences(Context& ctx, int file, int proc, std::string_view highlight = {});

struct SelectionLine {
  std::string text;  // "Proc [FileDisplayName] (Assignment)" or "... (Reference)"
  int data = 0;      // the procedure index
};

// One line per recorded use of the identifier (isLocal: an entry of the local table),
// in the order phase 2 met them.
std::vector<SelectionLine> ListIdentReferences(const Context& ctx, int identIndex, bool isLocal);

}  // namespace qm
