/*
 * Freezes labels at their size and keeps their former limits until a text outgrows them or
 * ReleaseAll is called. The map holds bare pointers, so a label must stay alive while held.
 */
#include "widgets/label_size_hold.h"

#include <QLabel>

namespace qm {

void LabelSizeHold::Hold(QLabel* label) {
  // Holding a label twice would save the fixed size as its former limits.
  if (!label->isVisible() || held_.count(label)) return;
  held_[label] = {label->minimumSize(), label->maximumSize(), label->text().size()};
  label->setFixedSize(label->size());
}

void LabelSizeHold::SetText(QLabel* label, const QString& text) {
  label->setText(text);
  auto it = held_.find(label);
  // Held with 5 characters, a label has a 6-character text measured; if it fits, 6 becomes the new
  // mark.
  if (it == held_.end() || text.size() <= it->second.fittingLength) return;
  const QSize needed = label->sizeHint();
  if (needed.width() <= label->width() && needed.height() <= label->height()) {
    it->second.fittingLength = text.size();
    return;
  }
  Release(label, it->second);
  held_.erase(it);
}

void LabelSizeHold::ReleaseAll() {
  for (const auto& [label, limits] : held_) Release(label, limits);
  held_.clear();
}

void LabelSizeHold::Release(QLabel* label, const Limits& limits) {
  label->setMinimumSize(limits.minimum);
  label->setMaximumSize(limits.maximum);
}

}  // namespace qm
