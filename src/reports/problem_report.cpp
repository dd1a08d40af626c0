/*
 * Writes the problem report as a fixed run of sections, and answers the single questions behind
 * some of them for other callers. ReportProblems first groups the identifier and procedure tables
 * by file and passes both groupings to the two sections that list names under file headings; the
 * other sections scan their tables directly. Sections that need analysis results compare
 * AnalysisState with the phase they depend on and print a "not ended" line instead of a list when
 * it is too low. The tables count from 1, so 0 serves throughout as "no file" or "no procedure".
 */
#include "reports/problem_report.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "parser/frx_icon.h"
#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "project/file_table.h"
#include "reports/report_sections.h"
#include "symbols/declaration_text.h"
#include "symbols/procedure_title.h"
#include "xref/ident_dead.h"
#include "xref/listed_dead_locals.h"
#include "xref/liveness.h"

namespace qm {

namespace {

void ItalicLine(ReportWriter& w, std::string_view text) {
  w.SetReportItalic(true);
  w.ReportLine(text);
  w.SetReportItalic(false);
}

void ReportTotal(ReportWriter& w, int count) {
  if (count == 0) {
    w.ReportLine("None");
    return;
  }
  // The blank line sets the total apart from the last entry. An empty list gets "None" and no
  // total.
  w.ReportLine("");
  ItalicLine(w, "Total: " + std::to_string(count));
}

// Indexes of the records of each file, in table order; element f for file f.
template <typename Record>
std::vector<std::vector<int>> ByFile(const Context& ctx, const Table<Record>& table) {
  // One element more than there are files, so that a file index is used unchanged: 3 files give 4
  // elements, and element 0 stays empty.
  std::vector<std::vector<int>> out(static_cast<size_t>(ctx.files.Count()) + 1);
  for (int i = 1; i <= table.Count(); ++i) {
    int f = table[i].FileIndex;
    // A record whose file index lies outside the file table is dropped here. It then appears in no
    // section built from these lists, though sections that scan the table itself still see it.
    if (f >= 1 && f <= ctx.files.Count()) out[static_cast<size_t>(f)].push_back(i);
  }
  return out;
}

// The headings of one file in the identifier sections: the file's display name once,
// "(declarations)" before its module-level names, each procedure's title once.
class FileHeadings {
 public:
  FileHeadings(const Context& ctx, ReportWriter& w, int fileIndex)
      : ctx_(ctx), w_(w), file_(fileIndex) {}

  // Has to come before any BeforeLocalOf of the same file: once a local has made the file name
  // appear, "(declarations)" is no longer printed. Both callers therefore finish the module-level
  // names before they start on the locals.
  void BeforeModuleLevel() {
    if (!fileShown_) {
      ShowFile();
      w_.ReportBoldLine("(declarations)");
    }
  }
  // Only the last procedure is remembered, so the locals must arrive grouped by procedure, as
  // ForEachLocal delivers them; mixed order would repeat titles. proc_ starts at 0, an index no
  // procedure has, so the first local always prints its title.
  void BeforeLocalOf(int procIndex) {
    if (!fileShown_) ShowFile();
    if (proc_ != procIndex) {
      proc_ = procIndex;
      w_.ReportBoldLine(ProcedureTitle(ctx_, procIndex));
    }
  }

 private:
  // Runs only when there is an entry to list, so a file without findings leaves no trace in the
  // section.
  void ShowFile() {
    fileShown_ = true;
    w_.ReportLine("");
    // A form-like file of Visual Basic 5/6 is named with its kind, as it is nothing a
    // form or module name tells apart.
    std::string kind = Version5KindName(ctx_.files[file_]);
    w_.ReportBoldLine(FileDisplayName(ctx_, file_) + (kind.empty() ? "" : " (" + kind + ")"));
  }
  const Context& ctx_;
  ReportWriter& w_;
  int file_;
  bool fileShown_ = false;
  int proc_ = 0;
};

// Each local of each procedure of the file, in table order.
template <typename Visit>
void ForEachLocal(const Context& ctx, const std::vector<int>& procsOfFile, Visit visit) {
  for (int p : procsOfFile) {
    const ProcRecord& proc = ctx.procs[p];
    // A FirstLocal below 1 means the procedure has no locals. The loop also stops at the end of
    // the locals table, whatever LastLocal says.
    if (proc.FirstLocal < 1) continue;
    for (int l = proc.FirstLocal; l <= proc.LastLocal && l <= ctx.locals.Count(); ++l)
      visit(p, ctx.locals[l]);
  }
}

// The callers pass only identifiers that IsIdentDead has accepted. The note picks out those that
// are still assigned somewhere; for the rest the second column stays empty.
std::string_view AssignmentNote(const IdentRecord& ident) {
  return ident.AssignCount > 0 ? "Used only in assignment" : "";
}

// The names of the files that have the problem, or "None".
template <typename HasProblem>
void ReportFilesWith(const Context& ctx, ReportWriter& w, HasProblem hasProblem) {
  int count = 0;
  for (int f = 1; f <= ctx.files.Count(); ++f) {
    if (!hasProblem(ctx.files[f])) continue;
    w.ReportLine(FileNameOnly(ctx, f));
    ++count;
  }
  if (count == 0) w.ReportLine("None");
}

// Needs no phase check, unlike most sections: it reads only flags of the file records.
void BinaryFiles(const Context& ctx, ReportWriter& w) {
  w.ReportHeading("Basic Files Saved As Binary", "");
  ReportFilesWith(ctx, w, [](const FileRecord& file) { return file.IsBasic && file.IsBinary; });
}

void WithoutOptionExplicit(const Context& ctx, ReportWriter& w) {
  w.ReportHeading("Files Without Option Explicit", "");
  if (ctx.status.AnalysisState < kPhase1Finished) {
    w.ReportLine(kPhase1NotEndedLine);
    return;
  }
  ReportFilesWith(ctx, w, [](const FileRecord& file) {
    // Binary files are left out because the section before this one already names them.
    return file.IsBasic && !file.IsBinary && !file.HasOptionExplicit;
  });
}

void DeadProcedures(const Context& ctx, ReportWriter& w) {
  w.ReportHeading("Dead Procedures", "");
  if (ctx.status.AnalysisState < kAnalysisComplete) {
    w.ReportLine(kPhase2NotEndedLine);
    return;
  }
  int count = 0;
  for (int p = 1; p <= ctx.procs.Count(); ++p) {
    const ProcRecord& proc = ctx.procs[p];
    if (!IsProcDead(proc)) continue;
    std::string name(TrimBlanks(proc.Name));
    if (proc.IsDeclare) {
      // The FileIndex of a DLL procedure is its library, so the module with the Declare has to be
      // looked up. The entry reads "module (library)"; without a declaring file only the library
      // in parentheses remains.
      int declaring = DeclaringFileOf(ctx, p);
      std::string where = declaring > 0 ? FileDisplayName(ctx, declaring) : std::string();
      w.ReportPair(name, where + " (" + FileDisplayName(ctx, proc.FileIndex) + ")");
    } else {
      w.ReportPair(name, FileDisplayName(ctx, proc.FileIndex));
    }
    ++count;
  }
  ReportTotal(w, count);
}

void DeadIdentifiers(const Context& ctx, ReportWriter& w, const std::vector<std::vector<int>>& identsByFile,
                     const std::vector<std::vector<int>>& procsByFile) {
  w.ReportHeading("Dead Variables and Constants", "");
  // Printed before the phase check, so this line stands under the heading even when the list
  // itself cannot be given yet.
  ItalicLine(w, "Excluding event parameters");
  if (ctx.status.AnalysisState < kAnalysisComplete) {
    w.ReportLine(kPhase2NotEndedLine);
    return;
  }
  // One object serves the whole section, across all files. A local has to pass both IsIdentDead
  // and its Lists to be printed.
  ListedDeadLocals listed(ctx);
  int count = 0;
  for (int f = 1; f <= ctx.files.Count(); ++f) {
    // A new object for each file resets what has been shown, so every file with findings gets its
    // own name line.
    FileHeadings headings(ctx, w, f);
    for (int i : identsByFile[static_cast<size_t>(f)]) {
      const IdentRecord& ident = ctx.idents[i];
      // Events are skipped here because EventsNeverRaised lists them under a heading of their own.
      if (!IsIdentDead(ctx, ident) || ident.Kind == kEventIdent) continue;
      headings.BeforeModuleLevel();
      w.ReportPair(IdentDeclText(ctx, ident), AssignmentNote(ident));
      ++count;
    }
    ForEachLocal(ctx, procsByFile[static_cast<size_t>(f)], [&](int p, const IdentRecord& local) {
      if (!IsIdentDead(ctx, local) || !listed.Lists(p, local)) return;
      headings.BeforeLocalOf(p);
      w.ReportPair(IdentDeclText(ctx, local), AssignmentNote(local));
      ++count;
    });
  }
  ReportTotal(w, count);
}

void UntypedVariables(const Context& ctx, ReportWriter& w, const std::vector<std::vector<int>>& identsByFile,
                      const std::vector<std::vector<int>>& procsByFile) {
  w.ReportHeading("Variables with no type", "");
  ItalicLine(w, "(Implicit variants)");
  // Phase 1 is enough here, since only the declarations are examined and not their uses; the
  // dead-code sections wait for phase 2.
  if (ctx.status.AnalysisState < kPhase1Finished) {
    w.ReportLine(kPhase1NotEndedLine);
    return;
  }
  auto untyped = IsUntypedVariable;
  int count = 0;
  for (int f = 1; f <= ctx.files.Count(); ++f) {
    FileHeadings headings(ctx, w, f);
    for (int i : identsByFile[static_cast<size_t>(f)]) {
      const IdentRecord& ident = ctx.idents[i];
      if (!untyped(ident)) continue;
      headings.BeforeModuleLevel();
      w.ReportLine(IdentDeclText(ctx, ident));
      ++count;
    }
    ForEachLocal(ctx, procsByFile[static_cast<size_t>(f)], [&](int p, const IdentRecord& local) {
      if (!untyped(local)) return;
      headings.BeforeLocalOf(p);
      w.ReportLine(IdentDeclText(ctx, local));
      ++count;
    });
  }
  ReportTotal(w, count);
}

// Visual Basic 5/6: an event that no RaiseEvent names reaches no handler.
void EventsNeverRaised(const Context& ctx, ReportWriter& w) {
  w.ReportHeading("Events never raised", "");
  if (ctx.status.AnalysisState < kAnalysisComplete) {
    w.ReportLine(kPhase2NotEndedLine);
    return;
  }
  int count = 0;
  for (int i = 1; i <= ctx.idents.Count(); ++i) {
    const IdentRecord& ident = ctx.idents[i];
    if (ident.Kind != kEventIdent || !IsIdentDead(ctx, ident)) continue;
    w.ReportPair(std::string(TrimBlanks(ident.Name)), FileDisplayName(ctx, ident.FileIndex));
    ++count;
  }
  ReportTotal(w, count);
}

void ComplexProcedures(const Context& ctx, ReportWriter& w) {
  w.ReportHeading("Procedures with Cyclomatic Complexity >= 10", "");
  if (ctx.status.AnalysisState < kAnalysisComplete) {
    w.ReportLine(kPhase2NotEndedLine);
    return;
  }
  int count = 0;
  for (int p = 1; p <= ctx.procs.Count(); ++p) {
    const ProcRecord& proc = ctx.procs[p];
    // The limit is inclusive, as the heading says: 10 is listed, 9 is not.
    if (proc.Complexity < 10) continue;
    w.ReportPair(std::string(TrimBlanks(proc.Name)) + " (" + std::to_string(proc.Complexity) + ")",
                 FileDisplayName(ctx, proc.FileIndex));
    ++count;
  }
  if (count == 0) w.ReportLine("None");
}

}  // namespace

// Only the last picture property of a control is kept, so the form's icon text is
// known when that property is its Icon.
bool FormLacksIcon(const Context& ctx, const FileRecord& form) {
  // The form's own record is expected at FirstControl. If that index is outside the table, or the
  // record there is neither a Form nor an MDIForm, the form counts as having no icon.
  if (form.FirstControl < 1 || form.FirstControl > ctx.controls.Count()) return true;
  const ControlRecord& own = ctx.controls[form.FirstControl];
  std::string_view type = TrimBlanks(own.TypeName);
  if (!TextEquals(type, "Form") && !TextEquals(type, "MDIForm")) return true;
  std::string_view icon =
      TextEquals(TrimBlanks(own.PictureProperty), "Icon") ? TrimBlanks(own.PictureFile) : "";
  // The text "0" counts as no icon, just like an empty one.
  return icon.empty() || icon == "0";
}

namespace {

void FormsWithoutIcon(const Context& ctx, ReportWriter& w) {
  w.ReportHeading("Minimizable Forms Without Specified Icon", "");
  int count = 0;
  for (int f = 1; f <= ctx.files.Count(); ++f) {
    const FileRecord& file = ctx.files[f];
    if (!file.IsForm || !file.MinButton || !FormLacksIcon(ctx, file)) continue;
    w.ReportLine(TrimBlanks(file.FormName));
    ++count;
  }
  if (count == 0) w.ReportLine("None");
}

}  // namespace

// The type name is trimmed first, so one made of blanks counts as missing. Constants are left out
// whether typed or not.
bool IsUntypedVariable(const IdentRecord& ident) {
  // An event has no type, and is no variable.
  return !ident.IsConst && ident.Kind != kEventIdent && TrimBlanks(ident.TypeName).empty();
}

int DeclaringFileOf(const Context& ctx, int procIndex) {
  if (procIndex < 1 || procIndex > ctx.procs.Count()) return 0;
  const ProcRecord& proc = ctx.procs[procIndex];
  // The n-th procedure of a name in a library was copied from the n-th Declare of that
  // name for that library, so a name declared in several modules finds each its own.
  auto sameDeclared = [&](const ProcRecord& other) {
    return other.FileIndex == proc.FileIndex &&
           ctx.run.codePage.NamesEqual(RightTrim(other.Name), RightTrim(proc.Name));
  };
  // The rank is the number of earlier DLL procedures with the same library and name. If such
  // procedures stand at 4, 9 and 12, index 9 has rank 1 and takes the second matching Declare.
  int rank = 0;
  for (int p = 1; p < procIndex; ++p)
    if (ctx.procs[p].IsDeclare && sameDeclared(ctx.procs[p])) ++rank;
  int first = 0;
  for (int d = 1; d <= ctx.declares.Count(); ++d) {
    const DeclareRecord& decl = ctx.declares[d];
    if (!sameDeclared(decl.Proc)) continue;
    if (first == 0) first = decl.DeclaringFile;
    // The test uses the rank before it is lowered: with rank 1 the first match compares 1 and goes
    // on, the second compares 0 and returns. When there are fewer Declares than the rank asks for,
    // the loop runs out and the first match is the answer, or 0 if nothing matched.
    if (rank-- == 0) return decl.DeclaringFile;
  }
  return first;
}

std::vector<int> DeclaringFiles(const Context& ctx) {
  std::vector<int> out(static_cast<size_t>(ctx.procs.Count()) + 1, 0);
  // Declares and DLL procedures are matched as DeclaringFileOf matches them: by library
  // and by name without regard to case, the n-th procedure to the n-th Declare.
  auto key = [&](const ProcRecord& p) {
    // The colon keeps the file number apart from the name. Lowering the name here stands in for
    // NamesEqual in DeclaringFileOf, so the two must keep the same idea of equal names or the
    // functions will give different answers.
    return std::to_string(p.FileIndex) + ':' + ctx.run.codePage.Lower(RightTrim(p.Name));
  };
  struct Declared {
    std::vector<int> files;  // the declaring files, in table order
    size_t procsSeen = 0;
  };
  std::unordered_map<std::string, Declared> byName;
  for (int d = 1; d <= ctx.declares.Count(); ++d)
    byName[key(ctx.declares[d].Proc)].files.push_back(ctx.declares[d].DeclaringFile);
  // The procedures are visited in table order, so procsSeen gives each one the rank
  // DeclaringFileOf would count for it. This pass must follow the one that collects the Declares.
  for (int p = 1; p <= ctx.procs.Count(); ++p) {
    if (!ctx.procs[p].IsDeclare) continue;
    auto it = byName.find(key(ctx.procs[p]));
    if (it == byName.end()) continue;
    Declared& declared = it->second;
    const size_t rank = declared.procsSeen++;
    // An entry exists in byName only after a file was added to it, so files[0] is present. It is
    // the same fallback to the first Declare that DeclaringFileOf uses.
    out[static_cast<size_t>(p)] = rank < declared.files.size() ? declared.files[rank] : declared.files[0];
  }
  return out;
}

bool ProjectLacksExeIcon(Context& ctx) {
  // An ActiveX DLL or control is no program with an icon of its own.
  const std::string_view type = ctx.project.ProjectType;
  if (TextEquals(type, "OleDll") || TextEquals(type, "Control")) return false;
  return !ProjectIconTaken(ctx);
}

bool ProjectIconTaken(Context& ctx) {
  const std::string_view iconForm = TrimBlanks(ctx.project.IconForm);
  // With no icon form named, no icon is taken, and ProjectLacksExeIcon then reports it missing for
  // a project that builds a program.
  if (iconForm.empty()) return false;
  for (int f = 1; f <= ctx.files.Count(); ++f) {
    const FileRecord& file = ctx.files[f];
    if (!file.IsForm || !ctx.run.codePage.NamesEqual(TrimBlanks(file.FormName), iconForm)) continue;
    // The first form with the right name decides; later files are not tried, even when this one
    // yields no icon.
    return !ReadFormIcon(ctx, f).empty();
  }
  return false;
}

void ReportProblems(Context& ctx, ReportWriter& w) {
  // Grouped once and shared by both identifier sections, which would otherwise have to search the
  // whole tables for each file.
  const auto identsByFile = ByFile(ctx, ctx.idents);
  const auto procsByFile = ByFile(ctx, ctx.procs);

  w.BeginReport();
  w.ReportTitle("Problem report");
  BinaryFiles(ctx, w);
  WithoutOptionExplicit(ctx, w);
  DeadProcedures(ctx, w);
  DeadIdentifiers(ctx, w, identsByFile, procsByFile);
  if (ctx.project.VbVersion >= 5) EventsNeverRaised(ctx, w);
  UntypedVariables(ctx, w, identsByFile, procsByFile);
  ComplexProcedures(ctx, w);
  // FormsWithoutIcon has no phase check of its own, so it is made here, with the same heading
  // repeated. The EXE icon line waits for phase 1 too.
  if (ctx.status.AnalysisState < kPhase1Finished) {
    w.ReportHeading("Minimizable Forms Without Specified Icon", "");
    w.ReportLine(kPhase1NotEndedLine);
  } else {
    FormsWithoutIcon(ctx, w);
    // The heading is the whole message, with no lines below it. The title line further down works
    // the same way but does not depend on the analysis.
    if (ProjectLacksExeIcon(ctx)) w.ReportHeading("EXE file icon not specified", "");
  }
  if (!ctx.project.TitleGiven) w.ReportHeading("EXE file title not specified", "");
  w.EndReport();
}

}  // namespace qm
