#include "app/desktop/procedure_grid_model.h"

#include <utility>

#include "platform/qt/qt_text.h"

namespace qm {

ProcedureGridModel::ProcedureGridModel(const Context& ctx, QObject* parent)
    : QAbstractListModel(parent), ctx_(ctx) {}

int ProcedureGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownRows_;
}

QVariant ProcedureGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= shownRows_) return {};
  if (role == Qt::DisplayRole) return AnsiToQString(ctx_.run.codePage, rows_.TextAt(ctx_, index.row()));
  if (role == Qt::UserRole) return rows_.ProcedureAt(ctx_, index.row());
  return {};
}

void ProcedureGridModel::Clear() {
  if (shownRows_ == 0) {
    rows_.Clear();
    return;
  }
  beginResetModel();
  rows_.Clear();
  shownRows_ = 0;
  endResetModel();
}

void ProcedureGridModel::QueueFile(int fileIndex, std::vector<int> procIndices) {
  rows_.AddFile(fileIndex, std::move(procIndices));
}

void ProcedureGridModel::Commit() {
  if (rows_.RowCount() == shownRows_) return;
  beginInsertRows({}, shownRows_, rows_.RowCount() - 1);
  shownRows_ = rows_.RowCount();
  endInsertRows();
}

int ProcedureGridModel::IndexAt(int row) const {
  return row >= 0 && row < shownRows_ ? rows_.ProcedureAt(ctx_, row) : 0;
}

int ProcedureGridModel::RowOf(int procIndex) const {
  const int row = rows_.RowOf(ctx_, procIndex);
  return row < shownRows_ ? row : -1;
}

int ProcedureGridModel::FirstRowOf(int fileIndex) const {
  const int row = rows_.FirstRowOf(fileIndex);
  return row < shownRows_ ? row : -1;
}

}  // namespace qm
