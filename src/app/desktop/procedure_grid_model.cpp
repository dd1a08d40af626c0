/*
 * Serves the procedure list from the procedure table and builds a row's text when a view asks for
 * it. QueueFile puts rows into rows_, and Commit then raises shownRows_ to make them visible.
 * Between the two calls rows_ holds more than the views know of, so the lookups check against
 * shownRows_.
 */
#include "app/desktop/procedure_grid_model.h"

#include <utility>

#include "platform/qt/qt_text.h"
#include "reports/detail_window_texts.h"

namespace qm {

ProcedureGridModel::ProcedureGridModel(const Context& ctx, QObject* parent)
    : QAbstractListModel(parent), ctx_(ctx) {}

int ProcedureGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownRows_;
}

QVariant ProcedureGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= shownRows_) return {};
  if (role == Qt::DisplayRole) {
    QString text = AnsiToQString(ctx_.run.codePage, rows_.TextAt(ctx_, index.row()));
    const qsizetype tab = text.indexOf('\t');
    if (tab <= 0) return text;  // not the file's first row, or a file gone from the table
    const int proc = rows_.ProcedureAt(ctx_, index.row());
    if (proc < 1 || proc > ctx_.ProcCount()) return text;
    const int file = ctx_.procs[proc].FileIndex;
    auto named = shownNames_.find(file);
    if (named == shownNames_.end())
      named = shownNames_.emplace(file, AnsiToQString(ctx_.run.codePage, FileNameForPerson(ctx_, file))).first;
    // In "MODMAIN.BAS\tTitle" the tab is at 11, so mid keeps "\tTitle" and the name as shown goes
    // in front.
    return named->second + text.mid(tab);
  }
  if (role == Qt::UserRole) return rows_.ProcedureAt(ctx_, index.row());
  return {};
}

void ProcedureGridModel::Clear() {
  shownNames_.clear();
  // Views have not been told of queued rows, so dropping those alone needs no reset.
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
  // The last row is inclusive: with 5 shown and 8 in all, rows 5 to 7 are announced. The count may
  // change only between the begin and end calls.
  beginInsertRows({}, shownRows_, rows_.RowCount() - 1);
  shownRows_ = rows_.RowCount();
  endInsertRows();
}

int ProcedureGridModel::IndexAt(int row) const {
  return row >= 0 && row < shownRows_ ? rows_.ProcedureAt(ctx_, row) : 0;
}

int ProcedureGridModel::RowOf(int procIndex) const {
  // A procedure still queued counts as not listed.
  const int row = rows_.RowOf(ctx_, procIndex);
  return row < shownRows_ ? row : -1;
}

int ProcedureGridModel::FirstRowOf(int fileIndex) const {
  const int row = rows_.FirstRowOf(fileIndex);
  return row < shownRows_ ? row : -1;
}

}  // namespace qm
