/*
 * Counts the project's figures from its tables and prints them as one report. CountProject walks
 * each table once and fills a SummaryCounts; ReportProjectSummary then prints from that, adding a
 * few values that Context holds ready. The Visual Basic version decides which lines, limits and
 * size estimates appear. Counts of dead code are printed only after phase 2, although they are
 * always computed.
 */
#include "reports/project_summary.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "reports/number_format.h"

namespace qm {

namespace {

constexpr int kComplexityBuckets = 11;  // 0-4, 5-9, ..., 45-49, 50 and more

// Every figure of the report, counted afresh from the tables.
struct SummaryCounts {
  int files = 0, sourceFiles = 0, forms = 0, libraries = 0, binaryFiles = 0, classes = 0,
      vbxOcx = 0;
  int userControls = 0, propertyPages = 0, userDocuments = 0, designers = 0;
  std::int64_t totalLines = 0, fileNameWeight = 0;

  int procs = 0, dllProcs = 0, functions = 0, publicProcs = 0, deadProcs = 0;
  std::int64_t dllNameWeight = 0;
  // Procedures with a complexity above 0. This is the divisor of the average, and when it is 0 the
  // whole complexity section is left out.
  int withComplexity = 0;
  std::int64_t complexitySum = 0;
  std::array<int, kComplexityBuckets> histogram{};

  // idents: every module-level identifier; variables: those that are no event.
  int idents = 0, variables = 0, globals = 0, globalConsts = 0, moduleLevel = 0, moduleConsts = 0;
  std::int64_t globalNameWeight = 0;
  int locals = 0, parameters = 0, procConsts = 0;
  int unreferenced = 0;
};

// The share of one name in the estimated global symbol table: its length without surrounding
// blanks, plus 4. "Main" weighs 8.
std::int64_t NameWeight(std::string_view name) {
  return static_cast<std::int64_t>(TrimBlanks(name).size()) + 4;
}

SummaryCounts CountProject(const Context& ctx) {
  SummaryCounts c;
  c.files = ctx.files.Count();
  for (int f = 1; f <= ctx.files.Count(); ++f) {
    const FileRecord& file = ctx.files[f];
    // Only Basic files add to the line total, and only they can count as saved in binary.
    if (file.IsBasic) {
      ++c.sourceFiles;
      c.totalLines += file.CodeLines;
      if (file.IsBinary) ++c.binaryFiles;
    }
    // These flags are tested independently, so one file can raise several counters. The report
    // relies on this when it later takes the form-like files out of the forms.
    if (file.IsUserControl) ++c.userControls;
    if (file.IsPropertyPage) ++c.propertyPages;
    if (file.IsUserDocument) ++c.userDocuments;
    if (file.IsDesigner) ++c.designers;
    if (file.IsForm) ++c.forms;
    if (file.IsLibrary) ++c.libraries;
    if (file.IsClass) ++c.classes;
    // Judged by the extension alone, in either case, and not by the record's flags.
    std::string ext = AnsiLower(GetFileExt(file.Name, ctx.run.codePage));
    if (ext == "vbx" || ext == "ocx") ++c.vbxOcx;
    c.fileNameWeight += NameWeight(file.Name);
  }

  c.procs = ctx.procs.Count();
  for (int p = 1; p <= ctx.procs.Count(); ++p) {
    const ProcRecord& proc = ctx.procs[p];
    if (proc.IsDeclare) {
      ++c.dllProcs;
      c.dllNameWeight += NameWeight(proc.Name);
    }
    if (proc.IsFunction) ++c.functions;
    if (proc.IsPublic) ++c.publicProcs;
    // A declarations section is never counted as dead. A DLL procedure that is not live is.
    if (!proc.IsLive && !proc.IsDeclarations) ++c.deadProcs;
    if (proc.Complexity > 0) {
      ++c.withComplexity;
      c.complexitySum += proc.Complexity;
      int bucket = proc.Complexity / 5;
      // Integer division picks the bucket: 7 / 5 gives 1, the range 5 to 9. Values from 50 up
      // share the last one, so 73 / 5 gives 14 and is held to 10, which keeps the index inside the
      // array.
      ++c.histogram[static_cast<size_t>(bucket < kComplexityBuckets ? bucket : kComplexityBuckets - 1)];
    }
  }

  c.idents = ctx.idents.Count();
  for (int i = 1; i <= ctx.idents.Count(); ++i) {
    const IdentRecord& ident = ctx.idents[i];
    // A Visual Basic 5/6 event is a name of its file but no variable; the problem report
    // lists those never raised on their own.
    if (ident.Kind == kEventIdent) continue;
    ++c.variables;
    if (ident.IsGlobal) {
      ++c.globals;
      c.globalNameWeight += NameWeight(ident.Name);
      if (ident.IsConst) ++c.globalConsts;
    } else {
      ++c.moduleLevel;
      if (ident.IsConst) ++c.moduleConsts;
    }
    if (ident.RefCount == 0) ++c.unreferenced;
  }

  c.locals = ctx.locals.Count();
  for (int i = 1; i <= ctx.locals.Count(); ++i) {
    const IdentRecord& local = ctx.locals[i];
    // Parameters leave the loop early, so they are never among the procedure constants. The report
    // can therefore subtract both counts from the locals without taking anything away twice.
    if (local.ParamKind != kNotParameter) {
      ++c.parameters;
      continue;  // a parameter is never counted as dead here
    }
    if (local.IsConst) ++c.procConsts;
    if (local.RefCount == 0) ++c.unreferenced;
  }
  return c;
}

void BoldLine(ReportWriter& w, const std::string& text) {
  w.SetReportBold(true);
  w.ReportLine(text);
  w.SetReportBold(false);
}

std::string Num(std::int64_t n) { return std::to_string(n); }

// " 0 -  4       3": the range of the bucket and its count.
std::string HistogramLine(int bucket, int count) {
  // Bucket 3 gives "15 - 19". The open last bucket gets blanks in place of an upper bound, five
  // characters either way, so the counts stay in one column.
  std::string range = PadLeft(Num(5 * bucket), 2);
  if (bucket < kComplexityBuckets - 1)
    range += " - " + PadLeft(Num(5 * bucket + 4), 2);
  else
    range += " -   ";
  return " " + range + "     " + PadLeft(Num(count), 3);
}

void ReportComplexity(const Context& ctx, ReportWriter& w, const SummaryCounts& c) {
  w.ReportHeading("Procedural cyclomatic complexity", "");
  // While an analysis is running the heading is followed by this notice alone, as the figures may
  // still change.
  if (ctx.status.AnalysisRunning) {
    w.ReportLine("Analysis not complete yet");
    return;
  }
  w.SetLineKind(3);
  w.ReportLine("Complexity  Procedures");
  for (int b = 0; b < kComplexityBuckets; ++b)
    w.ReportLine(HistogramLine(b, c.histogram[static_cast<size_t>(b)]));
  // Set back to 0 so that the table's line kind does not carry over to the text that follows.
  w.SetLineKind(0);
  w.ReportLine("");
  w.ReportLine("Average complexity: " +
               RatioOneDecimal(static_cast<double>(c.complexitySum), c.withComplexity));
  w.ReportLine("");
  w.SetReportItalic(true);
  w.ReportLine("Recommended procedural cyclomatic complexity is under 10");
  w.SetReportItalic(false);
}

// The names the Visual Basic 5/6 project properties give the project types.
std::string ProjectTypeText(std::string_view type) {
  if (TextEquals(type, "Exe")) return "Standard EXE";
  if (TextEquals(type, "OleExe")) return "ActiveX EXE";
  if (TextEquals(type, "OleDll")) return "ActiveX DLL";
  if (TextEquals(type, "Control")) return "ActiveX Control";
  // A type without a known name is shown as the project stores it.
  return std::string(type);
}

// Each line appears only if its field holds more than blanks.
void ReportVersion5Project(const Context& ctx, ReportWriter& w) {
  const ProjectInfo& p = ctx.project;
  if (!TrimBlanks(p.ProjectName).empty()) w.ReportLine("Project name: " + p.ProjectName);
  if (!TrimBlanks(p.ProjectType).empty()) w.ReportLine("Project type: " + ProjectTypeText(p.ProjectType));
  if (!TrimBlanks(p.Startup).empty()) w.ReportLine("Startup object: " + p.Startup);
}

}  // namespace

void ReportProjectSummary(const Context& ctx, ReportWriter& w) {
  // Not const, because the forms figure is corrected further down for Visual Basic 5/6.
  SummaryCounts c = CountProject(ctx);
  // Also true for version 5 and later, so the branches below have to test vb5 before vb4.
  const bool vb4 = ctx.project.VbVersion >= 4;
  // Visual Basic 5/6 has none of the older versions' table limits, so no maxima are shown.
  const bool vb5 = ctx.project.VbVersion >= 5;
  // Gives the limit with a leading blank for the older versions and nothing for 5/6, so callers
  // can append it without a test.
  auto limit = [vb5](const char* text) { return vb5 ? std::string() : std::string(" ") + text; };
  const bool phase2 = ctx.status.AnalysisState >= kAnalysisComplete;

  w.BeginReport();
  w.ReportTitle("Project summary");
  w.SetReportItalic(true);
  w.ReportLine(vb5 ? std::string("Project created in Visual Basic 5/6")
                   : "Project created in Visual Basic " + FormatOneDecimal(ctx.project.VbVersion));
  w.SetReportItalic(false);
  if (vb5) ReportVersion5Project(ctx, w);

  w.ReportHeading("Files", "");
  BoldLine(w, "Files: " + Num(c.files));
  w.ReportLine("DLL files: " + Num(c.libraries));
  w.ReportLine("VBX and OCX files: " + Num(c.vbxOcx));
  w.ReportLine("Source files: " + Num(c.sourceFiles) + limit("(max approx. 400)"));
  if (vb5) {
    w.ReportLine("Class modules: " + Num(c.classes));
    w.ReportLine("User controls: " + Num(c.userControls));
    w.ReportLine("Property pages: " + Num(c.propertyPages));
    w.ReportLine("User documents: " + Num(c.userDocuments));
    w.ReportLine("Designers: " + Num(c.designers));
    // The form-like files are counted apart from the forms.
    c.forms -= c.userControls + c.propertyPages + c.userDocuments + c.designers;
  } else if (vb4) {
    w.ReportLine("Class modules: " + Num(c.classes));
    w.ReportLine("Files opened on project load: " + Num(c.vbxOcx + c.sourceFiles) + " (max 384)");
  } else {
    w.ReportLine("Files saved as binary: " + Num(c.binaryFiles));
  }

  w.ReportHeading("Forms and controls", "");
  w.ReportLine("Forms: " + Num(c.forms) + limit("(max 230)"));
  w.ReportLine("Controls: " + Num(ctx.controls.Count()));

  // What remains after the DLL procedures. It is also the divisor of the averages per procedure,
  // where a project without Basic procedures gives 0.
  const int basicProcs = c.procs - c.dllProcs;
  w.ReportHeading("Procedures", "");
  BoldLine(w, "Procedures: " + Num(c.procs));
  if (phase2) w.ReportLine("Dead procedures: " + Num(c.deadProcs));
  w.ReportLine("");
  w.ReportLine("Procedures, Basic: " + Num(basicProcs));
  w.ReportLine("Procedures, DLL:   " + Num(c.dllProcs));
  w.ReportLine("");
  w.ReportLine("Procedures, Global:  " + Num(c.publicProcs));
  // Private procedures and Subs are remainders: every table entry that is not public, or not a
  // function, falls under them.
  w.ReportLine("Procedures, Private: " + Num(c.procs - c.publicProcs));
  w.ReportLine("");
  w.ReportLine("Subs: " + Num(c.procs - c.functions));
  w.ReportLine("Functions: " + Num(c.functions));
  w.ReportLine("");
  w.ReportLine("Procedures + modules + forms: " + Num(c.procs + c.sourceFiles) + limit("(max 5200)"));

  w.ReportHeading("Variables and constants", "");
  // Uses variables and not idents, so events are left out here. The identifier totals below do
  // include them.
  BoldLine(w, "Total variables and constants: " + Num(c.variables + c.locals));
  if (phase2) w.ReportLine("- Dead variables and constants: " + Num(c.unreferenced));
  w.ReportLine("");
  BoldLine(w, "Global and module-level variables and constants: " + Num(c.variables));
  w.ReportLine("- Global variables: " + Num(c.globals - c.globalConsts));
  w.ReportLine("- Global constants: " + Num(c.globalConsts));
  w.ReportLine("- Module-level variables: " + Num(c.moduleLevel - c.moduleConsts));
  w.ReportLine("- Module-level constants: " + Num(c.moduleConsts));
  w.ReportLine("");
  BoldLine(w, "Procedure-level variables and constants: " + Num(c.locals));
  w.ReportLine("- Procedure-level constants: " + Num(c.procConsts));
  w.ReportLine("- Procedure-level variables: " + Num(c.locals - c.parameters - c.procConsts));
  w.ReportLine("- Procedure parameters: " + Num(c.parameters));

  if (vb5) {
    const std::int64_t names = c.idents + c.locals + c.sourceFiles + c.dllProcs;
    w.ReportHeading("Number of identifiers", "");
    w.ReportLine("Total number of identifiers: " + Num(names + ctx.controls.Count()));
  } else if (vb4) {
    const std::int64_t names = c.idents + c.locals + c.sourceFiles + c.dllProcs;
    w.ReportHeading("Number of identifiers", "");
    w.ReportLine("Total number of identifiers: " + Num(names + ctx.controls.Count()) +
                 " (max 32000)");
    w.ReportHeading("Project name table", "");
    // Adding 0.5 before the cut rounds to the nearest kilobyte: 2600 names / 1024 is 2.54, which
    // gives 3. The controls count in the identifier total above but not in this size.
    w.ReportLine("Project name table size (approx): " +
                 Num(static_cast<std::int64_t>(names / 1024.0 + 0.5)) + " kB (max 32 kB)");
  } else {
    // Sums the name weights of globals, DLL procedures and files, and is rounded to kilobytes in
    // the same way: a weight of 1500 gives 1.
    const std::int64_t weight = c.globalNameWeight + c.dllNameWeight + c.fileNameWeight;
    w.ReportHeading("Global symbol table", "");
    w.ReportLine("Global symbol table size (approx): " +
                 Num(static_cast<std::int64_t>(weight / 1024.0 + 0.5)) + " kB (max 64 kB)");
  }

  // The size in kilobytes as the main window shows it.
  const std::int64_t sourceKb = ctx.status.TotalSourceBytes / 1024;
  const int basicFiles = ctx.project.SourceFileCount;
  w.ReportHeading("Code size", "");
  w.ReportLine("Lines of code: " + Num(c.totalLines));
  w.ReportLine("Bytes of code: " + Num(sourceKb) + " kB");
  w.ReportLine("");
  w.ReportBoldLine("Averages");
  // Averages of lines are whole numbers cut downwards, those of bytes keep one decimal: 1000 lines
  // in 3 modules give 333, and 100 kB give "33.3 kB".
  w.ReportLine("Lines of code per module: " + Num(WholeRatio(c.totalLines, basicFiles)));
  w.ReportLine("Bytes of code per module: " +
               RatioOneDecimal(static_cast<double>(sourceKb), basicFiles) + " kB");
  w.ReportLine("");
  w.ReportLine("Lines of code per procedure: " + Num(WholeRatio(c.totalLines, basicProcs)));
  w.ReportLine("Bytes of code per procedure: " +
               RatioOneDecimal(static_cast<double>(sourceKb), basicProcs) + " kB");

  if (c.withComplexity > 0) ReportComplexity(ctx, w, c);
  w.EndReport();
}

}  // namespace qm
