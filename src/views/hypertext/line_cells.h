// The cells of a line of the hypertext view: one per character as a person counts
// them, so that a two-byte character of a double-byte code page (932, 936, 949, 950)
// takes one column, as a letter does. The engine's columns count bytes.
#pragma once

#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace qm {

class LineCells {
 public:
  LineCells(const CodePage& codePage, std::string_view line);

  int Count() const { return count_; }
  // The cell of a 0-based byte offset (a trail byte belongs to its character's cell);
  // past the end, one cell per byte further.
  int CellOfByte(int byte) const;
  // The 0-based byte offset where a cell's character starts; past the end, one byte per
  // cell further.
  int ByteOfCell(int cell) const;

 private:
  std::vector<int> cellStarts_;  // byte offset of each cell; empty when bytes are cells
  int bytes_ = 0;
  int count_ = 0;
};

}  // namespace qm
