// The rows of the main window's Grid, read from the procedure table when the list
// shows them: filling the Grid with thousands of procedures costs next to nothing
// during an analysis. Each row's text is "modMain.bas\tTitle" (the file's name as spelt
// on disk) or "\tTitle" and its Qt::UserRole the procedure index.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <unordered_map>
#include <vector>

#include "analysis/procedure_grid.h"
#include "model/context.h"

namespace qm {

class ProcedureGridModel final : public QAbstractListModel {
  Q_OBJECT
 public:
  ProcedureGridModel(const Context& ctx, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  void Clear();  // the queued rows too
  // Queues the rows of a file (its procedures in table order) for the end of the list;
  // Commit adds every queued row in one insertion.
  void QueueFile(int fileIndex, std::vector<int> procIndices);
  void Commit();
  // The name a file's first row shows, known to the caller; asked of the disk otherwise.
  void NameFile(int fileIndex, const QString& name) { shownNames_[fileIndex] = name; }

  // The procedure of a row, 0 for none; the row of a procedure, -1 for none; the first
  // row of a file's procedures, -1 for none.
  int IndexAt(int row) const;
  int RowOf(int procIndex) const;
  int FirstRowOf(int fileIndex) const;

 private:
  const Context& ctx_;
  // A file's rows are put in order when first read, from a const view.
  mutable ProcedureGridRows rows_;
  int shownRows_ = 0;  // the rows committed; those after them are queued
  // The files' names as shown, by file index: asked of the disk once, not at each paint.
  mutable std::unordered_map<int, QString> shownNames_;
};

}  // namespace qm
