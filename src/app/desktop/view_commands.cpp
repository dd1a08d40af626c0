#include "app/desktop/view_commands.h"

#include "app/desktop/tools/show_tools.h"
#include "reports/file_report.h"
#include "reports/procedure_report.h"
#include "views/details/connect_details.h"
#include "views/calltree/show_call_tree.h"
#include "views/details/detail_windows.h"

namespace qm {

ViewCommands::ViewCommands(Context& ctx, MainWindow& window, DesktopOutput& output)
    : ctx_(ctx), window_(window), output_(output) {
  DetailHooks hooks;
  hooks.procedureReport = [this](int proc) { ReportSingleProcedure(ctx_, output_.writer, proc); };
  hooks.fileReport = [this](int file) { ReportSingleFile(ctx_, output_.writer, file); };
  hooks.reportWriter = [this] { return &output_.writer; };
  hooks.grayWindows = [this] { return window_.GrayWindows(); };
  details_ = std::make_unique<DetailWindows>(ctx_, &window_, hooks);
  ConnectDetailWindows(window_, *details_);

  auto tree = [this](int kind) {
    return [this, kind] {
      ShowCallTree(ctx_, output_.writer, kind, window_.SelectedFile(), window_.SelectedProcedure(),
                   &window_);
    };
  };
  window_.SetCommand("mViewFileTree", tree(kTreeFiles));
  window_.SetCommand("mViewProcTree0", tree(kTreeAllProcedures));
  window_.SetCommand("mViewProcTree1", tree(kTreeSelectedFile));
  window_.SetCommand("mViewProcTree2", tree(kTreeSelectedProcedure));
  window_.SetCommand("mFileConstants", [this] { ShowConstantsModule(ctx_, &window_); });
  window_.SetCommand("mProjectARJ", [this] { ShowArchive(ctx_, &window_); });
  window_.SetCommand("FrxPictures", [this] { ShowFrxPictures(ctx_, window_.SelectedFile(), &window_); });
}

ViewCommands::~ViewCommands() = default;

}  // namespace qm
