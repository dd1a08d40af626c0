// The Code Page dialog: which Windows ANSI code page projects are read in.
#pragma once

#include <QDialog>

class QListWidget;

namespace qm {

class CodePageDialog final : public QDialog {
  Q_OBJECT
 public:
  // The list of code pages with current selected.
  CodePageDialog(int current, QWidget* parent = nullptr);
  // The selected code page.
  int Chosen() const;
  QListWidget* List() const { return list_; }

 private:
  QListWidget* list_;
};

}  // namespace qm
