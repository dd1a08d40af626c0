// Stand-in bodies until the project reader is built.
#include "project/open_project.h"

#include "symbols/identifier_tables.h"

namespace qm {

bool OpenProject(Context&, const std::string&) { return false; }
bool ReadProjectFile(Context&, const std::string&) { return false; }
void ResetProject(Context& ctx) {
  ctx.project = ProjectInfo{};
  ctx.files.Reset(0);
  ctx.controls.Reset(0);
  ResetSymbolTables(ctx);
  ctx.status = AnalysisStatus{};
}

}  // namespace qm
