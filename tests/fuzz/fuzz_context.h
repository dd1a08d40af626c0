// What every fuzz target runs the engine in: an in-memory file tree holding the
// delivered keyword list, settings in memory, no window, and dialogs that treat an
// analysis error trap as the fault it is.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "app/main_view.h"
#include "platform/dialogs.h"
#include "platform/event_pump.h"
#include "project/context.h"
#include "project/open_project.h"
#include "support/memory_file_system.h"
#include "support/memory_settings.h"

namespace qm::fuzz {

// An exception that escapes an analysis step is a fault, not something to Abort: the
// run stops here so that libFuzzer keeps the input.
class TrapFailingDialogs final : public Dialogs {
 public:
  MessageAnswer MessageBox(const std::string& text, const std::string& title, MessageIcon,
                           MessageButtons buttons) override {
    if (buttons == MessageButtons::AbortRetryIgnore) {
      std::fprintf(stderr, "error trap: %s (%s)\n", text.c_str(), title.c_str());
      std::abort();
    }
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel
               ? MessageAnswer::Yes
               : MessageAnswer::Ok;
  }
  std::string OpenFile(const FileDialogRequest&) override { return ""; }
  std::string SaveFile(const FileDialogRequest&) override { return ""; }
};

inline std::string ReadSourceFile(const char* relative) {
  std::ifstream in(std::string(QUILLMAP_SOURCE_DIR "/") + relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct FuzzContext {
  test::MemoryFileSystem fs;
  test::MemorySettings settings;
  TrapFailingDialogs dialogs;
  NullEventPump events;
  MainView view;
  Context ctx;

  FuzzContext() {
    static const std::string keywords = ReadSourceFile("data/freqkeyw.txt");
    ctx.svc.fs = &fs;
    ctx.svc.settings = &settings;
    ctx.svc.dialogs = &dialogs;
    ctx.svc.events = &events;
    ctx.svc.view = &view;
    ctx.svc.programDir = "C:\\QUILLMAP";
    ctx.svc.writableDir = "C:\\QUILLMAP";
    ctx.svc.startDir = "C:\\";
    fs.AddFile("C:\\QUILLMAP\\freqkeyw.txt", keywords);
    ResetProject(ctx);
  }
  FuzzContext(const FuzzContext&) = delete;
  FuzzContext& operator=(const FuzzContext&) = delete;
};

inline std::string Bytes(const std::uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The extension a source file's text asks for: a class, a form or a module.
inline const char* SourceExtension(const std::string& text) {
  if (text.rfind("VERSION 1.0 CLASS", 0) == 0) return ".CLS";
  if (text.rfind("VERSION", 0) == 0) return ".FRM";
  return ".BAS";
}

}  // namespace qm::fuzz
