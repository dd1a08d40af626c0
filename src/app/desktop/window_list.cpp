/*
 * Tracks the secondary windows through QPointers, which turn null when a window is destroyed, so
 * the list never owns a window or holds a dangling pointer. DropDeleted sweeps out the null
 * entries before the operations that rely on live ones. Minimising stores visibility in noted_,
 * and restoring consumes it.
 */
#include "app/desktop/window_list.h"

#include <algorithm>

namespace qm {

void WindowList::DropDeleted() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const Entry& e) { return e.window.isNull(); }),
                 entries_.end());
}

void WindowList::Add(QWidget* window, bool keepOnReset) {
  if (!window) return;
  DropDeleted();
  for (const Entry& e : entries_)
    if (e.window == window) return;
  entries_.push_back({window, keepOnReset});
}

void WindowList::Remove(QWidget* window) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&](const Entry& e) { return e.window == window; }),
                 entries_.end());
}

QList<QWidget*> WindowList::Windows() const {
  QList<QWidget*> windows;
  for (const Entry& e : entries_)
    if (e.window) windows << e.window.data();
  return windows;
}

QWidget* WindowList::Find(const QString& name) const {
  for (QWidget* window : Windows())
    if (window->objectName() == name) return window;
  return nullptr;
}

void WindowList::MainMinimized() {
  DropDeleted();
  noted_.clear();
  for (const Entry& e : entries_) {
    bool visible = e.window->isVisible();
    // Hidden windows are noted too, so that restoring does not bring them up.
    noted_.push_back({e.window, visible});
    if (visible) e.window->hide();
  }
}

void WindowList::MainRestored() {
  // Noted per window, not per position: a window unloaded while the main window was
  // minimised must not hand its state to the next one.
  for (const Noted& n : noted_)
    if (n.window) n.window->setVisible(n.visible);
  noted_.clear();
}

void WindowList::Unload(bool keepTheKept) {
  DropDeleted();
  for (size_t i = entries_.size(); i-- > 0;) {
    // A copy, since the entry is erased before its window is closed; code run by the closing no
    // longer finds it listed.
    Entry entry = entries_[i];
    if (keepTheKept && entry.keepOnReset) continue;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    // Unloading a window can destroy others, such as its children, after the sweep above.
    if (!entry.window) continue;
    entry.window->close();
    entry.window->deleteLater();
  }
}

void WindowList::UnloadProjectWindows() { Unload(true); }
void WindowList::UnloadAll() { Unload(false); }

}  // namespace qm
