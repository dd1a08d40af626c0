// The variables and constants report ("List variables and constants..."): the global
// declarations by name, or every file's module-level declarations.
#pragma once

#include "model/context.h"
#include "output/report_writer.h"

namespace qm {

// The choice of the "List Global Variables and Constants" dialog (option ListType);
// the dialog owns it across projects.
struct ListIdentsOptions {
  enum class Type { GlobalByName = 0, ByFile = 1 };
  Type listType = Type::GlobalByName;
};

void ReportVariableList(const Context& ctx, ReportWriter& w, const ListIdentsOptions& options);

}  // namespace qm
