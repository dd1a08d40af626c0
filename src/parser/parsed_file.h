// One source file parsed apart from the project's other files, and entered into the
// project's tables afterwards. The parse reads nothing but its arguments, so files can
// be parsed on several threads at once; entering them one by one in file order gives
// every table, index, count, limit and message exactly as parsing them in turn would.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/context.h"
#include "model/file_work_control.h"

namespace qm {

struct ParsedFile {
  bool isBasic = false;
  bool readOk = false;
  std::string readError;  // the system's text when the read failed
  // The file's record as parsed; its table ranges (DeclProc, controls, identifiers)
  // point into the tables below, 0 where the parse added none.
  FileRecord file;
  // The file's own tables, indexed from 1; the file itself is file 1 in them.
  Table<ProcRecord> procs;
  Table<IdentRecord> idents;
  Table<IdentRecord> locals;
  Table<ControlRecord> controls;
  Table<PublicProcEntry> publicProcs;
  FileParseNotes notes;
  std::vector<std::string> misreadFiles;
  std::int64_t sourceLines = 0;
  std::int64_t sourceBytes = 0;
  // The file alone had more locals than the table holds in a project with limits.
  bool localTableFull = false;
  // The text phase 2 scans again; none for a binary or unread file.
  std::optional<std::string> text;
};

// Parses a file from the project data and the file's record as they stand before the
// file is parsed, its text in codePage; read gives the file's bytes and is called only
// for a Basic file. On the thread that runs the analysis, control keeps the program
// answering (events pumped between lines); a stop ends the file after the current line.
ParsedFile ParseFileApart(const ProjectInfo& project, const CodePage& codePage, const FileRecord& file,
                          const std::function<ReadResult()>& read,
                          const FileWorkControl& control = {});

// Enters the file's parse into the project's tables, after the files before it. A file
// that exists but could not be read is marked and thrown as a run-time error of the
// file ("NAME.BAS: Permission denied"), with nothing of it entered. The records move
// into the tables; what is left of parsed is the caller's to free.
void EnterParsedFile(Context& ctx, int fileIndex, ParsedFile& parsed);
inline void EnterParsedFile(Context& ctx, int fileIndex, ParsedFile&& parsed) {
  EnterParsedFile(ctx, fileIndex, parsed);
}

}  // namespace qm
