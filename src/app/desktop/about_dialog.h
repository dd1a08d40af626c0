// The About window: the program's name and version, and OK.
#pragma once

#include <QDialog>

namespace qm {

class AboutDialog final : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace qm
