/*
 * Provides the detail windows' lists, whose rows are tab-separated texts carrying a record index,
 * and the headings above them. HeadingRow places the labels, SetColumns hands the same labels and
 * offsets to the list, and FitColumns then works out tab stops from the texts and moves the labels
 * along. AddListItems runs FitColumns again after filling a DetailList, so headings and columns
 * stay aligned.
 */
#include "views/details/detail_list.h"

#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_text.h"
#include "widgets/eliding_label.h"
#include "widgets/tab_stop_delegate.h"
#include "widgets/vb_color.h"

namespace qm {

namespace {
constexpr unsigned int kDisabledListColor = 0x00E0E0E0;
// Room between a column's longest text and the next column: two average characters.
constexpr int kColumnGapDialogUnits = 8;

// A column's pixel offset as a tab stop: the dialog units, in steps of four, that stay
// left of the heading.
int DesignedStop(int px, double unit) { return static_cast<int>((px + 1) / (unit * 4)) * 4; }
}  // namespace

DetailList::DetailList(const char* name, QWidget* parent) : QListWidget(parent) {
  setObjectName(name);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  // The view does not take ownership of a delegate, so the list is made its parent. It has no
  // stops until SetColumns.
  setItemDelegate(new TabStopDelegate({}, this));
}

void DetailList::SetColumns(std::vector<QLabel*> headings, QList<int> offsets) {
  headings_ = std::move(headings);
  offsets_ = std::move(offsets);
  FitColumns();
}

// Starts from offsets_ on each run, not from the last result, so columns move back once the long
// texts are gone. With fewer than two columns there is no stop to set and rowWidth_ stays as it
// was.
void DetailList::FitColumns() {
  if (offsets_.size() < 2) return;
  const QFontMetrics metrics = fontMetrics();
  const double unit = DialogUnitWidth(metrics);
  QList<int> widest(offsets_.size(), 0);  // of every column; the last one holds what is past the last stop
  for (int row = 0; row < count(); ++row) {
    // Text past the last stop is measured as one piece: with three columns, "a\tb\tc\td" counts
    // "c\td" for the third.
    const QStringList segments = item(row)->text().split('\t');
    for (qsizetype c = 0; c < segments.size() && c < widest.size(); ++c)
      widest[c] = std::max(widest[c], metrics.horizontalAdvance(c + 1 < widest.size() ? segments[c]
                                                                                     : segments.mid(c).join('\t')));
  }
  const int gap = static_cast<int>(std::lround(kColumnGapDialogUnits * unit));
  QList<int> stops;
  int left = 0;  // where the previous column starts
  for (qsizetype c = 1; c < offsets_.size(); ++c) {
    // With 1.5 pixels per unit, offset 100 gives stop 64, or 96 pixels. If the first column's
    // widest text is 110 pixels, 122 are needed with the gap of 12, so the stop becomes 82 and the
    // heading moves to 123. The next column is then measured from 123.
    int stop = DesignedStop(offsets_[c], unit);
    int heading = offsets_[c];
    const int needed = left + widest[c - 1] + gap;
    if (std::lround(stop * unit) < needed) {
      stop = static_cast<int>(std::ceil(needed / unit));
      heading = static_cast<int>(std::lround(stop * unit));
    }
    stops << stop;
    left = static_cast<int>(std::lround(stop * unit));
    // There may be fewer headings than offsets. The row's minimum width only grows, so a label
    // moved right is not cut off.
    if (c < static_cast<qsizetype>(headings_.size())) {
      QLabel* label = headings_[static_cast<size_t>(c)];
      label->move(heading, label->y());
      if (QWidget* row = label->parentWidget())
        row->setMinimumWidth(std::max(row->minimumWidth(), heading + label->width()));
    }
  }
  rowWidth_ = left + widest.last() + 2 * kRowTextMargin;
  if (auto* delegate = qobject_cast<TabStopDelegate*>(itemDelegate())) delegate->SetStops(stops);
  else setItemDelegate(new TabStopDelegate(stops, this));
  // Lays out and paints again so that rows already in the list follow the new stops.
  doItemsLayout();
  viewport()->update();
}

void DetailList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    // Sent even with no row selected, so handlers must expect SelectedItemData to return 0. This
    // signal hides QAbstractItemView's entered(const QModelIndex&), which is about the mouse.
    emit entered();
    return;
  }
  QListWidget::keyPressEvent(event);
}

void SetListEnabled(QListWidget* list, bool enabled) {
  list->setEnabled(enabled);
  QPalette pal = list->palette();
  if (enabled) {
    // Taken from the style, because the list's own palette may still hold the grey of an earlier
    // disabling.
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

// Fits the columns once after the last row, since FitColumns measures every row. Rows added singly
// with AddListItem do not trigger it.
void AddListItems(QListWidget* list, const CodePage& codePage, const std::vector<ListRow>& items) {
  for (const ListRow& row : items) AddListItem(list, codePage, row.text, row.index);
  if (auto* detail = qobject_cast<DetailList*>(list)) detail->FitColumns();
}

// A row stored with index 0 cannot be told from no selection.
int SelectedItemData(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty()) return 0;
  return selected.front()->data(Qt::UserRole).toInt();
}

// Does not touch a DetailList's stored offsets, so the next FitColumns with two or more columns
// replaces these stops.
void SetColumnTabStopsAt(QListWidget* list, const QList<int>& offsetsInPixels) {
  double unit = DialogUnitWidth(list->fontMetrics());
  QList<int> stops;
  for (int px : offsetsInPixels) stops << DesignedStop(px, unit);
  list->setItemDelegate(new TabStopDelegate(stops, list));
}

void SetColumnTabStops(QListWidget* list, const std::vector<QLabel*>& headings) {
  QWidget* top = list->window();
  // List and labels must share a window and already be laid out, as real positions are read. A
  // list at 10 with a frame of 2 and a label at 112 give offset 100.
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
    // The row becomes the labels' owner. A label without an offset is placed at 0.
    label->setParent(row);
    int x = i < static_cast<size_t>(offsets.size()) ? offsets[static_cast<qsizetype>(i)] : 0;
    label->move(x, 0);
    label->adjustSize();
    height = std::max(height, label->height());
    width = std::max(width, x + label->width());
  }
  // The labels are in no layout, so without this minimum the row would claim no room for them.
  row->setMinimumSize(width, height);
  return row;
}

QLabel* NamedLabel(const char* name, const QString& caption, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  return label;
}

QLabel* ValueLabel(const char* name) {
  auto* label = new ElidingLabel;
  label->setObjectName(name);
  return label;
}

}  // namespace qm
