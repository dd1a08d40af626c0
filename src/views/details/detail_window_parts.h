// The pieces the detail windows are built of: the View menu and its items, a row of
// named buttons that ends in Close and the hidden Update button, a captioned list under
// its column headings, and picking a list entry.
#pragma once

#include <QList>
#include <functional>
#include <vector>

class QAction;
class QBoxLayout;
class QLabel;
class QMainWindow;
class QMenu;
class QObject;
class QPushButton;
class QWidget;

namespace qm {

class DetailList;

// The window's menu "&View" (mView).
QMenu* AddViewMenu(QMainWindow& window);
QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption);
QPushButton* AddButton(QBoxLayout* row, const char* name, const char* caption);
// Space, then the Close button (Cancel), which closes window, and the hidden Update
// button (UpdateIt), which is returned.
QPushButton* AddCloseAndUpdate(QBoxLayout* row, QWidget* window, const char* closeCaption);
// A label with the list it is the buddy of under it; with headings, the heading row at
// the pixel offsets in between, and the list's tab stops at the offsets of the second
// column on. The list takes the room left.
DetailList* AddCaptionedList(QBoxLayout* box, const char* labelName, const char* caption,
                             const char* listName, const std::vector<QLabel*>& headings = {},
                             QList<int> offsets = {});
// action runs when an entry is double-clicked or Enter is pressed on it.
void OnPick(DetailList* list, QObject* context, const std::function<void()>& action);

}  // namespace qm
