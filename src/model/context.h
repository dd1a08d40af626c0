// The analysis context: every table of the open project and the services the engine
// uses. One context per program run; ResetProject empties its project tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/analysis_cache.h"
#include "model/file_parse_notes.h"
#include "model/file_record.h"
#include "model/ident_ref.h"
#include "model/main_view.h"
#include "model/project_info.h"
#include "model/records.h"
#include "model/source_readers.h"
#include "model/symbol_index.h"
#include "model/table.h"
#include "model/xref_state.h"
#include "platform/code_page.h"
#include "platform/date_time.h"
#include "platform/dialogs.h"
#include "platform/event_pump.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"

namespace qm {

class Printer;
class Clipboard;
class Shell;
class DdeClient;
class ProcessLauncher;

// Services the engine reports through. Not owned; they outlive the context.
struct Services {
  FileSystem* fs = nullptr;
  SettingsStore* settings = nullptr;
  Dialogs* dialogs = nullptr;
  EventPump* events = nullptr;
  MainView* view = nullptr;
  Printer* printer = nullptr;      // reports sent to the printer
  Clipboard* clipboard = nullptr;  // "&Copy" of the display windows
  Shell* shell = nullptr;          // starting editors and other programs
  DdeClient* dde = nullptr;        // handing report files to a word processor
  ProcessLauncher* launcher = nullptr;  // archivers, which run on their own
  // DOS path of the folder the programs and their delivered files (freqkeyw.txt) are in.
  std::string programDir;
  // DOS path of the folder where the program writes its own files (diagnostic lists,
  // temporary files): the program folder when writable, else the user's data folder.
  std::string writableDir;
  // DOS path of the directory the user started the program from.
  std::string startDir;
};

enum AnalysisStateValue : int { kPhase1NotFinished = 0, kPhase1Finished = 1, kAnalysisComplete = 2 };
// What reports and tools say in place of data a phase has not produced yet.
inline constexpr char kPhase1NotEndedLine[] = "Analysis phase 1 not ended yet";
inline constexpr char kPhase2NotEndedLine[] = "Analysis phase 2 not ended yet";

struct AnalysisStatus {
  int AnalysisState = kPhase1NotFinished;
  bool AnalysisRunning = false;
  bool StopRequested = false;
  bool Processed_OK = false;
  std::int64_t Gauge_MAX = 1;
  std::int64_t GAUGE_VALUE = 0;
  std::int64_t GaugeDrawn = 0;  // the value the view was last told by GaugeDraw
  DateTime StartTime;
  std::int64_t TotalSourceBytes = 0;
  std::int64_t TotalSourceLines = 0;
  std::string StepName;
  int SourceFilesShown = 0;  // counted up in SourceFiles as files are parsed
  int BinaryFilesShown = 0;  // counted up in BinaryFiles
};

// State that lives for the whole run of the program, not reset with a project.
struct RunState {
  bool localTableMessageShown = false;
  bool identRefMessageShown = false;  // once per project opened
  bool NoShell32 = false;  // start-up switch "/NOSHELL32": ShellExt starts nothing
  // The command line's --phases 1: stop after phase 1, to time it on its own.
  bool phaseOneOnly = false;
  // The code page the project's bytes are in ("Options" / "CodePage", --codepage):
  // how names become text for a person or for JSON, and match host file names.
  CodePage codePage;
  // Threads that prepare files for the analysis; 1 prepares each file on the analysing
  // thread itself. The results are the same either way.
  int threads = 1;
  std::string lastSaveFolder;  // DOS folder of the last file saved through a dialog
  std::vector<std::string> temporaryFiles;  // DOS paths deleted at exit (app/temp_files.h)
};

struct Context {
  Services svc;
  RunState run;

  ProjectInfo project;
  Table<FileRecord> files;
  Table<ProcRecord> procs;
  Table<IdentRecord> idents;           // non-local identifiers
  Table<IdentRecord> locals;           // procedure-level identifiers, at most 32767
  Table<IdentRecord> globalIdents;     // sorted copies of the global identifiers
  Table<PublicProcEntry> publicProcs;  // global procedure index, sorted after phase 1
  Table<DeclareRecord> declares;
  Table<ControlRecord> controls;
  Table<IdentRef> identRefs;      // at most 32767
  std::vector<std::string> frequentKeywords;  // sorted, at most 100
  // Name lookups over idents and locals; a cache that lookups bring up to date.
  mutable SymbolIndex symbolIndex;
  // The resolver's scope stack, name indexes and the hypertext display list.
  XrefState xref;

  AnalysisStatus status;
  AnalysisCache analysisCache;  // lives for one RunAnalysis
  // Filled in the context a single file is parsed in (parser/parsed_file.h).
  FileParseNotes parseNotes;
  // The readers phase 1 read the source files with on other threads, kept until the next
  // analysis for the outputs that read them again on theirs.
  SourceReaders sourceReaders;

  int FileCount() const { return files.Count(); }
  int ProcCount() const { return procs.Count(); }
};

}  // namespace qm
