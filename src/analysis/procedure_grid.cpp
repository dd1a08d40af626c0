#include "analysis/procedure_grid.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/ansi_text.h"
#include "symbols/procedure_title.h"

namespace qm {

namespace {

// Files of a few procedures, the most: the sort itself, fastest at that size.
constexpr size_t kLiteralSortLimit = 24;

void LiteralSelectionSort(const CodePage& codePage, std::vector<std::string>& names, std::vector<int>& indices) {
  const std::string sentinel(1, '\xFF');
  for (size_t p = 0; p + 1 < names.size(); ++p) {
    std::string_view minimum = sentinel;
    size_t at = p;
    for (size_t j = p; j < names.size(); ++j)
      if (codePage.NameLess(names[j], minimum)) {
        minimum = names[j];
        at = j;
      }
    std::swap(names[p], names[at]);
    std::swap(indices[p], indices[at]);
  }
}

}  // namespace

void SortByNameAsSelectionSort(const CodePage& codePage, std::vector<std::string>& names,
                               std::vector<int>& indices) {
  if (names.size() <= kLiteralSortLimit) {
    LiteralSelectionSort(codePage, names, indices);
    return;
  }
  // The positions where the names of each spelling stand now, a min-heap for each: every
  // step takes the smallest name's first position and moves the name it displaces, in
  // logarithmic time. A stable sort finds the spellings (names equal but for case are
  // one) in order, each with its positions ascending, which is already a heap.
  const size_t n = names.size();
  std::vector<size_t> byName(n);
  for (size_t i = 0; i < n; ++i) byName[i] = i;
  std::stable_sort(byName.begin(), byName.end(),
                   [&](size_t a, size_t b) { return codePage.NameLess(names[a], names[b]); });
  std::vector<size_t> groupOf(n);      // element -> its spelling, in name order
  std::vector<size_t> heapStart;       // spelling -> its heap's start in heaps
  std::vector<size_t> heapSize;        // spelling -> positions left in its heap
  std::vector<size_t> heaps(byName);   // the positions of each spelling, one after another
  for (size_t k = 0; k < n; ++k) {
    if (k == 0 || codePage.NameLess(names[byName[k - 1]], names[byName[k]])) {
      heapStart.push_back(k);
      heapSize.push_back(0);
    }
    groupOf[byName[k]] = heapStart.size() - 1;
    ++heapSize.back();
  }
  auto popSmallest = [&](size_t group) {
    auto first = heaps.begin() + static_cast<std::ptrdiff_t>(heapStart[group]);
    std::pop_heap(first, first + static_cast<std::ptrdiff_t>(heapSize[group]), std::greater<>());
    return heaps[heapStart[group] + --heapSize[group]];
  };
  auto push = [&](size_t group, size_t position) {
    auto first = heaps.begin() + static_cast<std::ptrdiff_t>(heapStart[group]);
    heaps[heapStart[group] + heapSize[group]++] = position;
    std::push_heap(first, first + static_cast<std::ptrdiff_t>(heapSize[group]), std::greater<>());
  };

  std::vector<size_t> standing(n);  // position -> element
  for (size_t i = 0; i < n; ++i) standing[i] = i;
  const std::string sentinel(1, '\xFF');
  size_t smallest = 0;  // spellings before it have no name left
  for (size_t p = 0; p + 1 < n; ++p) {
    while (heapSize[smallest] == 0) ++smallest;
    // No name left is below the sentinel: none is taken, and the rest stays put.
    if (!codePage.NameLess(names[byName[heapStart[smallest]]], sentinel)) break;
    const size_t taken = popSmallest(smallest);
    if (taken != p) {
      // The displaced name has another spelling, and p is the first of its positions.
      const size_t displaced = groupOf[standing[p]];
      popSmallest(displaced);
      push(displaced, taken);
      std::swap(standing[p], standing[taken]);
    }
  }
  std::vector<std::string> sortedNames(n);
  std::vector<int> sortedIndices(n);
  for (size_t i = 0; i < n; ++i) {
    sortedNames[i] = std::move(names[standing[i]]);
    sortedIndices[i] = indices[standing[i]];
  }
  names = std::move(sortedNames);
  indices = std::move(sortedIndices);
}

std::string FileNameWithExtension(const std::string& path, const CodePage& codePage) {
  size_t slash = codePage.FindLastCharacter(path, '\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<int> GridOrder(const Context& ctx, const std::vector<int>& procIndices) {
  std::vector<std::string> names;
  names.reserve(procIndices.size());
  for (int p : procIndices) names.emplace_back(RightTrim(ctx.procs[p].Name));
  std::vector<int> order = procIndices;
  SortByNameAsSelectionSort(ctx.run.codePage, names, order);
  return order;
}

std::string GridRowText(const Context& ctx, int fileIndex, int procIndex, bool firstOfFile) {
  std::string row =
      firstOfFile ? FileNameWithExtension(ctx.files[fileIndex].Name, ctx.run.codePage) : std::string();
  row += '\t';
  row += ProcedureTitle(ctx, procIndex);
  return row;
}

void AddFileGridRows(Context& ctx, int fileIndex, const std::vector<int>& procIndices) {
  if (procIndices.empty() || !ctx.svc.view) return;
  const std::vector<int> order = GridOrder(ctx, procIndices);
  for (size_t k = 0; k < order.size(); ++k)
    ctx.svc.view->AddGridRow(GridRowText(ctx, fileIndex, order[k], k == 0), order[k]);
}

void ProcedureGridRows::Clear() {
  files_.clear();
  rowCount_ = 0;
}

void ProcedureGridRows::AddFile(int fileIndex, std::vector<int> procIndices) {
  if (procIndices.empty()) return;
  const int rows = static_cast<int>(procIndices.size());
  files_.push_back({fileIndex, rowCount_, std::move(procIndices), rows == 1});
  rowCount_ += rows;
}

ProcedureGridRows::FileRows* ProcedureGridRows::FileOfRow(int row) {
  if (row < 0 || row >= rowCount_) return nullptr;
  auto after = std::upper_bound(files_.begin(), files_.end(), row,
                                [](int r, const FileRows& file) { return r < file.firstRow; });
  return &*(after - 1);
}

template <typename Files>
auto* ProcedureGridRows::FileRowsOf(Files& files, int fileIndex) {
  auto at = std::lower_bound(files.begin(), files.end(), fileIndex,
                             [](const FileRows& file, int f) { return file.fileIndex < f; });
  return at != files.end() && at->fileIndex == fileIndex ? &*at : nullptr;
}

const std::vector<int>& ProcedureGridRows::Ordered(const Context& ctx, FileRows& file) {
  if (file.sorted) return file.procs;
  // Rows read after the tables were emptied (a new project is read before the lists
  // are cleared) are shown unsorted rather than read from rows that are gone.
  const bool present = std::all_of(file.procs.begin(), file.procs.end(),
                                   [&](int p) { return p >= 1 && p <= ctx.ProcCount(); });
  if (!present) return file.procs;
  file.procs = GridOrder(ctx, file.procs);
  file.sorted = true;
  return file.procs;
}

int ProcedureGridRows::ProcedureAt(const Context& ctx, int row) {
  FileRows* file = FileOfRow(row);
  return file ? Ordered(ctx, *file)[static_cast<size_t>(row - file->firstRow)] : 0;
}

std::string ProcedureGridRows::TextAt(const Context& ctx, int row) {
  FileRows* file = FileOfRow(row);
  if (!file) return {};
  const int proc = Ordered(ctx, *file)[static_cast<size_t>(row - file->firstRow)];
  // A file gone from the table (rows read after it was emptied) gives no name.
  const bool named = row == file->firstRow && file->fileIndex <= ctx.FileCount();
  return GridRowText(ctx, file->fileIndex, proc, named);
}

int ProcedureGridRows::RowOf(const Context& ctx, int procIndex) {
  if (procIndex < 1 || procIndex > ctx.ProcCount()) return -1;
  FileRows* file = FileRowsOf(files_, ctx.procs[procIndex].FileIndex);
  if (!file) return -1;
  const std::vector<int>& order = Ordered(ctx, *file);
  auto at = std::find(order.begin(), order.end(), procIndex);
  return at == order.end() ? -1 : file->firstRow + static_cast<int>(at - order.begin());
}

int ProcedureGridRows::FirstRowOf(int fileIndex) const {
  const FileRows* file = FileRowsOf(files_, fileIndex);
  return file ? file->firstRow : -1;
}

std::vector<std::vector<int>> ProceduresByFile(const Context& ctx) {
  // Counted first: each file's list is allocated once, at its size.
  std::vector<int> counts(static_cast<size_t>(ctx.FileCount()) + 1);
  auto fileOf = [&](int p) {
    const int f = ctx.procs[p].FileIndex;
    return f >= 1 && f <= ctx.FileCount() ? static_cast<size_t>(f) : 0;
  };
  for (int p = 1; p <= ctx.ProcCount(); ++p) ++counts[fileOf(p)];
  std::vector<std::vector<int>> byFile(counts.size());
  for (size_t f = 1; f < counts.size(); ++f) byFile[f].reserve(static_cast<size_t>(counts[f]));
  for (int p = 1; p <= ctx.ProcCount(); ++p)
    if (const size_t f = fileOf(p); f != 0) byFile[f].push_back(p);
  return byFile;
}

}  // namespace qm
