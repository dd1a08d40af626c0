/*
 * Ties the main window's command names to the report functions, which write through the writer
 * that output holds. List reports first ask a dialog for options, reports on one file or procedure
 * read the window's selection, and tree reports run under a busy pointer. The hooks keep plain
 * pointers and references to the window, the context and the writer, so these must live as long as
 * the hooks can be called.
 */
#include "app/desktop/report_commands.h"

#include <QApplication>

#include "app/desktop/lists/list_dialogs.h"
#include "app/desktop/main_window.h"
#include "app/desktop/output/desktop_output.h"
#include "model/context.h"
#include "reports/call_tree.h"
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

namespace qm {

namespace {

// The busy pointer for the time of a report that may walk large trees.
class BusyPointer {
 public:
  // The destructor undoes this, so the pointer comes back on every way out of the hook, an
  // exception included. Without a dialogs service both do nothing.
  explicit BusyPointer(Context& ctx) : dialogs_(ctx.svc.dialogs) {
    if (dialogs_) dialogs_->SetBusy(true);
  }
  ~BusyPointer() {
    if (dialogs_) dialogs_->SetBusy(false);
  }
  // A copy would end the busy state a second time, and the first time too early.
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  Dialogs* dialogs_;
};

}  // namespace

std::shared_ptr<ListDialogs> ConnectReportCommands(MainWindow& window, Context& ctx, DesktopOutput& output,
                                                   ReportCommandServices services) {
  // Each hook that needs the dialogs holds a share of them, so they last even if the caller drops
  // the returned pointer.
  auto dialogs = std::make_shared<ListDialogs>(window);
  std::function<void()> beep = services.beep ? services.beep : [] { QApplication::beep(); };
  ReportWriter& w = output.writer;
  MainWindow* win = &window;
  Context* c = &ctx;

  window.SetCommand("HideAnalysisListOptions", [dialogs] { dialogs->HideAnalysisOptions(); });
  window.SetCommand("RestoreAnalysisListOptions", [dialogs] { dialogs->RestoreAnalysisOptions(); });

  window.SetCommand("mReportProject", [c, &w] { ReportProjectSummary(*c, w); });
  window.SetCommand("mProjectProblems", [c, &w] { ReportProblems(*c, w); });
  window.SetCommand("mNeedlessGlobals", [c, &w] { ReportNeedlessGlobals(*c, w); });
  window.SetCommand("mReportDLLs", [c, &w] { ReportDlls(*c, w); });
  window.SetCommand("mReportLocalDef", [c, &w] { ReportLocalDefinitions(*c, w); });

  // The options are read only after Ask has returned true; otherwise no report is written.
  window.SetCommand("mProjectListFiles", [c, &w, dialogs] {
    AskListFiles& dialog = dialogs->Files();
    if (dialog.Ask()) ReportFileList(*c, w, dialog.Options());
  });
  window.SetCommand("mProjectListProcedures", [c, &w, dialogs] {
    ListPrcs& dialog = dialogs->Procedures();
    if (dialog.Ask()) ReportProcedureList(*c, w, dialog.Options());
  });
  window.SetCommand("mProjectListVars", [c, &w, dialogs] {
    ListIdents& dialog = dialogs->Idents();
    if (dialog.Ask()) ReportVariableList(*c, w, dialog.Options());
  });

  // The window has already refused binary files and shown the messages of the others.
  window.SetCommand("FileDetailsReport", [c, &w, win] { ReportSingleFile(*c, w, win->SelectedFile()); });
  // The selection is read when the command runs, which is why the window is captured and not a
  // number.
  window.SetCommand("mReportProcedure", [c, &w, win] { ReportSingleProcedure(*c, w, win->SelectedProcedure()); });

  window.SetCommand("mProjectTreeType0", [c, &w] {
    BusyPointer busy(*c);
    ReportProcTreeAll(*c, w);
  });
  // Before the analysis has ended the trees refuse with their message; after it, a
  // missing selection is only a beep.
  window.SetCommand("mProjectTreeType1", [c, &w, win, beep] {
    int file = win->SelectedFile();
    // CheckAnalysisForTree is asked only when nothing is selected. A false result ends in the
    // beep; a true one goes on to the report function with file 0.
    if (file == 0 && !CheckAnalysisForTree(*c)) return beep();
    // Made after the test, so a command that only beeps does not touch the pointer.
    BusyPointer busy(*c);
    ReportProcTreeFile(*c, w, file);
  });
  window.SetCommand("mProjectTreeType2", [c, &w, win, beep] {
    int proc = win->SelectedProcedure();
    if (proc == 0 && !CheckAnalysisForTree(*c)) return beep();
    BusyPointer busy(*c);
    ReportProcTreeSelected(*c, w, proc);
  });
  return dialogs;
}

}  // namespace qm
