// The services of a headless analysis over the benchmark folder (drive C:), as
// quillmap-cli sets them up, without a settings file.
#pragma once

#include <memory>

#include "bench_folder.h"
#include "model/context.h"
#include "platform/host_file_system.h"
#include "platform/posix/scripted_dialogs.h"

namespace qm::bench {

class NoSettings final : public SettingsStore {
 public:
  std::optional<std::string> Read(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void Write(const std::string&, const std::string&, const std::string&) override {}
};

struct BenchServices {
  NoSettings settings;
  HostFileSystem fs{&settings, BenchFolder()};
  ScriptedDialogs dialogs;
  NullEventPump events;
  MainView view;

  BenchServices() { fs.MapDrive('C', BenchFolder()); }
  // A fresh model attached to the services.
  std::unique_ptr<Context> NewContext() {
    auto ctx = std::make_unique<Context>();
    ctx->svc.fs = &fs;
    ctx->svc.settings = &settings;
    ctx->svc.dialogs = &dialogs;
    ctx->svc.events = &events;
    ctx->svc.view = &view;
    ctx->svc.programDir = ctx->svc.writableDir = ctx->svc.startDir = "C:\\";
    return ctx;
  }
};

}  // namespace qm::bench
