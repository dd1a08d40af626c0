// What every window test runs over: a settings file in a temporary home, the host file
// system, message boxes and file dialogs (the real ones or scripted answers), an event
// pump that does nothing, and a context with the program's folders.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>
#include <type_traits>

#include "app/startup_paths.h"
#include "platform/host_file_system.h"
#include "platform/ini_file.h"
#include "model/context.h"

namespace qm::test {

template <typename DialogsType>
struct DesktopServices {
  QTemporaryDir home;
  IniFile settings{home.filePath("QUILLMAP.INI").toStdString()};
  HostFileSystem fs{&settings};
  DialogsType dialogs = MakeDialogs();
  NullEventPump events;
  Context ctx;

  DesktopServices() {
    ctx.svc.fs = &fs;
    ctx.svc.settings = &settings;
    ctx.svc.dialogs = &dialogs;
    ctx.svc.events = &events;
    SetProgramFolders(ctx.svc, fs, {QUILLMAP_BINARY_DIR, home.path().toStdString(), QUILLMAP_SOURCE_DIR});
  }
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  // The DOS path of a file of the source tree ("examples/vb4/INVENTRY.VBP"); empty when
  // it has none.
  std::string SourceDos(const QString& relative) {
    auto dos = fs.ToDosPath((QString(QUILLMAP_SOURCE_DIR) + "/" + relative).toStdString());
    return dos ? *dos : "";
  }
  std::string Setting(const char* section, const char* key) {
    return settings.Read(section, key).value_or("<missing>");
  }

 private:
  // The real dialogs need the file system; scripted ones need nothing.
  DialogsType MakeDialogs() {
    if constexpr (std::is_constructible_v<DialogsType, FileSystem&>) return DialogsType(fs);
    else return DialogsType();
  }
};

}  // namespace qm::test
