// OLTree: an outline window showing one call tree, with expanding and collapsing by
// button, mouse and key, and "&Report" of the items it shows.
#pragma once

#include <QIcon>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "reports/call_tree.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qm {

class ReportWriter;

// Pictures of the outline's items.
enum OutlinePicture : int { kPictureClosed = 0, kPictureOpen = 1, kPictureLeaf = 2 };

class OLTree final : public QWidget {
  Q_OBJECT
 public:
  explicit OLTree(ReportWriter& writer, QWidget* parent = nullptr);

  // Fills the outline (items and first expansions) and takes its caption.
  void SetOutline(const CallTreeOutline& outline);
  // Shows the root item (the project, at level 0) with another text; the report of
  // the tree keeps the outline's.
  void ShowRootAs(const QString& text);

  // Items are numbered from 0 in outline order.
  int ItemCount() const { return static_cast<int>(items_.size()); }
  const std::string& ItemText(int i) const { return items_[Slot(i)].text; }
  int ItemLevel(int i) const { return items_[Slot(i)].level; }
  bool IsExpanded(int i) const { return items_[Slot(i)].expanded; }
  int PictureType(int i) const { return items_[Slot(i)].picture; }
  bool HasSubItems(int i) const { return items_[Slot(i)].hasChildren; }
  // Shown when every item above it is expanded.
  bool IsItemVisible(int i) const;
  QTreeWidgetItem* WidgetItem(int i) const { return items_[Slot(i)].widget; }

  void SetExpanded(int i, bool expanded);
  void ToggleItem(int i);
  // "&Expand" and "&Collapse": items 1 to last.
  void ExpandAll();
  void CollapseAll();
  // "*": the item and every item below it up to its next sibling take the opposite of
  // its state; with item 0 selected, item 1 is taken.
  void ToggleBranch(int i);
  // "&Report": the shown items, indented, with "+" and "-" before branches.
  void ReportVisibleItems();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Esc with a button focused (after Expand, say) closes the window as in the outline.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Item {
    std::string text;
    int level = 0;
    int parent = -1;  // -1: a top item
    bool expanded = false;
    bool hasChildren = false;
    int picture = kPictureClosed;
    QTreeWidgetItem* widget = nullptr;
  };
  static size_t Slot(int i) { return static_cast<size_t>(i); }
  int IndexOf(const QTreeWidgetItem* widget) const;
  int CurrentIndex() const;
  void SetFlag(int i, bool expanded);
  void UpdatePicture(int i);
  bool OnPicture(const QPoint& viewportPos) const;

  ReportWriter& writer_;
  std::string caption_;
  std::vector<Item> items_;
  QTreeWidget* outline_;
  QPushButton* report_;
  QPushButton* expand_;
  QPushButton* collapse_;
  std::array<QIcon, 3> pictures_;  // by OutlinePicture
};

}  // namespace qm
