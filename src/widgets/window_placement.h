// Remembered window placements of the desktop program, in pixels, kept in the
// settings under "WindowPosition" and the window's own name.
#pragma once

#include <QWidget>

#include "platform/settings_store.h"

namespace qm {

// Centres the window on its screen, then applies the remembered placement fitted to
// the screen.
void RestoreWindowPlacement(QWidget& window, SettingsStore& settings, bool sizable = true);
// Remembers the placement when the window is neither minimised nor maximised.
void SaveWindowPlacement(const QWidget& window, SettingsStore& settings, bool sizable = true);

}  // namespace qm
