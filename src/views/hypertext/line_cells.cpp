#include "views/hypertext/line_cells.h"

#include <algorithm>

namespace qm {

LineCells::LineCells(const CodePage& codePage, std::string_view line)
    : bytes_(static_cast<int>(line.size())), count_(static_cast<int>(line.size())) {
  if (!codePage.IsDoubleByte()) return;
  for (size_t i = 0; i < line.size();) {
    cellStarts_.push_back(static_cast<int>(i));
    // A lead byte at the very end has no trail byte: it is a character of its own.
    i += codePage.IsLeadByte(static_cast<unsigned char>(line[i])) && i + 1 < line.size() ? 2 : 1;
  }
  count_ = static_cast<int>(cellStarts_.size());
}

int LineCells::CellOfByte(int byte) const {
  if (cellStarts_.empty() || byte < 0) return byte;
  if (byte >= bytes_) return count_ + (byte - bytes_);
  return static_cast<int>(std::upper_bound(cellStarts_.begin(), cellStarts_.end(), byte) - cellStarts_.begin()) - 1;
}

int LineCells::ByteOfCell(int cell) const {
  if (cellStarts_.empty() || cell < 0) return cell;
  if (cell >= count_) return bytes_ + (cell - count_);
  return cellStarts_[static_cast<size_t>(cell)];
}

}  // namespace qm
