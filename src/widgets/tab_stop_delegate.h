// Draws list rows whose columns are separated by tab characters at fixed tab stops
// given in dialog units, as the main window's file and procedure lists show them.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QStaticText>
#include <QStringList>
#include <QStyledItemDelegate>

namespace qm {

// Pixels between a row's edge and its text, on either side.
inline constexpr int kRowTextMargin = 3;

// Width in pixels of one horizontal dialog unit: a quarter of the font's average
// character width (measured over the letters A-Z and a-z).
double DialogUnitWidth(const QFontMetrics& metrics);

// x position of each tab-separated segment, given each segment's width: a tab moves to
// the first stop right of where the previous segment ended; past the last stop the
// stops continue every defaultTab pixels.
QList<int> TabbedSegmentPositions(const QList<int>& segmentWidths, const QList<int>& stops,
                                  int defaultTab);

class TabStopDelegate final : public QStyledItemDelegate {
  Q_OBJECT
 public:
  TabStopDelegate(QList<int> stopsInDialogUnits, QObject* parent = nullptr);

  // New stops for the rows drawn from now on.
  void SetStops(QList<int> stopsInDialogUnits);
  // Stops in pixels for the given font.
  QList<int> StopsInPixels(const QFontMetrics& metrics) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // The stops and the default tab of the font the rows are drawn in. Measured once per
  // font: every row drawn would otherwise lay out a line of 52 letters twice.
  struct Layout {
    QList<int> stops;
    int defaultTab = 0;
  };
  const Layout& LayoutFor(const QFont& font, const QFontMetrics& metrics) const;
  // A column's text laid out once for the font: shaping a text costs far more than
  // drawing it, and the same texts (file names, dates, "Text") are drawn again and again.
  struct Segment {
    QStaticText text;
    int width = 0;
  };
  const Segment& SegmentFor(const QString& text, const QFont& font, const QFontMetrics& metrics) const;
  QList<int> Positions(const QStringList& segments, const QFont& font,
                       const QFontMetrics& metrics) const;

  QList<int> stopsDu_;
  mutable QFont measuredFont_;
  mutable Layout layout_;
  mutable bool measured_ = false;
  mutable QHash<QString, Segment> segments_;  // for measuredFont_
  static constexpr qsizetype kMaxSegments = 4096;
};

}  // namespace qm
