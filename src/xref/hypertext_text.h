// The text of one procedure as the hypertext view shows and copies it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/context.h"

namespace qm {

// Each tab replaced by 8 blanks, as the view's columns count.
std::string ExpandTabs(std::string_view line);

struct ProcedureLines {
  bool ok = true;
  std::string error;               // the system's text when the file cannot be read
  std::vector<std::string> lines;  // as stored, tabs not expanded
  int totalLines = 0;              // lines of the whole procedure (only when counted)
};

// From the procedure's start position up to the next procedure of the same file (or the
// file's end): the lines firstLine.. (1-based), at most maxLines of them (-1: all).
// With countAll the remaining lines are still counted into totalLines.
ProcedureLines ReadProcedureLines(Context& ctx, int file, int proc, int firstLine, int maxLines,
                                  bool countAll = false);

// "&Copy": the whole procedure, lines joined with CR LF.
std::string ProcedureTextForCopy(Context& ctx, int file, int proc, std::string* error);

}  // namespace qm
