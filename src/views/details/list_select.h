// The general selection dialog "Select": the caller fills List, may set the captions,
// runs it modally and acts on the selected item when the tag reads "OK".
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace qm {

class DetailList;

class ListSelect final : public QDialog {
  Q_OBJECT
 public:
  explicit ListSelect(QWidget* parent);

  QListWidget* List() const;
  QPushButton* OkButton() const { return ok_; }
  // "OK" when confirmed, empty otherwise.
  const QString& Tag() const { return tag_; }
  // Runs the dialog; the data of the confirmed item, 0 when cancelled or none.
  int Choose();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void Confirm();

  DetailList* list_ = nullptr;
  QPushButton* ok_ = nullptr;
  QString tag_;
};

}  // namespace qm
