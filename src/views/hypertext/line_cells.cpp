#include "views/hypertext/line_cells.h"

namespace qm {

// A two-byte character takes as many cells as it has bytes, so cells and bytes line up
// one to one; only the character each belongs to differs from a single-byte line.
LineCells::LineCells(const CodePage& codePage, std::string_view line) : count_(static_cast<int>(line.size())) {
  if (!codePage.IsDoubleByte()) return;
  charStart_.resize(line.size());
  for (size_t i = 0; i < line.size();) {
    charStart_[i] = static_cast<int>(i);
    // A lead byte at the very end has no trail byte: it is a character of its own.
    if (codePage.IsLeadByte(static_cast<unsigned char>(line[i])) && i + 1 < line.size()) {
      charStart_[i + 1] = static_cast<int>(i);
      i += 2;
    } else {
      ++i;
    }
  }
}

int LineCells::CellOfByte(int byte) const {
  if (charStart_.empty() || byte < 0 || byte >= count_) return byte;
  return charStart_[static_cast<size_t>(byte)];
}

int LineCells::ByteOfCell(int cell) const { return CellOfByte(cell); }

int LineCells::WidthAt(int byte) const {
  if (charStart_.empty() || byte < 0 || byte >= count_) return 1;
  const int start = charStart_[static_cast<size_t>(byte)];
  return start + 1 < count_ && charStart_[static_cast<size_t>(start) + 1] == start ? 2 : 1;
}

}  // namespace qm
