// Window managers cut a title that is wider than its title bar, so a small dialog sized
// to its controls loses the middle of its caption ("Generate co...ants module").
#pragma once

class QWidget;

namespace qm {

// Keeps the window at least as wide as its title (drawn bold, as title bars are) and
// the title bar's icon and buttons need, now and whenever the title changes.
void KeepTitleVisible(QWidget* window);
// That width for the window's current title.
int TitleWidth(const QWidget* window);

}  // namespace qm
