// The lists of the detail windows and their shared operations: items that carry a
// record index, the enabled look, the selected item's data and column tab stops taken
// from the heading labels above a list.
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "reports/detail_lists.h"

class QLabel;

namespace qm {

// A list whose Enter key is consumed and reported as entered(), and whose columns
// follow the heading labels above it.
class DetailList final : public QListWidget {
  Q_OBJECT
 public:
  explicit DetailList(const char* name, QWidget* parent = nullptr);

  // The heading labels of the columns and their pixel offsets (the first column at 0,
  // the labels placed there by HeadingRow); the tab stops are set at the others.
  void SetColumns(std::vector<QLabel*> headings, QList<int> offsets);
  // Widens every column that its longest text would run past into the next one: the
  // columns after it and their headings move right. Columns never get narrower than
  // laid out. AddListItems calls it.
  void FitColumns();
  // The width the rows take with their columns as FitColumns laid them out.
  int RowWidth() const { return rowWidth_; }

 signals:
  void entered();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::vector<QLabel*> headings_;
  QList<int> offsets_;
  int rowWidth_ = 0;
};

// Disabled lists are emptied and turn light grey; enabled ones get the window colour.
void SetListEnabled(QListWidget* list, bool enabled);
// Items whose texts are in the code page.
void AddListItem(QListWidget* list, const CodePage& codePage, const std::string& text, int data);
void AddListItems(QListWidget* list, const CodePage& codePage, const std::vector<ListRow>& items);
// The data of the selected item; 0 when none is selected.
int SelectedItemData(const QListWidget* list);
// Tab stops at the left edges of the heading labels, measured from the list's left
// edge in the list's average character width (dialog units).
void SetColumnTabStops(QListWidget* list, const std::vector<QLabel*>& headings);
// The same from pixel offsets of the columns.
void SetColumnTabStopsAt(QListWidget* list, const QList<int>& offsetsInPixels);

// A row of heading labels placed at fixed pixel offsets above a list.
QWidget* HeadingRow(const std::vector<QLabel*>& headings, const QList<int>& offsets);
QLabel* NamedLabel(const char* name, const QString& caption, QWidget* parent = nullptr);
// A label for a value of the details windows (a name, a path, a declaration): plain
// text, cut with "…" where the window is narrower than the value.
QLabel* ValueLabel(const char* name);

}  // namespace qm
