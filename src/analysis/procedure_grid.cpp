#include "analysis/procedure_grid.h"

#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "platform/ansi_text.h"
#include "symbols/procedure_title.h"

namespace qm {

namespace {

// Files of a few procedures, the most: the sort itself, fastest at that size.
constexpr size_t kLiteralSortLimit = 24;

void LiteralSelectionSort(std::vector<std::string>& names, std::vector<int>& indices) {
  const std::string sentinel(1, '\xFF');
  for (size_t p = 0; p + 1 < names.size(); ++p) {
    std::string_view minimum = sentinel;
    size_t at = p;
    for (size_t j = p; j < names.size(); ++j)
      if (TextLess(names[j], minimum)) {
        minimum = names[j];
        at = j;
      }
    std::swap(names[p], names[at]);
    std::swap(indices[p], indices[at]);
  }
}

}  // namespace

void SortByNameAsSelectionSort(std::vector<std::string>& names, std::vector<int>& indices) {
  if (names.size() <= kLiteralSortLimit) {
    LiteralSelectionSort(names, indices);
    return;
  }
  // The positions where each name stands now, so that every step finds the smallest
  // name's first position, and moves the name it displaces, in logarithmic time.
  const std::vector<std::string> original = names;
  const std::vector<int> originalIndices = indices;
  const size_t n = names.size();
  std::vector<size_t> standing(n);  // position -> element of original
  std::map<std::string_view, std::set<size_t>, decltype(&TextLess)> positions(&TextLess);
  for (size_t i = 0; i < n; ++i) {
    standing[i] = i;
    positions[original[i]].insert(i);
  }
  const std::string sentinel(1, '\xFF');
  for (size_t p = 0; p + 1 < n; ++p) {
    auto smallest = positions.begin();
    // No name left is below the sentinel: none is taken, and the rest stays put.
    if (!TextLess(smallest->first, sentinel)) break;
    std::set<size_t>& at = smallest->second;
    const size_t taken = *at.begin();
    at.erase(at.begin());
    if (taken != p) {
      // The displaced name has another key: its own would have been found at p.
      std::set<size_t>& displaced = positions.find(original[standing[p]])->second;
      displaced.erase(p);
      displaced.insert(taken);
      std::swap(standing[p], standing[taken]);
    }
    if (at.empty()) positions.erase(smallest);
  }
  for (size_t i = 0; i < n; ++i) {
    names[i] = original[standing[i]];
    indices[i] = originalIndices[standing[i]];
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
  SortByNameAsSelectionSort(names, order);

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
