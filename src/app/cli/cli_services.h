// The services of a headless run: the host file system, the settings file, dialogs
// that answer at once and echo to stderr, no event pump and a main window that shows
// nothing.
#pragma once

#include <iostream>
#include <string>

#include "app/cli/cli_options.h"
#include "model/context.h"
#include "model/main_view.h"
#include "platform/event_pump.h"
#include "platform/host_file_system.h"
#include "platform/ini_file.h"
#include "platform/posix/scripted_dialogs.h"
#include "platform/program_paths.h"

namespace qm::cli {

struct CliServices {
  explicit CliServices(const CliOptions& options);
  CliServices(const CliServices&) = delete;
  CliServices& operator=(const CliServices&) = delete;

  // Hands the services, the program folders and the code page to ctx.
  void Attach(Context& ctx);
  // The DOS path of a project named by a host path (relative to the start folder);
  // empty when no drive covers it.
  std::string ProjectDosPath(const std::string& hostPath);

  ProgramPaths paths;
  IniFile settings;
  HostFileSystem fs;
  ScriptedDialogs dialogs{&std::cerr};
  NullEventPump events;
  MainView view;
  int codePage;  // --codepage, else the setting
};

}  // namespace qm::cli
