/*
 * Turns a report name and its options from the command line into a call of the report's writer.
 * ReportCatalog builds the table, FindReport picks an entry from it, and the entry's function then
 * runs with a ReportRequest. The handlers check option values and look names up before they call
 * the report, so a returned usage error means that nothing went to the writer. No state is kept
 * between calls.
 */
#include "reports/report_catalog.h"

#include <utility>

#include "reports/call_tree_report.h"
#include "reports/dll_report.h"
#include "reports/file_report.h"
#include "reports/list_files.h"
#include "reports/list_locals.h"
#include "reports/list_procedures.h"
#include "reports/list_variables.h"
#include "reports/needless_globals.h"
#include "reports/problem_report.h"
#include "reports/procedure_report.h"
#include "reports/project_summary.h"
#include "reports/report_name_lookup.h"

namespace qm {

namespace {

// A report that takes neither a name nor options.
template <typename Report>
ReportFunction Plain(Report report) {
  // The report is captured by value because the function lives on in the catalog entry after Plain
  // returns. The request is ignored, and the empty string stands for success.
  return [report](Context& ctx, ReportWriter& w, const ReportRequest&) {
    report(ctx, w);
    return std::string();
  };
}

bool Has(const ReportRequest& request, const char* option) {
  return request.options.count(option) > 0;
}

// The usage text of a name that matched no entry, or several.
std::string LookupError(const char* what, std::string_view text, const NameLookup& lookup) {
  // Callers come here with Ambiguous or Unknown, not with Found. An unknown procedure Foo with the
  // hint Main.Foo2 gives "unknown procedure 'Foo'; choices:" and then "  Main.Foo2" on a line of
  // its own.
  std::string out = lookup.status == NameLookup::Status::Ambiguous ? "ambiguous " : "unknown ";
  out += what;
  out += " '" + std::string(text) + "'";
  if (!lookup.choices.empty()) {
    out += "; choices:";
    for (const std::string& choice : lookup.choices) out += "\n  " + choice;
  }
  return out;
}

std::string FileList(Context& ctx, ReportWriter& w, const ReportRequest& request) {
  ListFilesOptions options;
  auto sort = request.options.find("sort");
  if (sort != request.options.end()) {
    // "name" passes the check but sets nothing, so ListFilesOptions keeps its default order; any
    // other word ends the call before the report starts.
    if (sort->second == "type") options.sortBy = ListFilesOptions::Sort::ByType;
    else if (sort->second != "name") return "--sort takes name or type";
  }
  options.details = Has(request, "details");
  ReportFileList(ctx, w, options);
  return "";
}

std::string ProcedureList(Context& ctx, ReportWriter& w, const ReportRequest& request) {
  ListProceduresOptions options;
  // Both kinds unless one is asked for alone.
  bool used = Has(request, "used"), unused = Has(request, "unused");
  // With --used alone, alive is true and dead is false; with both switches or neither, the
  // defaults of ListProceduresOptions stay.
  if (used != unused) {
    options.alive = used;
    options.dead = unused;
  }
  options.calledProcs = !Has(request, "no-callees");
  options.callingProcs = !Has(request, "no-callers");
  options.comments = !Has(request, "no-comments");
  ReportProcedureList(ctx, w, options);
  return "";
}

std::string VariableList(Context& ctx, ReportWriter& w, const ReportRequest& request) {
  ListIdentsOptions options;
  if (Has(request, "by-file")) options.listType = ListIdentsOptions::Type::ByFile;
  ReportVariableList(ctx, w, options);
  return "";
}

std::string CallTree(Context& ctx, ReportWriter& w, const ReportRequest& request) {
  // --file is tried first and wins when --procedure is given too. A failed lookup ends the call
  // with its error and does not fall through to the whole tree.
  if (auto file = request.options.find("file"); file != request.options.end()) {
    NameLookup lookup = FindFileByCliName(ctx, file->second);
    if (lookup.status != NameLookup::Status::Found) return LookupError("file", file->second, lookup);
    ReportProcTreeFile(ctx, w, lookup.index);
    return "";
  }
  if (auto proc = request.options.find("procedure"); proc != request.options.end()) {
    NameLookup lookup = FindProcedureByCliName(ctx, proc->second);
    if (lookup.status != NameLookup::Status::Found)
      return LookupError("procedure", proc->second, lookup);
    ReportProcTreeSelected(ctx, w, lookup.index);
    return "";
  }
  ReportProcTreeAll(ctx, w);
  return "";
}

std::string SingleFile(Context& ctx, ReportWriter& w, const ReportRequest& request) {
  NameLookup lookup = FindFileByCliName(ctx, request.argument);
  if (lookup.status != NameLookup::Status::Found) return LookupError("file", request.argument, lookup);
  ReportSingleFile(ctx, w, lookup.index);
  return "";
}

std::string SingleProcedure(Context& ctx, ReportWriter& w, const ReportRequest& request) {
  NameLookup lookup = FindProcedureByCliName(ctx, request.argument);
  if (lookup.status != NameLookup::Status::Found)
    return LookupError("procedure", request.argument, lookup);
  ReportSingleProcedure(ctx, w, lookup.index);
  return "";
}

}  // namespace

// Built anew at each call and returned by value, so a caller may change its copy or move from it.
// The names are views of string literals and so outlive the vector.
std::vector<ReportEntry> ReportCatalog() {
  return {
      {"summary", false, Plain([](Context& c, ReportWriter& w) { ReportProjectSummary(c, w); })},
      {"problems", false, Plain([](Context& c, ReportWriter& w) { ReportProblems(c, w); })},
      {"needless-globals", false,
       Plain([](Context& c, ReportWriter& w) { ReportNeedlessGlobals(c, w); })},
      {"dll", false, Plain([](Context& c, ReportWriter& w) { ReportDlls(c, w); })},
      {"files", false, FileList},
      {"procedures", false, ProcedureList},
      {"variables", false, VariableList},
      {"locals", false, Plain([](Context& c, ReportWriter& w) { ReportLocalDefinitions(c, w); })},
      {"calltree", false, CallTree},
      {"file", true, SingleFile},
      {"procedure", true, SingleProcedure},
  };
}

std::optional<ReportEntry> FindReport(std::string_view name) {
  // The temporary catalog lives until the loop ends, so the matching entry can be moved out
  // instead of copying its function. The comparison is exact, case included.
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
