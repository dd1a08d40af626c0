// The desktop program for window tests, wired as its main wires it (DesktopProgram),
// over scripted message boxes and file dialogs and a printer that only writes PDF
// files.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QListView>
#include <functional>
#include <memory>

#include "app/desktop/desktop_program.h"
#include "desktop/support/desktop_services.h"
#include "platform/posix/scripted_dialogs.h"
#include "analysis/open_project.h"

namespace qm::test {

struct DesktopSession : DesktopServices<ScriptedDialogs> {
  std::unique_ptr<DesktopProgram> program;
  int beeps = 0;  // refusals of the Report menu's call trees

  // prepare writes settings before the windows read them.
  explicit DesktopSession(const std::function<void(IniFile&)>& prepare = {}) {
    if (prepare) prepare(settings);
    program = std::make_unique<DesktopProgram>(ctx, ReportCommandServices{[this] { ++beeps; }});
    program->output().printer.SetAlwaysPdf(true);
  }
  ~DesktopSession() {
    window().Windows().UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program.reset();
  }

  MainWindow& window() { return program->window(); }
  DesktopOutput& output() { return program->output(); }

  bool Open(const QString& relative) { return OpenProject(ctx, SourceDos(relative)); }
  template <typename T = QWidget>
  T* Find(const char* name) { return window().findChild<T*>(name); }
  QAction* Item(const char* name) { return window().findChild<QAction*>(name); }
};

}  // namespace qm::test
