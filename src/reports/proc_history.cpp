/*
 * Keeps the shown procedures newest first, with a selected row that Record and Back must keep in
 * step with the list.
 */
#include "reports/proc_history.h"

namespace qm {

void ProcHistory::Record(std::string text, int proc) {
  if (SteppingBack) return;
  if (!items_.empty() && items_.front().index == proc) return;
  items_.insert(items_.begin(), ListRow{std::move(text), proc});
  // The insertion pushed the selected entry one row down, so row 2 becomes 3.
  if (selected_ >= 0) ++selected_;
}

int ProcHistory::Back() {
  if (items_.empty()) return 0;
  if (selected_ < 0) selected_ = 0;
  if (selected_ + 1 >= static_cast<int>(items_.size())) return 0;
  ++selected_;
  return items_[static_cast<size_t>(selected_)].index;
}

void ProcHistory::Select(int row) {
  selected_ = row >= 0 && row < static_cast<int>(items_.size()) ? row : -1;
}

void ProcHistory::Clear() {
  items_.clear();
  selected_ = -1;
}

}  // namespace qm
