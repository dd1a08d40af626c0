// quillmap: the desktop program. Builds the services and the main window, then opens
// the project named on the command line, or offers the Open Project dialog.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/open_project.h"
#include "app/code_page_setting.h"
#include "app/command_line.h"
#include "app/desktop/desktop_program.h"
#include "app/desktop/output/font_substitutes.h"
#include "app/startup_paths.h"
#include "platform/allocator_tuning.h"
#include "platform/available_cores.h"
#include "platform/ansi_text.h"
#include "platform/host_file_system.h"
#include "platform/ini_file.h"
#include "platform/posix/terminal_launcher.h"
#include "platform/program_paths.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_event_pump.h"
#include "widgets/window_placement.h"

namespace {

int Run(int argc, char** argv) {
  QApplication app(argc, argv);  // takes its own options (-platform, ...) out of argv
  QApplication::setApplicationName("Quillmap");
  qm::InstallFontSubstitutes();
  std::vector<std::string> words(argv + 1, argv + argc);

  qm::PathEnvironment env = qm::PathEnvironment::FromProcess();
  qm::ProgramPaths paths = qm::DiscoverProgramPaths(env);
  qm::IniFile settings(qm::SettingsFilePath("", env, paths.startDir));
  qm::HostFileSystem fs(&settings);
  qm::QtDialogs dialogs(fs);
  if (!settings.ReadError().empty()) {
    // Going on would write the settings over whatever it is.
    dialogs.MessageBox("Settings file " + qm::Utf8ToCp1252(settings.HostPath()) + ": " +
                           settings.ReadError(),
                       "", qm::MessageIcon::Exclamation, qm::MessageButtons::Ok);
    return EXIT_FAILURE;
  }
  qm::QtEventPump events;
  qm::TerminalLauncher launcher;

  qm::StartupOptions startup = qm::ParseCommandLine(words, paths.startDir);
  qm::Context ctx;
  ctx.run.codePage = qm::CodePage(startup.CodePage != 0 ? startup.CodePage : qm::ReadCodePageSetting(settings));
  ctx.svc.fs = &fs;
  ctx.svc.settings = &settings;
  ctx.svc.dialogs = &dialogs;
  ctx.svc.events = &events;
  ctx.svc.launcher = &launcher;
  ctx.run.threads = qm::AvailableCores();
  qm::SetProgramFolders(ctx.svc, fs, paths);

  qm::DesktopProgram program(ctx);
  qm::MainWindow& window = program.window();
  dialogs.SetParent(&window);

  window.ApplyStartupOptions(startup);
  qm::RestoreWindowPlacement(window, settings);
  window.show();

  // Opened once the window is on screen, so that the analysis can be watched.
  QTimer::singleShot(0, &window, [&] {
    if (startup.BadCodePage)
      dialogs.MessageBox(qm::CodePageUsageError("/CODEPAGE", *startup.BadCodePage) + ".", "",
                         qm::MessageIcon::Exclamation, qm::MessageButtons::Ok);
    std::string project;
    if (!startup.ProjectFile.empty()) {
      auto dos = fs.ToDosPath(startup.ProjectFile);
      if (!dos) {
        dialogs.MessageBox("Path not found: " + ctx.run.codePage.FromUtf8(startup.ProjectFile), "", qm::MessageIcon::Exclamation,
                           qm::MessageButtons::Ok);
        return;
      }
      project = *dos;
    }
    qm::OpenProject(ctx, project);
  });

  // Closing the main window remembers its placement, unloads the other windows and
  // deletes the temporary files.
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  qm::TuneAllocatorForLargeTables();
  // The last handler: whatever escapes is reported, never an abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quillmap: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "quillmap: unknown error\n");
  }
  return EXIT_FAILURE;
}
