// The rows of the main window's file list and procedure grid: each a line of text with
// tab-separated columns and the table index it stands for (Qt::UserRole).
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <vector>

namespace qm {

class RowListModel final : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  void Clear();
  // Adds rows at the end: all of them in one insertion, however many.
  void Append(const QStringList& texts, const std::vector<int>& indexes);
  void AppendText(int row, const QString& more);

  // Table index of a row, 0 for none; the row of a table index (each is listed once),
  // -1 for none.
  int IndexAt(int row) const;
  int RowOf(int index) const;

 private:
  struct Row {
    QString text;
    int index = 0;
  };
  std::vector<Row> rows_;
};

}  // namespace qm
