// The cells of a line of the hypertext view. A two-byte character of a double-byte code
// page (932, 936, 949, 950) is a full-width one and takes two cells, as terminals and
// the editors of those languages show it; a one-byte character takes one. The cells of
// a character are one place: the pointer over either of them is over that character.
#pragma once

#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace qm {

class LineCells {
 public:
  LineCells(const CodePage& codePage, std::string_view line);

  int Count() const { return count_; }
  // The first cell of the character at a 0-based byte offset (a trail byte belongs to
  // its character); past the end, one cell per byte further.
  int CellOfByte(int byte) const;
  // The 0-based byte offset where the character in a cell starts; past the end, one
  // byte per cell further.
  int ByteOfCell(int cell) const;
  // How many cells the character at a 0-based byte offset takes.
  int WidthAt(int byte) const;

 private:
  std::vector<int> charStart_;  // by byte (and so by cell): where its character starts
  int count_ = 0;
};

}  // namespace qm
