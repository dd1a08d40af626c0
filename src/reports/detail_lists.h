// What the procedure and file details windows show: their captions, status texts and
// the items of their lists, each item a tab-separated text with a record index.
#pragma once

#include <string>
#include <vector>

#include "project/context.h"

namespace qm {

// One list item: columns separated by TAB; data is the index of the procedure, file,
// identifier or control the item stands for, 0 for a message item.
struct ListItem {
  std::string text;
  int data = 0;
  bool operator==(const ListItem&) const = default;
};

// The file's name with extension, without its directory; empty for an invalid index.
std::string FileNameOnly(const Context& ctx, int fileIndex);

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
ListItem ProcRelationItem(const Context& ctx, int cur, int q);
std::vector<ListItem> CalleeItems(const Context& ctx, int cur);
std::vector<ListItem> CallerItems(const Context& ctx, int cur);
// The history row of a procedure: title, TAB, its file's name.
std::string ProcHistoryText(const Context& ctx, int procIndex);
// The procedure's header line as written: the file's header skipped, then line
// StartLine. Empty with error set when the file cannot be read.
std::string ProcDeclarationLine(Context& ctx, const ProcRecord& proc, std::string* error);

// --- File details ---
// The controls of a form below the form itself: indented by level, a control array
// once with its member count, its class and the number of its event procedures.
std::vector<ListItem> ControlItems(const Context& ctx, int fileIndex);
// Files the file calls (calls = true) or is called by, by name.
std::vector<ListItem> DependencyItems(const Context& ctx, int fileIndex, bool calls);
// The non-local identifiers declared in the file: name, declaration, status.
std::vector<ListItem> FileIdentItems(const Context& ctx, int fileIndex);
// The procedures of the file: name, type, lines, complexity, status.
std::vector<ListItem> FileProcItems(const Context& ctx, int fileIndex);

}  // namespace qm
