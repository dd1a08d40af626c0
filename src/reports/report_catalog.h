// The reports the command line can ask for by name, and how to run each.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/context.h"
#include "output/report_writer.h"

namespace qm {

// What the command line asked of one report: the name after it, for the reports that
// take one ("file NAME"), and the options given (option name without dashes -> value,
// "" for a switch).
struct ReportRequest {
  std::string argument;
  std::map<std::string, std::string> options;
};

// Writes the report through w. Returns a usage error text (an unknown or ambiguous
// name, with the choices), or empty when the report was written.
using ReportFunction =
    std::function<std::string(Context& ctx, ReportWriter& w, const ReportRequest& request)>;

struct ReportEntry {
  std::string_view name;  // as typed after --report
  bool takesArgument = false;
  ReportFunction run;
};

// Every named report, in the order the usage text lists them.
std::vector<ReportEntry> ReportCatalog();
// The entry of that name; nullopt for an unknown name.
std::optional<ReportEntry> FindReport(std::string_view name);
// "summary, problems, ...": the names for a usage message.
std::string ReportNames();

}  // namespace qm
