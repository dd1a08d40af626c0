// The rows of the main window's lists as a user sees them: the text of a row, the
// table index it stands for (Qt::UserRole), the current row.
#pragma once

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QRect>
#include <QString>

namespace qm::test {

inline int RowCount(const QAbstractItemView* list) { return list->model()->rowCount(); }
inline QString RowText(const QAbstractItemView* list, int row) {
  return list->model()->index(row, 0).data().toString();
}
inline int RowData(const QAbstractItemView* list, int row) {
  return list->model()->index(row, 0).data(Qt::UserRole).toInt();
}
inline void SetCurrentRow(QAbstractItemView* list, int row) {
  list->setCurrentIndex(list->model()->index(row, 0));
}
inline QRect RowRect(const QAbstractItemView* list, int row) {
  return list->visualRect(list->model()->index(row, 0));
}
// The table index of the current row when it is selected, else 0.
inline int SelectedData(const QAbstractItemView* list) {
  QModelIndex current = list->currentIndex();
  return current.isValid() && list->selectionModel()->isSelected(current)
             ? current.data(Qt::UserRole).toInt()
             : 0;
}

}  // namespace qm::test
