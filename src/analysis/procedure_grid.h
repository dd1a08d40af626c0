// The main window's Grid: the procedures of every file, sorted by name within the file.
#pragma once

#include <string>
#include <vector>

#include "model/context.h"

namespace qm {

// Sorts names ascending as the code page compares names, moving indices along, into exactly the
// order of a selection sort whose minimum search starts from a one-character sentinel
// of code 255 and takes a name only when it is strictly smaller: of equal names the
// one standing first at that step wins, and the name it displaces takes its place, so
// equal names do not keep their order. Names not below the sentinel are never taken.
// O(n log n).
void SortByNameAsSelectionSort(const CodePage& codePage, std::vector<std::string>& names,
                               std::vector<int>& indices);

// The name of a file with its extension: the text after the last backslash.
std::string FileNameWithExtension(const std::string& path, const CodePage& codePage);

// Adds the Grid rows of one file ("NAME.BAS\tFirst", then "\tNext" ...), each carrying
// its procedure index; procIndices are the file's procedures in table order. Nothing
// for a file without procedures.
void AddFileGridRows(Context& ctx, int fileIndex, const std::vector<int>& procIndices);

// The procedures of every file, in table order, by file index (element 0 unused).
std::vector<std::vector<int>> ProceduresByFile(const Context& ctx);

}  // namespace qm
