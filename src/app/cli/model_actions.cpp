#include "app/cli/model_actions.h"

#include "analysis/statistics.h"
#include "reports/json_export.h"

namespace qm::cli {

void PrintStatistics(const Context& ctx, std::ostream& out) {
  for (const auto& [label, value] : StatisticsValues(ctx)) out << label << ": " << value << '\n';
}

void PrintModelJson(const Context& ctx, std::ostream& out) {
  out << ExportModelJson(ctx).dump(1) << '\n';
}

}  // namespace qm::cli
