// The program's list of loaded windows other than the main window (positions 1 up),
// so that they follow the main window when it is minimised and restored, and are
// unloaded with a project or at exit.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace qm {

class WindowList {
 public:
  // Adds a window after the others; a window already listed keeps its place. A window
  // kept on reset (the list-option dialogs) survives UnloadProjectWindows. Unloading
  // closes a window and deletes it later, so only windows the program may delete are
  // added. A deleted window drops out of the list by itself.
  void Add(QWidget* window, bool keepOnReset = false);
  void Remove(QWidget* window);
  // The loaded windows, in the order they were added.
  QList<QWidget*> Windows() const;
  int Count() const { return static_cast<int>(Windows().size()); }
  // The window of a name (objectName), or nullptr.
  QWidget* Find(const QString& name) const;

  // The main window was minimised: every visible window is noted and hidden.
  void MainMinimized();
  // The main window is normal or maximised again: the windows noted at the minimising
  // get back their visibility (those loaded since are left alone); nothing happens
  // when nothing was noted.
  void MainRestored();

  // Unloads the windows that do not survive a new project, the last loaded first.
  void UnloadProjectWindows();
  // Unloads every window, the last loaded first.
  void UnloadAll();

 private:
  struct Entry {
    QPointer<QWidget> window;
    bool keepOnReset = false;
  };
  void DropDeleted();
  void Unload(bool keepTheKept);

  struct Noted {
    QPointer<QWidget> window;
    bool visible = false;
  };
  std::vector<Entry> entries_;
  std::vector<Noted> noted_;  // the windows as they were when the main window was minimised
};

}  // namespace qm
