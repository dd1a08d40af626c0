/*
 * Builds the pieces detail windows have in common: menus, buttons, captioned lists and the wiring
 * for picking a row. Widgets are made without a parent and get one when the box they are added to
 * belongs to a window. Object names are set on the way so that parts can be found by name.
 */
#include "views/details/detail_window_parts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include "views/details/detail_list.h"

namespace qm {

QMenu* AddViewMenu(QMainWindow& window) {
  QMenu* view = window.menuBar()->addMenu("&View");
  view->setObjectName("mView");
  return view;
}

QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  return item;
}

QPushButton* AddButton(QBoxLayout* row, const char* name, const char* caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  row->addWidget(button);
  return button;
}

QPushButton* AddCloseAndUpdate(QBoxLayout* row, QWidget* window, const char* closeCaption) {
  row->addStretch(1);
  QObject::connect(AddButton(row, "Cancel", closeCaption), &QPushButton::clicked, window, &QWidget::close);
  // Returned hidden and unconnected; the caller shows it and gives it an action.
  QPushButton* update = AddButton(row, "UpdateIt", "Update");
  update->hide();
  return update;
}

DetailList* AddCaptionedList(QBoxLayout* box, const char* labelName, const char* caption,
                             const char* listName, const std::vector<QLabel*>& headings,
                             QList<int> offsets) {
  auto* label = NamedLabel(labelName, caption);
  auto* list = new DetailList(listName);
  label->setBuddy(list);
  box->addWidget(label);
  // HeadingRow comes first because SetColumns moves the labels and widens the row they sit in.
  if (!headings.empty()) {
    box->addWidget(HeadingRow(headings, offsets));
    list->SetColumns(headings, std::move(offsets));
  }
  box->addWidget(list, 1);
  return list;
}

// Enter and double click run the same action without saying which row. Both connections end when
// context is destroyed.
void OnPick(DetailList* list, QObject* context, const std::function<void()>& action) {
  QObject::connect(list, &DetailList::entered, context, action);
  QObject::connect(list, &QListWidget::itemDoubleClicked, context, action);
}

}  // namespace qm
