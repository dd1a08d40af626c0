#include "analysis/procedure_grid.h"

#include <utility>

#include "platform/ansi_text.h"
#include "symbols/procedure_title.h"

namespace qm {

void SelectionSortByName(std::vector<std::string>& names, std::vector<int>& indices) {
  const std::string sentinel(1, '\xFF');
  const size_t n = names.size();
  for (size_t p = 0; p + 1 < n; ++p) {
    std::string_view minimum = sentinel;
    size_t at = p;
    for (size_t j = p; j < n; ++j) {
      if (TextCompare(names[j], minimum) < 0) {
        minimum = names[j];
        at = j;
      }
    }
    if (at != p) {
      std::swap(names[p], names[at]);
      std::swap(indices[p], indices[at]);
    }
  }
}

std::string FileNameWithExtension(const std::string& path) {
  size_t slash = path.find_last_of('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void AddFileGridRows(Context& ctx, int fileIndex, const std::vector<int>& procIndices) {
  if (procIndices.empty() || !ctx.svc.view) return;
  std::vector<std::string> names;
  names.reserve(procIndices.size());
  for (int p : procIndices) names.emplace_back(RightTrim(ctx.procs[p].Name));
  std::vector<int> order = procIndices;
  SelectionSortByName(names, order);

  std::string first = FileNameWithExtension(ctx.files[fileIndex].Name);
  for (size_t k = 0; k < order.size(); ++k) {
    std::string row = k == 0 ? first : std::string();
    row += '\t';
    row += ProcedureTitle(ctx, order[k]);
    ctx.svc.view->AddGridRow(row, order[k]);
  }
}

std::vector<std::vector<int>> ProceduresByFile(const Context& ctx) {
  std::vector<std::vector<int>> byFile(static_cast<size_t>(ctx.FileCount()) + 1);
  for (int p = 1; p <= ctx.ProcCount(); ++p) {
    int f = ctx.procs[p].FileIndex;
    if (f >= 1 && f <= ctx.FileCount()) byFile[static_cast<size_t>(f)].push_back(p);
  }
  return byFile;
}

}  // namespace qm
