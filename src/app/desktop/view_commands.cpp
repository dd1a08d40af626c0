/*
 * Wires the main window's view commands to the detail windows, hypertext, call trees and tools.
 * All of it happens in the constructor: it builds the DetailWindows hub, gives it hooks for
 * reports and hypertext, then gives hypertext hooks that lead back into the hub. The command
 * handlers ask the main window for its selection when they run, so they act on what is selected at
 * that moment.
 */
#include "app/desktop/view_commands.h"

#include "app/desktop/connect_details.h"
#include "app/desktop/tools/show_tools.h"
#include "platform/qt/qt_text.h"
#include "reports/file_report.h"
#include "reports/procedure_report.h"
#include "views/calltree/show_call_tree.h"
#include "views/details/detail_list.h"
#include "views/details/detail_windows.h"
#include "views/details/list_select.h"
#include "views/hypertext/hypertext_form.h"
#include "views/hypertext/show_hypertext.h"

#include <QListWidget>
#include <QPushButton>

namespace qm {

ViewCommands::ViewCommands(Context& ctx, MainWindow& window, DesktopOutput& output)
    : ctx_(ctx), window_(window), output_(output) {
  // The hooks capture this and no locals of the constructor, so they can run after it returns, as
  // long as this object lives.
  DetailHooks hooks;
  hooks.procedureReport = [this](int proc) { ReportSingleProcedure(ctx_, output_.writer, proc); };
  hooks.fileReport = [this](int file) { ReportSingleFile(ctx_, output_.writer, file); };
  hooks.reportWriter = [this] { return &output_.writer; };
  hooks.grayWindows = [this] { return window_.GrayWindows(); };
  hooks.showHypertext = [this](int file, int proc, const std::string& highlight) {
    ShowHypertext(ctx_, file, proc, &window_, highlight);
  };
  // Comes before the hypertext hooks and the connecting call, which work through details_.
  details_ = std::make_unique<DetailWindows>(ctx_, &window_, hooks);
  ConnectDetailWindows(window_, *details_);

  window_.SetCommand(Command::Hypertext, [this] {
    ShowHypertextCommand(ctx_, window_.SelectedFile(), window_.SelectedProcedure(), &window_);
  });
  window_.SetCommand(Command::HypertextOptions, [this] { ShowHypertextOptions(ctx_, &window_); });
  HypertextHooks hyper;
  hyper.listSelect = [this](const std::vector<CallerLine>& lines, const std::string& caption,
                            const std::string& okCaption, QWidget* over) {
    ListSelect* dialog = details_->SelectionDialog(over);
    // Emptied before filling, so that rows of an earlier selection cannot mix with these lines.
    dialog->List()->clear();
    dialog->setWindowTitle(AnsiToQString(ctx_.run.codePage, caption));
    dialog->OkButton()->setText(AnsiToQString(ctx_.run.codePage, okCaption));
    for (const CallerLine& line : lines) AddListItem(dialog->List(), ctx_.run.codePage, line.text, line.proc);
    return dialog->Choose();
  };
  hyper.find = [this](QWidget* over) { return details_->FindProcedure(over); };
  hyper.procedureDetails = [this](int proc, QWidget*) { details_->ShowProcedureDetails(proc); };
  SetHypertextHooks(&window_, hyper);

  // Makes one handler per tree kind. The kind is captured by value, because the parameter is gone
  // by the time the command runs; the selected file and procedure are passed for every kind.
  auto tree = [this](int kind) {
    return [this, kind] {
      ShowCallTree(ctx_, output_.writer, kind, window_.SelectedFile(), window_.SelectedProcedure(),
                   &window_);
    };
  };
  window_.SetCommand(Command::FileCallTree, tree(kTreeFiles));
  window_.SetCommand(Command::ProcTreeAll, tree(kTreeAllProcedures));
  window_.SetCommand(Command::ProcTreeFile, tree(kTreeSelectedFile));
  window_.SetCommand(Command::ProcTreeProcedure, tree(kTreeSelectedProcedure));
  window_.SetCommand(Command::GenerateConstantsModule, [this] { ShowConstantsModule(ctx_, &window_); });
  window_.SetCommand(Command::ArchiveProject, [this] { ShowArchive(ctx_, &window_); });
  // The selected file's index serves as the .FRX index; with one outside the file table,
  // ShowFrxPictures does nothing.
  window_.SetCommand(Command::FrxPictures,
                     [this] { ShowFrxPictures(ctx_, window_.SelectedFile(), &window_); });
}

// Defined here because the header only declares DetailWindows, and unique_ptr needs the complete
// type to delete it.
ViewCommands::~ViewCommands() = default;

}  // namespace qm
