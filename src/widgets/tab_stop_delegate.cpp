/*
 * Paints a row in two steps: the style draws the item without its text, then the tab-separated
 * segments are drawn over it at positions worked out from their widths and the stops. Painting and
 * size hints share the same position code, so they agree on where columns lie. Stops in pixels and
 * prepared texts are cached for one font at a time; a different font rebuilds both, while new
 * stops leave the texts cached until the next measurement.
 */
#include "widgets/tab_stop_delegate.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

namespace qm {

namespace {

// Tabs past the last stop advance by eight average characters.
constexpr int kDefaultTabDialogUnits = 32;

}  // namespace

double DialogUnitWidth(const QFontMetrics& metrics) {
  static const QString kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  double average = metrics.horizontalAdvance(kLetters) / 52.0;
  return average / 4.0;
}

// Stops must be in ascending order, because the first one beyond x is taken. With widths 50, 10,
// 70, stops 40 and 80 and a default tab of 64, the segments start at 0, 80 and 144: the first ends
// at 50, past stop 40, and the second ends at 90, past the last stop.
QList<int> TabbedSegmentPositions(const QList<int>& segmentWidths, const QList<int>& stops,
                                  int defaultTab) {
  QList<int> positions;
  int x = 0;
  for (qsizetype i = 0; i < segmentWidths.size(); ++i) {
    if (i > 0) {
      int next = -1;
      for (int stop : stops)
        if (stop > x) {
          next = stop;
          break;
        }
      if (next < 0) {
        int base = stops.isEmpty() ? 0 : stops.last();
        // A default tab rounded down to 0 would divide by zero below.
        int step = std::max(1, defaultTab);
        // The + 1 moves a segment on even when x lies exactly on a continued stop: from 144, with
        // base 80 and step 64, the next is 208.
        next = base + ((x - base) / step + 1) * step;
      }
      x = next;
    }
    positions << x;
    x += segmentWidths[i];
  }
  return positions;
}

TabStopDelegate::TabStopDelegate(QList<int> stopsInDialogUnits, QObject* parent)
    : QStyledItemDelegate(parent), stopsDu_(std::move(stopsInDialogUnits)) {}

void TabStopDelegate::SetStops(QList<int> stopsInDialogUnits) {
  stopsDu_ = std::move(stopsInDialogUnits);
  measured_ = false;  // the texts measured stay valid, the stops in pixels do not
}

QList<int> TabStopDelegate::StopsInPixels(const QFontMetrics& metrics) const {
  double unit = DialogUnitWidth(metrics);
  QList<int> stops;
  // Each stop is rounded from the exact unit, so rounding errors do not add up across the columns.
  for (int du : stopsDu_) stops << static_cast<int>(std::lround(du * unit));
  return stops;
}

const TabStopDelegate::Layout& TabStopDelegate::LayoutFor(const QFont& font,
                                                          const QFontMetrics& metrics) const {
  if (!measured_ || font != measuredFont_) {
    layout_.stops = StopsInPixels(metrics);
    layout_.defaultTab = static_cast<int>(std::lround(kDefaultTabDialogUnits * DialogUnitWidth(metrics)));
    measuredFont_ = font;
    measured_ = true;
    segments_.clear();
  }
  return layout_;
}

// The reference points into the cache, and a later call may clear or rehash it, so callers use it
// at once and do not keep it.
const TabStopDelegate::Segment& TabStopDelegate::SegmentFor(const QString& text, const QFont& font,
                                                            const QFontMetrics& metrics) const {
  LayoutFor(font, metrics);  // a new font empties the cache
  auto it = segments_.find(text);
  if (it != segments_.end()) return *it;
  // A full cache is emptied as a whole, which bounds its memory without tracking which texts were
  // used last.
  if (segments_.size() >= kMaxSegments) segments_.clear();
  Segment segment;
  segment.text.setText(text);
  segment.text.setTextFormat(Qt::PlainText);
  segment.text.prepare(QTransform(), font);
  segment.width = metrics.horizontalAdvance(text);
  return *segments_.insert(text, segment);
}

QList<int> TabStopDelegate::Positions(const QStringList& segments, const QFont& font,
                                      const QFontMetrics& metrics) const {
  QList<int> widths;
  for (const QString& s : segments) widths << SegmentFor(s, font, metrics).width;
  const Layout& layout = LayoutFor(font, metrics);
  return TabbedSegmentPositions(widths, layout.stops, layout.defaultTab);
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  QString text = opt.text;
  // The text is taken out so that the style draws the background, selection and focus but not the
  // raw string with its tabs.
  opt.text.clear();
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

  QStringList segments = text.split('\t');
  QList<int> positions = Positions(segments, opt.font, opt.fontMetrics);
  QRect area = opt.rect.adjusted(kRowTextMargin, 0, -1, 0);
  painter->save();
  painter->setFont(opt.font);
  painter->setClipRect(area, Qt::IntersectClip);  // a long last column ends at the row's edge
  bool selected = opt.state & QStyle::State_Selected;
  QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  const int top = area.top() + (area.height() - opt.fontMetrics.height()) / 2;
  for (qsizetype i = 0; i < segments.size(); ++i) {
    // Positions only grow from left to right, so once one segment starts past the edge the rest do
    // too.
    if (positions[i] >= area.width()) break;
    painter->drawStaticText(QPoint(area.left() + positions[i], top),
                            SegmentFor(segments[i], opt.font, opt.fontMetrics).text);
  }
  painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  QStringList segments = opt.text.split('\t');
  QList<int> positions = Positions(segments, opt.font, opt.fontMetrics);
  // Splitting yields at least one segment even for an empty text, so last() is valid here.
  int width = positions.last() + SegmentFor(segments.last(), opt.font, opt.fontMetrics).width + 2 * kRowTextMargin;
  return {width, size.height()};
}

}  // namespace qm
