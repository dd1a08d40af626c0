// The file details window "FileData": one file's kind, name, version, size and lines,
// its procedures, identifiers and controls, and the files it needs and is needed by.
#pragma once

#include <QMainWindow>

#include "model/context.h"

class QAction;
class QLabel;

namespace qm {

class DetailList;
class DetailWindows;

class FileData final : public QMainWindow {
  Q_OBJECT
 public:
  FileData(DetailWindows& hub, QWidget* parent);

  // The file the next press of UpdateIt takes over.
  void SetPendingFile(int f) { pending_ = f; }
  // The file display from the copy the window keeps ("R&efresh").
  void Display();
  // "&Hypertext": the selected procedure, else the first; a beep for an empty list.
  void ShowHypertext();
  int CurrentFile() const { return cur_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  void TakeOver();
  void ShowIdentDeclaration();
  void ShowControlEvents();

  DetailWindows& hub_;
  Context& ctx_;
  int pending_ = 0;
  int cur_ = 0;
  FileRecord file_;

  QLabel* fileIcon_ = nullptr;
  QLabel* kindLabel_ = nullptr;
  QLabel* formName_ = nullptr;
  QLabel* filename_ = nullptr;
  QLabel* version_ = nullptr;
  QLabel* size_ = nullptr;
  QLabel* codeLines_ = nullptr;
  QLabel* ctrlImage_ = nullptr;
  DetailList* procList_ = nullptr;
  DetailList* identList_ = nullptr;
  DetailList* ctrlList_ = nullptr;
  DetailList* callsList_ = nullptr;
  DetailList* calledByList_ = nullptr;
  QAction* mViewHypertext_ = nullptr;
};

}  // namespace qm
