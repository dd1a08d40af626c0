/*
 * Shows one call tree in a tree widget and writes its shown part to a report. SetOutline turns the
 * flat list of levelled items into items_, one record per item in outline order, and joins each
 * record and its widget item both ways: the record holds the pointer, the widget item holds the
 * index. The record's expanded flag is what toggling and reporting read, so expansions made by the
 * view come in through its signals and those made here are set directly, both ending in SetFlag.
 * SetOutline has to run before anything else has items to act on.
 */
#include "views/calltree/ol_tree.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "output/report_writer.h"
#include "platform/qt/qt_text.h"

namespace qm {

OLTree::OLTree(ReportWriter& writer, QWidget* parent)
    : QWidget(parent, Qt::Window),
      writer_(writer),
      outline_(new QTreeWidget(this)),
      report_(new QPushButton("&Report", this)),
      expand_(new QPushButton("&Expand", this)),
      collapse_(new QPushButton("&Collapse", this)) {
  setObjectName("OLTree");
  // The window deletes itself once closed, so a pointer to it must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  outline_->setObjectName("Outline");
  report_->setObjectName("bReport");
  expand_->setObjectName("Expand");
  collapse_->setObjectName("Collapse");

  outline_->setHeaderHidden(true);
  outline_->setColumnCount(1);
  outline_->setUniformRowHeights(true);
  outline_->setExpandsOnDoubleClick(false);  // double-click toggles through ToggleItem
  outline_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  outline_->header()->setStretchLastSection(false);
  pictures_[kPictureClosed] = style()->standardIcon(QStyle::SP_DirClosedIcon);
  pictures_[kPictureOpen] = style()->standardIcon(QStyle::SP_DirOpenIcon);
  pictures_[kPictureLeaf] = style()->standardIcon(QStyle::SP_FileIcon);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(report_);
  buttons->addStretch();
  buttons->addWidget(expand_);
  buttons->addWidget(collapse_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(outline_);
  layout->addLayout(buttons);
  resize(420, 480);

  // Keys arrive at the tree widget but mouse events at its viewport, so both need the filter.
  outline_->installEventFilter(this);
  outline_->viewport()->installEventFilter(this);
  // These two catch expansions the view makes by itself, such as by arrow key; without them the
  // flags, pictures and report would fall behind.
  connect(outline_, &QTreeWidget::itemExpanded, this,
          [this](QTreeWidgetItem* w) { SetFlag(IndexOf(w), true); });
  connect(outline_, &QTreeWidget::itemCollapsed, this,
          [this](QTreeWidgetItem* w) { SetFlag(IndexOf(w), false); });
  connect(outline_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* w) { ToggleItem(IndexOf(w)); });
  connect(report_, &QPushButton::clicked, this, &OLTree::ReportVisibleItems);
  connect(expand_, &QPushButton::clicked, this, &OLTree::ExpandAll);
  connect(collapse_, &QPushButton::clicked, this, &OLTree::CollapseAll);
}

void OLTree::SetOutline(const CallTreeOutline& outline) {
  caption_ = outline.caption;
  setWindowTitle(AnsiToQString(writer_.TextCodePage(), caption_));
  outline_->clear();
  items_.clear();
  items_.reserve(outline.items.size());

  // An item hangs under the nearest item above it with a smaller level. The widget
  // items are joined while detached from the view, which keeps large trees quick.
  QList<QTreeWidgetItem*> topItems;
  std::vector<int> path;  // indexes of the open ancestors, levels rising
  // With levels 0, 1, 2, 1 the fourth item finds items 0, 1 and 2 on the path, drops 2 and 1, and
  // becomes a child of item 0.
  for (const OutlineItem& source : outline.items) {
    Item item;
    item.text = source.text;
    item.level = source.level;
    // Items from level 2 down keep the leaf picture even when they have children; UpdatePicture
    // only swaps closed and open.
    item.picture = source.level >= 2 ? kPictureLeaf : kPictureClosed;
    item.widget = new QTreeWidgetItem(QStringList{AnsiToQString(writer_.TextCodePage(), source.text)});
    item.widget->setIcon(0, pictures_[static_cast<size_t>(item.picture)]);
    item.widget->setData(0, Qt::UserRole, static_cast<int>(items_.size()));
    while (!path.empty() && items_[Slot(path.back())].level >= item.level) path.pop_back();
    if (path.empty()) {
      topItems.append(item.widget);
    } else {
      item.parent = path.back();
      // This reference into items_ must not be used after the push_back below, which may move the
      // records.
      Item& parent = items_[Slot(item.parent)];
      parent.hasChildren = true;
      parent.widget->addChild(item.widget);
    }
    path.push_back(static_cast<int>(items_.size()));
    items_.push_back(std::move(item));
  }
  // The tree widget takes ownership here. Expanding and selecting come afterwards because a widget
  // item ignores setExpanded until it belongs to a tree.
  outline_->addTopLevelItems(topItems);
  // The root opens in every tree: a lone collapsed root looks like an empty tree.
  if (!items_.empty()) SetExpanded(0, true);
  for (int i : outline.expandedItems)
    if (i >= 0 && i < ItemCount()) SetExpanded(i, true);
  if (!items_.empty()) outline_->setCurrentItem(items_.front().widget);
}

// Walks up the parents; the item's own flag plays no part. The index is not checked, so it must be
// below ItemCount().
bool OLTree::IsItemVisible(int i) const {
  for (int p = items_[Slot(i)].parent; p >= 0; p = items_[Slot(p)].parent)
    if (!items_[Slot(p)].expanded) return false;
  return true;
}

// Accepts a stored index only when the record there points back to the same widget item. Anything
// else gives -1, which SetFlag and ToggleItem ignore.
int OLTree::IndexOf(const QTreeWidgetItem* widget) const {
  if (!widget) return -1;
  bool ok = false;
  int i = widget->data(0, Qt::UserRole).toInt(&ok);
  return ok && i >= 0 && i < ItemCount() && items_[Slot(i)].widget == widget ? i : -1;
}

int OLTree::CurrentIndex() const { return IndexOf(outline_->currentItem()); }

// Changes the record and picture but not the view, so the signal handlers can call it without
// starting another expansion.
void OLTree::SetFlag(int i, bool expanded) {
  if (i < 0 || i >= ItemCount()) return;
  items_[Slot(i)].expanded = expanded;
  UpdatePicture(i);
}

void OLTree::UpdatePicture(int i) {
  Item& item = items_[Slot(i)];
  int picture = item.picture;
  if (picture == kPictureClosed && item.expanded) picture = kPictureOpen;
  if (picture == kPictureOpen && !item.expanded) picture = kPictureClosed;
  if (picture == item.picture) return;
  item.picture = picture;
  item.widget->setIcon(0, pictures_[static_cast<size_t>(picture)]);
}

// Sets the flag itself instead of waiting for the view's signal; if the signal comes too, it sets
// the same value again.
void OLTree::SetExpanded(int i, bool expanded) {
  if (i < 0 || i >= ItemCount()) return;
  SetFlag(i, expanded);
  items_[Slot(i)].widget->setExpanded(expanded);
}

void OLTree::ToggleItem(int i) {
  if (i < 0 || i >= ItemCount()) return;
  SetExpanded(i, !items_[Slot(i)].expanded);
}

void OLTree::ExpandAll() {
  if (items_.empty()) return;
  // One pass of the view instead of one layout per item.
  outline_->expandAll();
  // Items without children get the flag as well. The report is not affected, as its markers also
  // ask for hasChildren.
  for (int i = 0; i < ItemCount(); ++i) SetFlag(i, true);
}

void OLTree::CollapseAll() {
  if (items_.empty()) return;
  // Read before collapseAll, whose signals can clear the root's flag. The root thus keeps its
  // state, and an open root still lists the level below it.
  bool rootExpanded = items_.front().expanded;
  outline_->collapseAll();
  for (int i = 1; i < ItemCount(); ++i) SetFlag(i, false);
  if (rootExpanded) SetExpanded(0, true);
}

// With levels 0, 1, 2, 2, 1 and i = 1, items 1 to 3 change and item 4 ends the loop, its level not
// being greater than 1. All take the new state of item i, whatever their own was. In an outline of
// one item, 0 becomes 1, which is out of range, and nothing happens.
void OLTree::ToggleBranch(int i) {
  if (i == 0) i = 1;
  if (i < 0 || i >= ItemCount()) return;
  bool expanded = !items_[Slot(i)].expanded;
  int level = items_[Slot(i)].level;
  setUpdatesEnabled(false);
  for (int j = i; j < ItemCount() && (j == i || items_[Slot(j)].level > level); ++j)
    SetExpanded(j, expanded);
  setUpdatesEnabled(true);
}

// Changes only the widget item, so it must follow SetOutline, which builds new ones.
void OLTree::ShowRootAs(const QString& text) {
  if (!items_.empty() && items_.front().level == 0) items_.front().widget->setText(0, text);
}

void OLTree::ReportVisibleItems() {
  writer_.BeginReport();
  writer_.ReportTitle(caption_);
  writer_.ReportLine("");
  // One pass is enough because a parent stands before its children, so its entry is already final
  // when they look it up.
  std::vector<bool> shown(items_.size());
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    shown[i] = item.parent < 0 ||
               (shown[Slot(item.parent)] && items_[Slot(item.parent)].expanded);
    if (!shown[i]) continue;
    char marker = ' ';
    // A collapsed branch "X" at level 2 becomes four spaces, "+", a space and "X". The root gets a
    // blank marker even with children.
    if (item.hasChildren && item.level > 0) marker = item.expanded ? '-' : '+';
    std::string line(static_cast<size_t>(2 * item.level), ' ');
    line += marker;
    line += ' ';
    line += item.text;
    writer_.ReportLine(line);
  }
  writer_.EndReport();
}

// Takes the icon's width plus 4 pixels from the item's left edge: with the edge at 20 and a 16
// pixel icon, x from 20 to 39 counts.
bool OLTree::OnPicture(const QPoint& viewportPos) const {
  QTreeWidgetItem* item = outline_->itemAt(viewportPos);
  if (!item) return false;
  QRect rect = outline_->visualItemRect(item);
  int iconWidth = outline_->iconSize().isValid() ? outline_->iconSize().width()
                                                 : style()->pixelMetric(QStyle::PM_SmallIconSize);
  return viewportPos.x() >= rect.left() && viewportPos.x() < rect.left() + iconWidth + 4;
}

void OLTree::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool OLTree::eventFilter(QObject* watched, QEvent* event) {
  if (watched == outline_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // The root does not toggle by Enter, but the key is still consumed.
        if (CurrentIndex() > 0) ToggleItem(CurrentIndex());
        return true;
      // Consumed so that QTreeView's own "*" handling, which expands everything below the item,
      // does not run as well.
      case Qt::Key_Asterisk:
        if (CurrentIndex() >= 0) ToggleBranch(CurrentIndex());
        return true;
      case Qt::Key_Escape:
        close();
        return true;
      default:
        break;
    }
  }
  if (watched == outline_->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    QPoint pos = mouse->position().toPoint();
    // A single press toggles and then goes on to the view, which selects the item. The double
    // click is consumed, otherwise itemDoubleClicked would toggle again.
    if (mouse->button() == Qt::LeftButton && OnPicture(pos)) {
      ToggleItem(IndexOf(outline_->itemAt(pos)));
      // The second click of a double click on the picture toggles once more, no further.
      return event->type() == QEvent::MouseButtonDblClick;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace qm
