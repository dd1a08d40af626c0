/*
 * Lets the user choose what a procedure list contains, by five check boxes. Read and Show carry
 * all five between the controls and an options value, and Ask stores them in options_ on OK.
 * Hiding puts fixed values into four boxes after saving the user's in remembered_; restoring
 * writes those four back. Neither touches options_.
 */
#include "app/desktop/lists/list_prcs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "app/desktop/lists/dialog_buttons.h"
#include "widgets/title_width.h"

namespace qm {

namespace {

// The parent owns the box while layout only places it, so the two must belong together: the frame
// with its own layout, or the dialog with its.
QCheckBox* AddCheckBox(QWidget* parent, QVBoxLayout* layout, const char* name, const char* caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  layout->addWidget(box);
  return box;
}

}  // namespace

ListPrcs::ListPrcs(QWidget* parent) : QDialog(parent) {
  setObjectName("ListPrcs");
  setWindowTitle("List procedures");
  KeepTitleVisible(this);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Dead code:", this);
  frame->setObjectName("DeadCodeFrame");
  auto* frameLayout = new QVBoxLayout(frame);
  alive_ = AddCheckBox(frame, frameLayout, "Alive", "List &used procedures");
  dead_ = AddCheckBox(frame, frameLayout, "Dead", "List u&nused procedures");
  deadCode_ = frame;
  layout->addWidget(frame);
  calledProcs_ = AddCheckBox(this, layout, "CalledProcs", "C&alled procedures");
  callingProcs_ = AddCheckBox(this, layout, "CallingProcs", "&Calling procedures");
  comments_ = AddCheckBox(this, layout, "Comments", "&Declarations and comments");
  layout->addWidget(MakeOkCancel(*this));
  Show(options_);
}

ListProceduresOptions ListPrcs::Read() const {
  ListProceduresOptions options;
  options.alive = alive_->isChecked();
  options.dead = dead_->isChecked();
  options.calledProcs = calledProcs_->isChecked();
  options.callingProcs = callingProcs_->isChecked();
  options.comments = comments_->isChecked();
  return options;
}

void ListPrcs::Show(const ListProceduresOptions& options) {
  alive_->setChecked(options.alive);
  dead_->setChecked(options.dead);
  calledProcs_->setChecked(options.calledProcs);
  callingProcs_->setChecked(options.callingProcs);
  comments_->setChecked(options.comments);
}

bool ListPrcs::Ask() {
  // Cancel returns to what the controls held, which differs from options_ while the analysis
  // options are hidden.
  const ListProceduresOptions before = Read();
  if (exec() != QDialog::Accepted) {
    Show(before);
    return false;
  }
  options_ = Read();
  return true;
}

void ListPrcs::HideAnalysisOptions() {
  // Has to run before Show(neutral), or the neutral values would be remembered in place of the
  // user's.
  if (!hidden_) remembered_ = Read();
  hidden_ = true;
  // Starts from the current controls so that comments, which stays visible, passes through Show
  // unchanged.
  ListProceduresOptions neutral = Read();
  neutral.alive = neutral.dead = true;
  neutral.calledProcs = neutral.callingProcs = false;
  Show(neutral);
  // The frame holds nothing else, so it goes with its two boxes.
  for (QWidget* option : {static_cast<QWidget*>(alive_), static_cast<QWidget*>(dead_), deadCode_,
                          static_cast<QWidget*>(calledProcs_), static_cast<QWidget*>(callingProcs_)})
    option->setVisible(false);
}

void ListPrcs::RestoreAnalysisOptions() {
  // Without a hide before it, remembered_ holds defaults or old values that would overwrite the
  // current choice.
  if (!hidden_) return;
  hidden_ = false;
  ListProceduresOptions restored = Read();  // "&Declarations and comments" stays as it is
  // Field by field, not remembered_ as a whole: if comments was off at the hide and checked since,
  // it stays checked, while a dead that was off goes from the neutral true back to false.
  restored.alive = remembered_.alive;
  restored.dead = remembered_.dead;
  restored.calledProcs = remembered_.calledProcs;
  restored.callingProcs = remembered_.callingProcs;
  Show(restored);
  for (QWidget* option : {static_cast<QWidget*>(alive_), static_cast<QWidget*>(dead_), deadCode_,
                          static_cast<QWidget*>(calledProcs_), static_cast<QWidget*>(callingProcs_)})
    option->setVisible(true);
}

}  // namespace qm
