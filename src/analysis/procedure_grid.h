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

// A file's procedures (procIndices in table order) in the Grid's order: by name.
std::vector<int> GridOrder(const Context& ctx, const std::vector<int>& procIndices);

// The text of a Grid row: "NAME.BAS\tTitle" for the first procedure of a file, else
// "\tTitle".
std::string GridRowText(const Context& ctx, int fileIndex, int procIndex, bool firstOfFile);

// Adds the Grid rows of one file ("NAME.BAS\tFirst", then "\tNext" ...), each carrying
// its procedure index; procIndices are the file's procedures in table order. Nothing
// for a file without procedures.
void AddFileGridRows(Context& ctx, int fileIndex, const std::vector<int>& procIndices);

// The Grid's rows, the files one after another, each made only when it is read: a
// file's procedures are put in order when one of its rows is first read, and a row's
// text is made each time. Filling the Grid costs a copy of each file's procedure list.
// Rows are 0-based. The names and files read must stay as they were when the files
// were added (they do from the end of phase 1 until the next project is read).
class ProcedureGridRows {
 public:
  void Clear();
  // Adds the rows of a file after those of the files before it (ascending file
  // indices): its procedures in table order. Nothing for none.
  void AddFile(int fileIndex, std::vector<int> procIndices);

  int RowCount() const { return rowCount_; }
  // The procedure of a row; 0 outside the rows.
  int ProcedureAt(const Context& ctx, int row);
  // The text of a row (as GridRowText); empty outside the rows.
  std::string TextAt(const Context& ctx, int row);
  // The row of a procedure, -1 when it has none.
  int RowOf(const Context& ctx, int procIndex);
  // The first row of a file's procedures, -1 when it has none.
  int FirstRowOf(int fileIndex) const;

 private:
  struct FileRows {
    int fileIndex = 0;
    int firstRow = 0;
    std::vector<int> procs;  // table order until sorted
    bool sorted = false;
  };
  // The file holding a row, nullptr outside the rows.
  FileRows* FileOfRow(int row);
  // The rows of a file, nullptr when it has none.
  template <typename Files>
  static auto* FileRowsOf(Files& files, int fileIndex);
  const std::vector<int>& Ordered(const Context& ctx, FileRows& file);

  std::vector<FileRows> files_;  // by file index, ascending
  int rowCount_ = 0;
};

// The procedures of every file, in table order, by file index (element 0 unused).
std::vector<std::vector<int>> ProceduresByFile(const Context& ctx);

}  // namespace qm
