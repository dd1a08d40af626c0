// quillmap-cli's outputs of an analysed model: the statistics and the JSON document.
#pragma once

#include <ostream>

#include "project/context.h"

namespace qm::cli {

// One "Label: value" line per statistic of the main window.
void PrintStatistics(const Context& ctx, std::ostream& out);
// The whole model as one JSON document, indented.
void PrintModelJson(const Context& ctx, std::ostream& out);

}  // namespace qm::cli
