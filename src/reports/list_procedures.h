// The procedure list report ("List procedures..."): the procedures of every file,
// filtered by liveness, each with its comment block and call sections.
#pragma once

#include "model/context.h"
#include "output/report_writer.h"

namespace qm {

// The choices of the "List procedures" dialog; the dialog owns them across projects.
struct ListProceduresOptions {
  bool alive = true;         // "List &used procedures"
  bool dead = true;          // "List u&nused procedures"
  bool calledProcs = true;   // "C&alled procedures"
  bool callingProcs = true;  // "&Calling procedures"
  bool comments = true;      // "&Declarations and comments"
};

void ReportProcedureList(const Context& ctx, ReportWriter& w, const ListProceduresOptions& options);

}  // namespace qm
