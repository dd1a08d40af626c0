// What the procedure and file details windows show beyond their report lists: the
// procedure's caption, status texts, callers, callees and history row, and the file's
// controls and dependencies. Rows are tab-separated texts with a record index.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/context.h"
#include "reports/detail_lists.h"

namespace qm {

// --- Procedure details ---
// "Event: Form_Load", "DLL Function: GetTickCount", "Sub: Main", or the section's name.
std::string ProcDetailsCaption(const Context& ctx, int procIndex, const ProcRecord& proc);
// The Dead and Complexity texts: "Wait..." until the analysis is complete.
struct ProcStatusTexts {
  std::string dead;
  std::string complexity;
};
ProcStatusTexts ProcDetailsStatus(const Context& ctx, int procIndex);
// "N/A" for a Declare'd procedure, else the line count.
std::string ProcCodeLinesText(const ProcRecord& proc);
// One caller or callee row of procedure cur: title, type, and q's file when it is not
// cur's file.
ListRow ProcRelationItem(const Context& ctx, int cur, int q);
std::vector<ListRow> CalleeItems(const Context& ctx, int cur);
std::vector<ListRow> CallerItems(const Context& ctx, int cur);
// The history row of a procedure: title, TAB, its file's name.
std::string ProcHistoryText(const Context& ctx, int procIndex);
// The procedure's header line as written: the file's header skipped, then line
// StartLine. Empty with error set when the file cannot be read.
std::string ProcDeclarationLine(Context& ctx, const ProcRecord& proc, std::string* error);

// --- File details ---
// The controls of a form below the form itself: indented by level, a control array
// once with its member count, its class and the number of its event procedures.
std::vector<ListRow> ControlItems(const Context& ctx, int fileIndex);
// The path of a file of the table as the windows show it: on disk as the host spells it,
// else the DOS path the project names; "" for no such file.
std::string FilePathForPerson(const Context& ctx, int fileIndex);
// The name with extension of that path: "frmMain.frx" for the file on disk.
std::string FileNameForPerson(const Context& ctx, int fileIndex);
// The same for many rows: each file asked of the disk once, each folder listed once.
class FileNamesForPerson {
 public:
  explicit FileNamesForPerson(const Context& ctx);
  const std::string& Of(int fileIndex);

 private:
  const Context& ctx_;
  std::optional<FileSystemOperation> listings_;
  std::unordered_map<int, std::string> names_;
};
// Files the file calls (calls = true) or is called by, by name.
std::vector<ListRow> DependencyItems(const Context& ctx, int fileIndex, bool calls);

}  // namespace qm
