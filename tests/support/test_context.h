// A context over in-memory services, for engine tests: files are added to fs, dialog
// answers queued on dialogs, and what the engine showed is read back from view.
#pragma once

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "analysis/open_project.h"
#include "model/context.h"
#include "platform/posix/scripted_dialogs.h"
#include "support/memory_file_system.h"
#include "support/memory_settings.h"

namespace qm::test {

// Records what the engine shows in the main window.
class RecordingView final : public MainView {
 public:
  std::vector<std::pair<std::string, int>> fileRows;
  std::vector<std::pair<std::string, int>> gridRows;
  std::map<std::string, std::string> labels;
  std::string caption;
  std::vector<std::string> projectIcons;  // every SetProjectIcon, "" = the default icon
  int windowsUnloaded = 0;
  int menusShown = 0;
  int firstFileSelected = 0;
  std::vector<std::string> groupProjectsOffered;
  int groupProjectChoice = 1;  // what ChooseGroupProject answers; 0 = cancelled

  void SetCaption(const std::string& c) override { caption = c; }
  void ClearLists() override { fileRows.clear(); gridRows.clear(); }
  void AddFileRow(const std::string& text, int fileIndex) override { fileRows.emplace_back(text, fileIndex); }
  void AppendFileRowText(int fileIndex, const std::string& text) override {
    for (auto& row : fileRows)
      if (row.second == fileIndex) row.first += text;
  }
  bool ShowsProcedureGrid() const override { return true; }
  void AddGridRow(const std::string& text, int procIndex) override { gridRows.emplace_back(text, procIndex); }
  void SetLabel(std::string_view control, const std::string& text) override { labels[std::string(control)] = text; }
  void SetProjectIcon(const std::string& iconBytes) override { projectIcons.push_back(iconBytes); }
  void UnloadProjectWindows() override { ++windowsUnloaded; }
  void ShowProjectMenus() override { ++menusShown; }
  void SelectFirstFile() override { ++firstFileSelected; }
  int ChooseGroupProject(const std::vector<std::string>& names) override {
    groupProjectsOffered = names;
    return groupProjectChoice;
  }
};

struct TestContext {
  MemoryFileSystem fs;
  MemorySettings settings;
  ScriptedDialogs dialogs;
  NullEventPump events;
  RecordingView view;
  Context ctx;

  TestContext() {
    ctx.svc.fs = &fs;
    ctx.svc.settings = &settings;
    ctx.svc.dialogs = &dialogs;
    ctx.svc.events = &events;
    ctx.svc.view = &view;
    ctx.svc.programDir = "C:\\QUILLMAP";
    ctx.svc.writableDir = "C:\\QUILLMAP";
    ctx.svc.startDir = "C:\\";
    fs.AddDirectory("C:\\QUILLMAP");
#ifdef QUILLMAP_SOURCE_DIR
    // The keyword list delivered beside the programs, so analyses run as they do for users.
    std::ifstream keywords(QUILLMAP_SOURCE_DIR "/data/freqkeyw.txt", std::ios::binary);
    fs.AddFile("C:\\QUILLMAP\\freqkeyw.txt",
               std::string(std::istreambuf_iterator<char>(keywords), {}));
#endif
    ResetProject(ctx);
  }
  TestContext(const TestContext&) = delete;
  TestContext& operator=(const TestContext&) = delete;
};

}  // namespace qm::test
