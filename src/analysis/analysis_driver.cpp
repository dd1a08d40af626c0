// Stand-in bodies until the analysis driver is built.
#include "analysis/analysis_driver.h"

namespace qm {

void StartAnalysisUI(Context&) {}
void RunAnalysis(Context&, SavedAnalysisReader*) {}
void EndAnalysisUI(Context&) {}

}  // namespace qm
