// Archive: the window that collects the project's files into a packing list and starts
// an archiver on it.
#pragma once

#include <QDialog>

#include "model/context.h"
#include "tools/archiver.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace qm {

class ArchiveWindow final : public QDialog {
  Q_OBJECT
 public:
  ArchiveWindow(Context& ctx, QWidget* parent = nullptr);

  // The list as the window shows it now: selection and command texts included.
  const PackingList& List();
  // What the last "Pack" did; empty before one.
  const PackResult& LastPack() const { return lastPack_; }

  void AddFiles();
  void SelectListFile();
  void ListFilesOnly();
  void PackWith(Archiver archiver);

 private:
  void ShowItems();
  void TakeWindowState();

  Context& ctx_;
  PackingList list_;
  PackResult lastPack_;
  QListWidget* fileList_;
  QLineEdit* arjCommand_;
  QLineEdit* zipCommand_;
  QLineEdit* listFile_;
  QPushButton* packArj_;
  QPushButton* packZip_;
  QPushButton* selectListFile_;
  QPushButton* listFilesOnly_;
  QPushButton* addFiles_;
  QPushButton* cancel_;
};

}  // namespace qm
