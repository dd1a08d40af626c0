#include "views/details/detail_list.h"

#include <QKeyEvent>
#include <QLabel>

#include "platform/qt/qt_text.h"
#include "widgets/tab_stop_delegate.h"
#include "widgets/vb_color.h"

namespace qm {

namespace {
constexpr unsigned int kDisabledListColor = 0x00E0E0E0;
}

DetailList::DetailList(const char* name, QWidget* parent) : QListWidget(parent) {
  setObjectName(name);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setItemDelegate(new TabStopDelegate({}, this));
}

void DetailList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit entered();
    return;
  }
  QListWidget::keyPressEvent(event);
}

void SetListEnabled(QListWidget* list, bool enabled) {
  list->setEnabled(enabled);
  QPalette pal = list->palette();
  if (enabled) {
    pal.setColor(QPalette::Base, list->style()->standardPalette().color(QPalette::Base));
  } else {
    list->clear();
    pal.setColor(QPalette::Base, FromVbColor(kDisabledListColor));
    pal.setColor(QPalette::Disabled, QPalette::Base, FromVbColor(kDisabledListColor));
  }
  list->setPalette(pal);
}

void AddListItem(QListWidget* list, const CodePage& codePage, const std::string& text, int data) {
  auto* item = new QListWidgetItem(AnsiToQString(codePage, text));
  item->setData(Qt::UserRole, data);
  list->addItem(item);
}

void AddListItems(QListWidget* list, const CodePage& codePage, const std::vector<ListRow>& items) {
  for (const ListRow& row : items) AddListItem(list, codePage, row.text, row.index);
}

int SelectedItemData(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty()) return 0;
  return selected.front()->data(Qt::UserRole).toInt();
}

void SetColumnTabStopsAt(QListWidget* list, const QList<int>& offsetsInPixels) {
  double unit = DialogUnitWidth(list->fontMetrics());
  QList<int> stops;
  for (int px : offsetsInPixels) stops << static_cast<int>((px + 1) / (unit * 4)) * 4;
  list->setItemDelegate(new TabStopDelegate(stops, list));
}

void SetColumnTabStops(QListWidget* list, const std::vector<QLabel*>& headings) {
  QWidget* top = list->window();
  int listLeft = list->mapTo(top, QPoint(0, 0)).x() + list->frameWidth();
  QList<int> offsets;
  for (QLabel* label : headings) offsets << label->mapTo(top, QPoint(0, 0)).x() - listLeft;
  SetColumnTabStopsAt(list, offsets);
}

QWidget* HeadingRow(const std::vector<QLabel*>& headings, const QList<int>& offsets) {
  auto* row = new QWidget;
  int height = 0, width = 0;
  for (size_t i = 0; i < headings.size(); ++i) {
    QLabel* label = headings[i];
    label->setParent(row);
    int x = i < static_cast<size_t>(offsets.size()) ? offsets[static_cast<qsizetype>(i)] : 0;
    label->move(x, 0);
    label->adjustSize();
    height = std::max(height, label->height());
    width = std::max(width, x + label->width());
  }
  row->setMinimumSize(width, height);
  return row;
}

QLabel* NamedLabel(const char* name, const QString& caption, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace qm
