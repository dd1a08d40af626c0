/*
 * Turns a failed analysis step into a question for the user and hands the answer back as a choice;
 * acting on it is left to the caller. For a table step, the names in the procedure and identifier
 * tables are first written out as text lists. The error text is passed in, so it can be taken
 * while the exception is still being handled.
 */
#include "analysis/error_traps.h"

#include <new>

#include "platform/ansi_text.h"
#include "symbols/identifier_tables.h"

namespace qm {

namespace {

void WriteList(Context& ctx, const std::string& name, const std::string& text) {
  std::string error;
  // A list that cannot be written leaves the others and the message to come.
  ctx.svc.fs->WriteFile(JoinDosPath(ctx.svc.writableDir, name, ctx.run.codePage), text, false, &error);
}

void AddLine(std::string& text, std::string_view line) {
  text += line;
  text += "\r\n";
}

}  // namespace

// Rethrows the current exception to find its type, so it must be called from within a catch
// handler; with no exception active, the bare throw ends the program.
std::string CurrentErrorText() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    // This handler has to come before the std::exception one, which would also catch bad_alloc and
    // give the library's wording.
    return "Out of memory";
  } catch (const std::exception& e) {
    std::string text = e.what();
    return text.empty() ? "Unknown error" : text;
  } catch (...) {
    return "Unknown error";
  }
}

std::string JoinDosPath(const std::string& dir, const std::string& name, const CodePage& codePage) {
  if (dir.empty()) return name;
  return codePage.EndsWithCharacter(dir, '\\') ? dir + name : dir + "\\" + name;
}

void WriteDiagnosticLists(Context& ctx) {
  // Without a file system there is nowhere to write, so the tables are not walked at all.
  if (!ctx.svc.fs) return;
  std::string procs, globalProcs, procDecls, idents;
  for (int p = 1; p <= ctx.ProcCount(); ++p) {
    std::string_view name = RightTrim(ctx.procs[p].Name);
    AddLine(procs, name);
    AddLine(procDecls, ProcKindText(ctx, p) + " " + std::string(name));
  }
  for (int g = 1; g <= ctx.publicProcs.Count(); ++g)
    AddLine(globalProcs, RightTrim(ctx.publicProcs[g].Name));
  for (int i = 1; i <= ctx.idents.Count(); ++i) AddLine(idents, RightTrim(ctx.idents[i].Name));

  WriteList(ctx, "errproc.lst", procs);
  WriteList(ctx, "errgproc.lst", globalProcs);
  WriteList(ctx, "errpdecl.lst", procDecls);
  WriteList(ctx, "errident.lst", idents);
}

TrapChoice ReportAnalysisError(Context& ctx, ErrorTrap trap, const std::string& errorText) {
  std::string text;
  if (trap == ErrorTrap::FileLoop) {
    // AnalysisState counts from 0 here, so state 0 is reported as phase 1.
    text = "An error occurred during analysis phase " +
           std::to_string(ctx.status.AnalysisState + 1) + ".";
  } else {
    // The lists are a help for debugging; failing to write them must not hide the message.
    try {
      WriteDiagnosticLists(ctx);
    } catch (...) {
    }
    text = "An error occurred in " + ctx.status.StepName + ". Dumped 4 files named err*.lst in " +
           ctx.svc.writableDir + ". Please send these files to the author for debugging.";
  }
  // With no dialogs nobody can answer, and Abort keeps a caller from retrying endlessly.
  if (!ctx.svc.dialogs) return TrapChoice::Abort;
  switch (ctx.svc.dialogs->MessageBox(text, errorText, MessageIcon::Exclamation,
                                      MessageButtons::AbortRetryIgnore)) {
    case MessageAnswer::Retry: return TrapChoice::Retry;
    case MessageAnswer::Ignore: return TrapChoice::Ignore;
    default: return TrapChoice::Abort;
  }
}

}  // namespace qm
