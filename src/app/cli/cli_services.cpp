/*
 * Builds the services in an order where each can use the one before, then lends them to a Context.
 * Attach hands out pointers into this object, so it must outlive their use.
 */
#include "app/cli/cli_services.h"

#include <filesystem>

#include "app/code_page_setting.h"
#include "app/startup_paths.h"

namespace qm::cli {

// Members are initialised in the order of their declaration: settings needs paths.startDir, and
// codePage reads settings.
CliServices::CliServices(const CliOptions& options)
    : paths(DiscoverProgramPaths()),
      settings(SettingsFilePath(options.settingsFile, PathEnvironment::FromProcess(), paths.startDir)),
      fs(&settings),
      codePage(options.codePage != 0 ? options.codePage : ReadCodePageSetting(settings)) {}

void CliServices::Attach(Context& ctx) {
  // Set first, since fs and dialogs are given its address.
  ctx.run.codePage = CodePage(codePage);
  fs.UseCodePage(&ctx.run.codePage);
  dialogs.UseCodePage(&ctx.run.codePage);
  ctx.svc.fs = &fs;
  ctx.svc.settings = &settings;
  ctx.svc.dialogs = &dialogs;
  ctx.svc.events = &events;
  ctx.svc.view = &view;
  SetProgramFolders(ctx.svc, fs, paths);
}

std::string CliServices::ProjectDosPath(const std::string& hostPath) {
  std::filesystem::path path(hostPath);
  if (path.is_relative()) path = std::filesystem::path(paths.startDir) / path;
  auto dos = fs.ToDosPath(path.lexically_normal().string());
  return dos ? *dos : "";
}

}  // namespace qm::cli
