/*
 * Keeps the page setup as three texts in the settings: a page size key, the orientation, and four
 * margins in millimetres. WritePageSetup stores them, and ReadPageSetup lays them over a base
 * layout, skipping a value that is missing or unreadable.
 */
#include "app/desktop/output/page_setup_settings.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include "platform/settings.h"

namespace qm {

namespace {

constexpr const char* kSection = "Printer";

QString Text(SettingsStore& settings, const char* key) {
  return QString::fromStdString(ReadTextSetting(settings, kSection, key, ""));
}

}  // namespace

std::optional<QPageLayout> ReadPageSetup(SettingsStore& settings, const QPageLayout& base) {
  const QString sizeName = Text(settings, "PageSize");
  const QString orientation = Text(settings, "Orientation");
  const QStringList margins = Text(settings, "Margins").split(',');
  // Splitting an empty text gives one empty part, so missing margins count as not four.
  if (sizeName.isEmpty() && orientation.isEmpty() && margins.size() != 4) return std::nullopt;
  QPageLayout layout = base;
  layout.setUnits(QPageLayout::Millimeter);
  for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
    auto size = static_cast<QPageSize::PageSizeId>(id);
    if (size != QPageSize::Custom && QPageSize::key(size).compare(sizeName, Qt::CaseInsensitive) == 0) {
      layout.setPageSize(QPageSize(size));
      break;
    }
  }
  if (orientation.compare("Landscape", Qt::CaseInsensitive) == 0) layout.setOrientation(QPageLayout::Landscape);
  else if (orientation.compare("Portrait", Qt::CaseInsensitive) == 0) layout.setOrientation(QPageLayout::Portrait);
  double mm[4] = {};
  bool readable = margins.size() == 4;
  // Margins count only as a whole: "20,x,20,15" stops at the second part, and none of the four is
  // set.
  for (int i = 0; readable && i < 4; ++i) {
    bool number = false;
    mm[i] = margins[i].trimmed().toDouble(&number);
    readable = number && mm[i] >= 0;
  }
  if (readable) {
    // setMargins refuses values below the minimum margins, so the minimum is cleared first.
    layout.setMinimumMargins(QMarginsF());  // the caller keeps the printer's border
    layout.setMargins(QMarginsF(mm[0], mm[1], mm[2], mm[3]));
  }
  return layout;
}

void WritePageSetup(SettingsStore& settings, const QPageLayout& chosen) {
  QPageLayout layout = chosen;
  layout.setUnits(QPageLayout::Millimeter);
  const QMarginsF m = layout.margins();
  // The key of a custom size wouldn't tell its dimensions, so PageSize keeps its stored value.
  if (layout.pageSize().id() != QPageSize::Custom)
    WriteSetting(settings, kSection, "PageSize", QPageSize::key(layout.pageSize().id()).toStdString());
  WriteSetting(settings, kSection, "Orientation",
               std::string(layout.orientation() == QPageLayout::Landscape ? "Landscape" : "Portrait"));
  // Left, top, right, bottom: the order in which ReadPageSetup takes them.
  WriteSetting(settings, kSection, "Margins",
               NumberText(m.left()) + "," + NumberText(m.top()) + "," + NumberText(m.right()) + "," +
                   NumberText(m.bottom()));
}

}  // namespace qm
