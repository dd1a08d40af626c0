// Choosing the project of a group file in the list-selection dialog.
#include <QListWidget>
#include <QPushButton>

#include "app/desktop/main_window.h"
#include "views/details/detail_list.h"
#include "views/details/list_select.h"

namespace qm {

int MainWindow::ChooseGroupProject(const std::vector<std::string>& names) {
  if (names.empty()) return 0;
  ListSelect dialog(this);
  dialog.setWindowTitle("Select the project to open");
  dialog.OkButton()->setText("&Open");
  for (size_t i = 0; i < names.size(); ++i)
    AddListItem(dialog.List(), ctx_.run.codePage, names[i], static_cast<int>(i + 1));
  dialog.List()->setCurrentRow(0);  // the start-up project
  return dialog.Choose();
}

}  // namespace qm
