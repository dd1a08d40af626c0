#include "app/desktop/view_commands.h"

#include "reports/file_report.h"
#include "reports/procedure_report.h"
#include "views/details/connect_details.h"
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
}

ViewCommands::~ViewCommands() = default;

}  // namespace qm
