// The whole analysed model as one JSON document, for the command line's --json.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "model/context.h"
#include "xref/display_ref.h"

namespace qm {

// The project information, the statistics and one array per table (files, procedures,
// identifiers, locals, controls, declares, identRefs). Every element carries its table
// Index and the record's fields by their record names (a control's array index is
// ArrayIndex, and it gains the FileIndex of its form); texts are trimmed and converted
// from the project's code page to UTF-8, array fields hold only their used entries.
nlohmann::json ExportModelJson(const Context& ctx);

// The pieces, so that a caller can add fields to one kind of element.
nlohmann::json ProjectJson(const Context& ctx);
nlohmann::json FileJson(const CodePage& cp, const FileRecord& file);
// The fields that only a Visual Basic 5/6 project's document carries.
nlohmann::json Version5ProjectJson(const CodePage& cp, const ProjectInfo& project);
nlohmann::json Version5FileJson(const CodePage& cp, const FileRecord& file);
nlohmann::json ProcJson(const CodePage& cp, const ProcRecord& proc);
nlohmann::json IdentJson(const CodePage& cp, const IdentRecord& ident);
nlohmann::json ControlJson(const CodePage& cp, const ControlRecord& control);
nlohmann::json DeclareJson(const CodePage& cp, const DeclareRecord& declare);
nlohmann::json IdentRefJson(const CodePage& cp, const IdentRef& ref);
nlohmann::json DisplayRefJson(const CodePage& cp, const DisplayRef& ref);

// The display list of one procedure (as the hypertext view gets it, with the view's
// present highlight name and options) as JSON lines: first one object with File, Proc,
// LineCount and FirstLineToShow, then one object per display reference, each line
// ending in a line feed.
std::string DisplayReferencesJsonLines(Context& ctx, int fileIndex, int procIndex);

}  // namespace qm
