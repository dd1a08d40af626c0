// The rows of the main window's file list: each a line of text with
// tab-separated columns and the table index it stands for (Qt::UserRole).
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <vector>

namespace qm {

class RowListModel final : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  void Clear();  // the queued rows too
  // Queues a row for the end of the list; Commit adds every queued row in one
  // insertion, however many: a view told of thousands of rows one by one does work
  // for each of them.
  void Queue(const QString& text, int index);
  void Commit();
  // Both change a row's text; while changes are held (HoldChanges) the view is not
  // told, and ReleaseChanges tells it of every row changed at once: a list told of each
  // row lays itself out again and repaints whole for each of them. Both return whether
  // the text changed.
  bool AppendText(int row, const QString& more);
  // Takes ending off the row's text where the text ends with it.
  bool RemoveEnding(int row, const QString& ending);
  void HoldChanges() { holding_ = true; }
  bool HoldsChanges() const { return holding_; }
  void ReleaseChanges();

  // Table index of a row, 0 for none; the row of a table index (each is listed once),
  // -1 for none.
  int IndexAt(int row) const;
  int RowOf(int index) const;

 private:
  struct Row {
    QString text;
    int index = 0;
  };
  void Changed(int row);

  std::vector<Row> rows_;
  std::vector<Row> queued_;
  bool holding_ = false;
  int firstChanged_ = -1, lastChanged_ = -1;  // rows changed while held; -1 for none
};

}  // namespace qm
