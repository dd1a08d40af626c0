// One finding: an item of the problem, needless-globals or DLL report with its rule,
// message and place, as the machine-readable outputs write it.
#pragma once

#include <string>
#include <vector>

#include "findings/finding_list.h"
#include "findings/rules.h"
#include "platform/code_page.h"

namespace qm {

enum class BaselineState { kNone, kNew, kUnchanged, kAbsent };

struct Finding {
  RuleId rule = RuleId::kDeadProcedure;
  std::string message;     // in the project's code page, as its names are
  int file = 0;            // file-table index; 0 = the project file itself
  int line = 1;            // 1-based line of the file
  // The line counts the code lines after a form's or class's header, as the tables do,
  // until the source is read and it becomes the file's own line number.
  bool lineInCode = true;
  std::string module;      // display name of the file; empty for the project
  std::string procedure;   // procedure title; empty at module level
  std::string identifier;  // the variable, constant, parameter or event; empty otherwise
  std::string fingerprint; // stable across edits elsewhere in the file: no line in it
  // Where the file is on this machine, as the outputs show it; empty for a finding of the
  // file table, whose set holds the paths (FindingSet::HostPathOf).
  std::string hostPath;
  bool suppressed = false; // by a "quillmap: ignore" comment in the source
  BaselineState baseline = BaselineState::kNone;
};

// The findings of one run and what the outputs need around them.
struct FindingSet {
  FindingList findings;           // file-table order, then line
  std::vector<Finding> absent;    // baseline entries that are no longer found, with host paths
  std::vector<std::string> hostPaths;  // of the file table's files by index (0: the project file)
  std::string projectFolder;      // host path of the folder holding the project file
  std::string projectName;        // host path of the project file
  CodePage codePage;              // of the messages and names

  // Where a finding's file is: its own host path, else that of its file of the table (the
  // project file's for an index outside it).
  const std::string& HostPathOf(const Finding& f) const {
    if (!f.hostPath.empty() || hostPaths.empty()) return f.hostPath;
    const bool inTable = f.file >= 1 && static_cast<size_t>(f.file) < hostPaths.size();
    return hostPaths[inTable ? static_cast<size_t>(f.file) : 0];
  }
};

}  // namespace qm
