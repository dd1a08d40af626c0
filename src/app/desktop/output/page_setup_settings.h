// The paper, orientation and margins chosen in "Printer setup...", remembered in the
// settings section "Printer": "PageSize" (a paper name such as "A4" or "Letter"),
// "Orientation" ("Portrait" or "Landscape") and "Margins" (left, top, right and bottom
// in millimetres, "20,15,15,15").
#pragma once

#include <QPageLayout>
#include <optional>

#include "platform/settings_store.h"

namespace qm {

// The remembered choices over base (the printer's layout); nothing when none were
// stored or they cannot be read.
std::optional<QPageLayout> ReadPageSetup(SettingsStore& settings, const QPageLayout& base);
void WritePageSetup(SettingsStore& settings, const QPageLayout& layout);

}  // namespace qm
