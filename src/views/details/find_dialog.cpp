/*
 * Lets the user search procedures by name and leaves the chosen index in the tag. Search fills the
 * list, ShowSelected stores the selected entry's index and accepts, and the hub reads the tag once
 * exec() has returned. The dialog object is kept between uses, so the tag is cleared on each
 * showing and on each cancel, and an earlier choice cannot be returned again.
 */
#include "views/details/find_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "output/output_types.h"
#include "platform/qt/qt_text.h"
#include "reports/proc_search.h"
#include "views/details/detail_list.h"
#include "views/details/detail_windows.h"
#include "widgets/tab_stop_delegate.h"
#include "widgets/title_width.h"
#include "widgets/vb_color.h"

namespace qm {

namespace {
constexpr unsigned int kDarkGreen = 0x00204020;
}  // namespace

FindDialog::FindDialog(DetailWindows& hub, QWidget* parent) : QDialog(parent), hub_(hub), ctx_(hub.ctx()) {
  setObjectName("Find");
  setWindowTitle("Find Procedure");
  KeepTitleVisible(this);
  setModal(true);
  setAutoFillBackground(true);

  auto* root = new QVBoxLayout(this);
  lSearch_ = NamedLabel("lSearch", "S&earch for:");
  text_ = new QLineEdit;
  text_->setObjectName("Text");
  lSearch_->setBuddy(text_);
  lWildcards_ = NamedLabel("lWildcards", "(wildcards allowed)");
  find_ = new QPushButton("&Find");
  find_->setObjectName("bFind");
  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(text_, 1);
  searchRow->addWidget(find_);
  root->addWidget(lSearch_);
  root->addLayout(searchRow);
  root->addWidget(lWildcards_);

  lFound_ = NamedLabel("lFound", "F&ound:");
  list_ = new QListWidget;
  list_->setObjectName("List");
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // setItemDelegate does not take ownership, so the list is also made the delegate's parent.
  list_->setItemDelegate(new TabStopDelegate({100}, list_));
  lFound_->setBuddy(list_);
  root->addWidget(lFound_);
  root->addWidget(list_, 1);

  auto* buttons = new QHBoxLayout;
  showIt_ = new QPushButton("&Show");
  showIt_->setObjectName("ShowIt");
  auto* close = new QPushButton("&Close");
  close->setObjectName("Close");
  buttons->addStretch(1);
  buttons->addWidget(showIt_);
  buttons->addWidget(close);
  root->addLayout(buttons);

  connect(find_, &QPushButton::clicked, this, &FindDialog::Search);
  connect(showIt_, &QPushButton::clicked, this, &FindDialog::ShowSelected);
  connect(close, &QPushButton::clicked, this, &FindDialog::reject);
  connect(list_, &QListWidget::itemDoubleClicked, this, &FindDialog::ShowSelected);
  // Typing empties the list, so its rows never belong to an older search text. textEdited fires
  // for the user's edits only, not for text set by code.
  connect(text_, &QLineEdit::textEdited, list_, &QListWidget::clear);
  text_->installEventFilter(this);
  list_->installEventFilter(this);
  find_->setDefault(true);
  resize(420, 360);
}

void FindDialog::Search() {
  list_->clear();
  std::vector<ListRow> found = FindProcedureItems(ctx_, QStringToAnsi(ctx_.run.codePage, text_->text()));
  // With no match the list stays empty and the focus stays where it was, so the text can be
  // corrected at once.
  if (found.empty()) {
    QApplication::beep();
    return;
  }
  AddListItems(list_, ctx_.run.codePage, found);
  // Selecting the first hit and making Show the default lets a second Enter open it.
  list_->setCurrentRow(0);
  list_->setFocus();
  showIt_->setDefault(true);
}

void FindDialog::ShowSelected() {
  int p = SelectedItemData(list_);
  // Without a selection the dialog stays open and the tag stays as it is.
  if (p == 0) return;
  tag_ = QString::number(p);
  // Puts the focus back in the search box, so the kept dialog starts there when it opens next.
  text_->setFocus();
  accept();
}

// Escape and the window's close button come through here as well as Close, so every way of
// cancelling leaves an empty tag.
void FindDialog::reject() {
  tag_.clear();
  text_->setFocus();
  QDialog::reject();
}

void FindDialog::showEvent(QShowEvent* event) {
  tag_.clear();
  ApplyColors();
  // Centred over the window it was opened from (its owner), else over the screen.
  QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
  QRect area = over ? over->frameGeometry()
               : screen()                ? screen()->availableGeometry()
                                         : QRect();
  // For an owner centred at (500, 400) and a size of 420 by 360, the corner goes to (290, 220).
  // The move comes before the base handler, which places only a dialog that has not been moved
  // yet.
  if (!area.isNull()) move(area.center() - QPoint(width() / 2, height() / 2));
  QDialog::showEvent(event);
}

// Runs on each showing, so a changed colour setting takes effect the next time the dialog opens.
// The label text switches with the background to stay readable.
void FindDialog::ApplyColors() {
  bool gray = hub_.GrayWindows();
  QPalette pal = palette();
  pal.setColor(QPalette::Window, FromVbColor(gray ? kGrayWindowColor : kDarkGreen));
  setPalette(pal);
  for (QLabel* label : {lSearch_, lFound_, lWildcards_}) {
    QPalette lp = label->palette();
    lp.setColor(QPalette::WindowText, gray ? Qt::black : Qt::white);
    label->setPalette(lp);
  }
}

bool FindDialog::eventFilter(QObject* watched, QEvent* event) {
  // The default button follows the focus: Find from the search box, Show from the list.
  if (event->type() == QEvent::FocusIn) {
    if (watched == text_) find_->setDefault(true);
    else if (watched == list_) showIt_->setDefault(true);
  }
  // The filter only watches the focus; the event itself still reaches the widget.
  return QDialog::eventFilter(watched, event);
}

}  // namespace qm
