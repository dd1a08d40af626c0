// quillmap-cli's outputs of an analysed model: the statistics and the JSON document.
#pragma once

#include <ostream>
#include <string>

#include "model/context.h"

namespace qm::cli {

// One "Label: value" line per statistic of the main window.
void PrintStatistics(const Context& ctx, std::ostream& out);
// The whole model as one JSON document, indented, formatted on as many threads as the
// analysis had (a few at most).
void PrintModelJson(const Context& ctx, std::ostream& out);
// The display list of the procedure "FILE_INDEX:PROC_INDEX" as JSON lines; false (and a
// message on err) when the text names no procedure of a Basic text file of the tables.
bool PrintDisplayReferences(Context& ctx, const std::string& which, std::ostream& out,
                            std::ostream& err);

}  // namespace qm::cli
