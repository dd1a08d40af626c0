// Times one analysis in the desktop program's main window (its MainView, its event
// pump) and, with --headless, the same analysis in the same process with nothing shown:
//   desktop_analysis_bench [--headless] PROJECT.VBP   (QT_QPA_PLATFORM=offscreen or a display)
#include "platform/allocator_tuning.h"
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <string>

#include "app/desktop/main_window.h"
#include "app/startup_paths.h"
#include "platform/host_file_system.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_event_pump.h"
#include "project/open_project.h"

int main(int argc, char** argv) {
  qm::TuneAllocatorForLargeTables();
  QApplication app(argc, argv);
  bool headless = argc > 2 && std::string(argv[1]) == "--headless";
  const char* projectArg = argv[argc - 1];
  if (argc < 2) {
    std::fprintf(stderr, "usage: desktop_analysis_bench [--headless] PROJECT\n");
    return 2;
  }
  qm::PathEnvironment env = qm::PathEnvironment::FromProcess();
  qm::ProgramPaths paths = qm::DiscoverProgramPaths(env);
  qm::IniFile settings(qm::SettingsFilePath("", env, paths.startDir));
  qm::HostFileSystem fs(&settings);
  qm::QtDialogs dialogs(fs);
  qm::QtEventPump events;
  // A large project may fill the reference table; its message is answered at once, as
  // the command line answers it, so that the time is the analysis's own.
  for (int i = 0; i < 8; ++i) dialogs.QueueAnswer(qm::MessageAnswer::Ok);
  qm::Context ctx;
  ctx.svc.fs = &fs;
  ctx.svc.settings = &settings;
  ctx.svc.dialogs = &dialogs;
  qm::NullEventPump noEvents;
  ctx.svc.events = headless ? static_cast<qm::EventPump*>(&noEvents) : &events;
  qm::SetProgramFolders(ctx.svc, fs, paths);
  qm::MainWindow window(ctx);
  qm::MainView nothingShown;
  ctx.svc.view = headless ? &nothingShown : static_cast<qm::MainView*>(&window);
  if (!headless) window.show();
  QApplication::processEvents();

  auto project = fs.ToDosPath(projectArg);
  if (!project) return 1;
  auto start = std::chrono::steady_clock::now();
  bool read = qm::OpenProject(ctx, *project);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s analysis: %.3f s (%s)\n", headless ? "headless" : "desktop", seconds,
              read && ctx.status.Processed_OK ? "complete" : "incomplete");
  return read && ctx.status.Processed_OK ? 0 : 1;
}
