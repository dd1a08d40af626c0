/*
 * Takes the project's totals from the context's tables and status counters, and gives them out
 * either as a list of label and value pairs or straight to the view's labels. The list is computed
 * afresh by walking the procedure and identifier tables. The label updates are meant to run often
 * during the analysis, so they keep a running event count in the context's analysis cache. The
 * help text is chosen by the same value labels, after caption labels have been translated to them.
 */
#include "analysis/statistics.h"

#include <array>

namespace qm {

namespace {

// Without a view nothing is shown, so callers need no check of their own.
void ShowNumber(Context& ctx, std::string_view control, long long value) {
  if (ctx.svc.view) ctx.svc.view->SetLabel(control, std::to_string(value));
}

// Before ProcessDLLProcs the procedure table holds only source procedures, which is
// the count the window showed; the declared ones are appended after all of them.
long long SourceProcedureCount(const Context& ctx) {
  long long count = 0;
  for (int p = 1; p <= ctx.ProcCount(); ++p)
    if (!ctx.procs[p].IsDeclare) ++count;
  return count;
}

// The non-local variables and constants: a Visual Basic 5/6 event is a name of its file
// but no variable, and the summary does not count it either.
long long ModuleLevelVariableCount(const Context& ctx) {
  long long count = 0;
  for (int i = 1; i <= ctx.idents.Count(); ++i)
    if (ctx.idents[i].Kind != kEventIdent) ++count;
  return count;
}

// Pairs a caption label with the value label whose help text it shares. Two captions may lead to
// one value, as lSourceSize and kbSourceSize do.
struct CaptionOf {
  std::string_view caption;
  std::string_view value;
};
constexpr std::array<CaptionOf, 10> kCaptions = {{
    {"lAllFiles", "AllFiles"},
    {"BinaryFilesLabel", "BinaryFiles"},
    {"lSourceFiles", "SourceFiles"},
    {"lSourceSize", "SourceSize"},
    {"kbSourceSize", "SourceSize"},
    {"lblSource", "SourceLines"},
    {"lProcedures", "Procedures"},
    {"lVarsAndConsts", "VarsAndConsts"},
    {"lLocalVarsAndConsts", "LocalVarsAndConsts"},
    {"lIFDeps", "iRefs"},
}};

}  // namespace

std::vector<std::pair<std::string, long long>> StatisticsValues(const Context& ctx) {
  // The size is an integer division, so a part of a kilobyte is dropped: 2047 bytes give 1.
  return {
      {"AllFiles", ctx.FileCount()},
      {"SourceFiles", ctx.status.SourceFilesShown},
      {"BinaryFiles", ctx.status.BinaryFilesShown},
      {"SourceSize", ctx.status.TotalSourceBytes / 1024},
      {"SourceLines", ctx.status.TotalSourceLines},
      {"Procedures", SourceProcedureCount(ctx)},
      {"VarsAndConsts", ModuleLevelVariableCount(ctx)},
      {"LocalVarsAndConsts", ctx.locals.Count()},
      {"iRefs", ctx.identRefs.Count()},
  };
}

std::string StatisticsHelpText(const Context& ctx, std::string_view control) {
  // A caption is replaced by its value label, so the tests below know only value labels. No value
  // label is itself a caption, so going on through the table after a match changes nothing.
  for (const CaptionOf& c : kCaptions)
    if (control == c.caption) control = c.value;

  const bool vb5 = ctx.project.VbVersion >= 5;
  if (control == "AllFiles") {
    if (vb5)
      return "Files: The number of all files in your project, including OCX, FRX, CTX, type "
             "library, referenced project and DLL files.";
    return "Files: The number of all files in your project, including VBX, OCX, FRX and DLL "
           "files.";
  }
  if (control == "SourceFiles")
    return "Source files: The number of Visual Basic form and code files in your project";
  if (control == "BinaryFiles") {
    if (vb5)
      return "Binary files: The number of VB form and code files saved as binary. Applies to "
             "VB 3.0 projects only. In VB 5.0 and 6.0, this should always be 0.";
    return "Binary files: The number of VB form and code files saved as binary. Applies to VB "
           "3.0 projects only. In VB 4.0, this should always be 0.";
  }
  if (control == "SourceSize")
    return "Source size: The total size of your Visual Basic form and code files";
  if (control == "SourceLines") return "Source lines: The lines of code in your project.";
  if (control == "Procedures") {
    // The limit here is 4, not the 5 of vb5: a version 4 project gets the property wording here
    // but the older wording for files.
    if (ctx.project.VbVersion >= 4)
      return "Procedures: The number of subs and functions in your project, including "
             "property subs and functions.";
    return "Procedures: The number of subs and functions in your project.";
  }
  if (control == "VarsAndConsts")
    return "Vars & consts: The number of variables and constants, excluding any "
           "procedure-level ones.";
  if (control == "LocalVarsAndConsts")
    return "Local vars & consts: The number of procedure-level variables, constants and "
           "parameters";
  if (control == "iRefs")
    return "Var & const references: The number of variable and constant references + "
           "assignments.";
  return {};
}

void ShowTableStatistics(Context& ctx) {
  if (!ctx.svc.view) return;
  ShowNumber(ctx, "SourceLines", ctx.status.TotalSourceLines);
  ShowNumber(ctx, "SourceSize", ctx.status.TotalSourceBytes / 1024);
  // This is the whole table, declared procedures included once they are appended, unlike the
  // Procedures value of StatisticsValues.
  ShowNumber(ctx, "Procedures", ctx.ProcCount());
  // Shown after every file: counting all identifiers each time made the file loop
  // quadratic in the project's size.
  AnalysisCache::EventsCounted& counted = ctx.analysisCache.eventsCounted;
  // Fewer identifiers than were already counted means the table was emptied or cut, so the old
  // count is dropped.
  if (counted.through > ctx.idents.Count()) counted = {};
  // Only identifiers added since the last call are examined: with through at 100 and 130 in the
  // table, 101 to 130. An identifier's Kind must therefore be final by the time it is counted
  // here.
  for (int i = counted.through + 1; i <= ctx.idents.Count(); ++i)
    if (ctx.idents[i].Kind == kEventIdent) ++counted.events;
  counted.through = ctx.idents.Count();
  ShowNumber(ctx, "VarsAndConsts", ctx.idents.Count() - counted.events);
  ShowNumber(ctx, "LocalVarsAndConsts", ctx.locals.Count());
}

void ShowReferenceCount(Context& ctx) { ShowNumber(ctx, "iRefs", ctx.identRefs.Count()); }

}  // namespace qm
