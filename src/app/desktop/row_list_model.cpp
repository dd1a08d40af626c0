/*
 * Holds the rows of a list and tells its views of changes in batches. New rows wait in queued_
 * until Commit moves them to the end of rows_ in one insertion. A text change is signalled at once
 * or, while changes are held, widens a span of rows that ReleaseChanges signals as a whole.
 */
#include "app/desktop/row_list_model.h"

#include <algorithm>
#include <iterator>

namespace qm {

int RowListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  const Row& row = rows_[static_cast<size_t>(index.row())];
  if (role == Qt::DisplayRole) return row.text;
  if (role == Qt::UserRole) return row.index;
  return {};
}

void RowListModel::Clear() {
  queued_.clear();
  // The held span names rows that are about to go. The hold itself stays on until ReleaseChanges.
  firstChanged_ = lastChanged_ = -1;
  if (rows_.empty()) return;
  beginResetModel();
  rows_.clear();
  endResetModel();
}

void RowListModel::Queue(const QString& text, int index) { queued_.push_back({text, index}); }

void RowListModel::Commit() {
  if (queued_.empty()) return;
  const int first = rowCount();
  // With 4 rows present and 3 queued, rows 4 to 6 are announced, the last one inclusive.
  beginInsertRows({}, first, first + static_cast<int>(queued_.size()) - 1);
  rows_.insert(rows_.end(), std::make_move_iterator(queued_.begin()),
               std::make_move_iterator(queued_.end()));
  // Moving the rows out leaves emptied ones behind, which the next Commit would insert again.
  queued_.clear();
  endInsertRows();
}

bool RowListModel::AppendText(int row, const QString& more) {
  if (row < 0 || row >= rowCount() || more.isEmpty()) return false;
  rows_[static_cast<size_t>(row)].text += more;
  Changed(row);
  return true;
}

bool RowListModel::RemoveEnding(int row, const QString& ending) {
  // Every text ends with an empty ending, so that case is refused here and not reported as a
  // change.
  if (row < 0 || row >= rowCount() || ending.isEmpty()) return false;
  QString& text = rows_[static_cast<size_t>(row)].text;
  if (!text.endsWith(ending)) return false;
  text.chop(ending.size());
  Changed(row);
  return true;
}

void RowListModel::Changed(int row) {
  if (!holding_) {
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
    return;
  }
  // One span is kept, not a set of rows: changes to rows 7 and 2 give 2 to 7, and the rows between
  // are signalled too.
  firstChanged_ = firstChanged_ < 0 ? row : std::min(firstChanged_, row);
  lastChanged_ = std::max(lastChanged_, row);
}

void RowListModel::ReleaseChanges() {
  holding_ = false;
  if (firstChanged_ < 0) return;
  const int first = firstChanged_, last = std::min(lastChanged_, rowCount() - 1);
  // Forgotten before the signal, so that a slot which holds and changes rows again starts a new
  // span.
  firstChanged_ = lastChanged_ = -1;
  if (first <= last) emit dataChanged(index(first), index(last), {Qt::DisplayRole});
}

int RowListModel::IndexAt(int row) const {
  return row >= 0 && row < rowCount() ? rows_[static_cast<size_t>(row)].index : 0;
}

int RowListModel::RowOf(int index) const {
  // Files are listed in table order, so file n is usually row n - 1.
  if (index >= 1 && index <= rowCount() && rows_[static_cast<size_t>(index) - 1].index == index)
    return index - 1;
  auto it = std::find_if(rows_.begin(), rows_.end(), [index](const Row& r) { return r.index == index; });
  return it == rows_.end() ? -1 : static_cast<int>(it - rows_.begin());
}

}  // namespace qm
