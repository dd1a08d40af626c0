// Labels held at their size while their texts change often: a label free to change
// size asks for the whole window to be laid out again each time its text is set,
// even when the new text is no wider than the old one.
#pragma once

#include <QSize>
#include <QString>
#include <map>

class QLabel;

namespace qm {

class LabelSizeHold {
 public:
  // Fixes a shown label at its present size; a hidden one is left free.
  void Hold(QLabel* label);
  // Sets the text; a held label whose new text does not fit is let go, so that it
  // grows at once. Measuring a text costs as much as a layout: a text no longer than
  // one that fitted is taken to fit, which holds for the numbers and times held,
  // digits being as wide as each other.
  void SetText(QLabel* label, const QString& text);
  // Every held label gets back the size limits it had.
  void ReleaseAll();

 private:
  struct Limits {
    QSize minimum, maximum;
    qsizetype fittingLength = 0;  // the longest text known to fit, in characters
  };
  void Release(QLabel* label, const Limits& limits);

  std::map<QLabel*, Limits> held_;
};

}  // namespace qm
