#include "reports/report_catalog.h"

#include <utility>

#include "reports/dll_report.h"
#include "reports/needless_globals.h"
#include "reports/problem_report.h"
#include "reports/project_summary.h"

namespace qm {

namespace {

// A report that takes neither a name nor options.
template <typename Report>
ReportFunction Plain(Report report) {
  return [report](Context& ctx, ReportWriter& w, const ReportRequest&) {
    report(ctx, w);
    return std::string();
  };
}

}  // namespace

std::vector<ReportEntry> ReportCatalog() {
  return {
      {"summary", false, Plain([](Context& c, ReportWriter& w) { ReportProjectSummary(c, w); })},
      {"problems", false, Plain([](Context& c, ReportWriter& w) { ReportProblems(c, w); })},
      {"needless-globals", false,
       Plain([](Context& c, ReportWriter& w) { ReportNeedlessGlobals(c, w); })},
      {"dll", false, Plain([](Context& c, ReportWriter& w) { ReportDlls(c, w); })},
  };
}

std::optional<ReportEntry> FindReport(std::string_view name) {
  for (ReportEntry& entry : ReportCatalog())
    if (entry.name == name) return std::move(entry);
  return std::nullopt;
}

std::string ReportNames() {
  std::string out;
  for (const ReportEntry& entry : ReportCatalog()) {
    if (!out.empty()) out += ", ";
    out += entry.name;
  }
  return out;
}

}  // namespace qm
