// Fonts the reports name that a Linux machine rarely has: each is drawn with the
// metric-compatible font installed in its place, so that columns keep their widths.
#pragma once

namespace qm {

// Registers the stand-ins with Qt; called once at start-up, before any window is made.
void InstallFontSubstitutes();

}  // namespace qm
