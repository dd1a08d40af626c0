// Help texts of the main window's statistics labels, shown when one is clicked.
#pragma once

#include <string>
#include <string_view>

#include "project/context.h"

namespace qm {

// The help text of a statistics value label ("AllFiles", "SourceFiles", ..., "iRefs");
// empty for any other name.
// TEMPORARY ADAPTER: the analysis driver owns these texts; once its function lands this
// forwards to it and the texts below go.
std::string StatisticHelpText(const Context& ctx, std::string_view valueLabel);

// The value label that a caption label (lAllFiles, BinaryFilesLabel, kbSourceSize, ...)
// belongs to; the name itself when it is a value label; empty otherwise.
std::string_view StatisticValueLabelOf(std::string_view labelName);

}  // namespace qm
