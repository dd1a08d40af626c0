// State of the cross-reference resolver that outlives one pass: the name indexes of the
// resolver, and the hypertext view's style table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/name_ids.h"

namespace qm {

// Name indexes that answer what the resolver's scans of the tables answer, built once
// per analysis from the finished phase-1 tables. Names are folded (lower-case) and
// trimmed, interned to ids; lists are in table order, so their first entry is the
// scan's first match.
struct XrefIndexes {
  bool built = false;
  // The table sizes and keywords they were built for.
  int fileCount = 0;
  int procCount = 0;
  int identCount = 0;
  int localCount = 0;
  int globalIdentCount = 0;
  int publicProcCount = 0;
  std::vector<std::string> frequentKeywords;

  // Every name a word could resolve to (procedures, identifiers, locals, module
  // names), and the frequent keywords as they are written: a word outside it is
  // settled without searching each scope.
  NameIds names;
  std::vector<std::uint8_t> nameFlags;  // by id: kKnownNameFlag, kFrequentKeywordFlag
  // By name id: the global search's answers and the first file of that module name.
  std::vector<int> globalProcOf;
  std::vector<int> globalIdentOf;
  std::vector<int> moduleFileOf;
  ScopedIdMap firstIdentInFile;  // (file, id) -> first non-local of the file
  ScopedIdMap firstLocalInProc;  // (proc, id) -> first local, of procedures with many locals
  std::vector<int> localNameId;  // by local index: its name's id
  // The record fields a lookup in a procedure reads for every word, copied: phase 2
  // writes the use counts of those records while its scans run, and sharing their cache
  // lines slows every thread.
  std::vector<int> localProc;       // by local index: its procedure
  std::vector<int> firstLocalOf;    // by procedure: its FirstLocal and LastLocal
  std::vector<int> lastLocalOf;
  ScopedIdMap userControlOfControl;  // (form file, id) -> the user control a control is
  // (file, id) -> number of the list of the file's procedures of that name (after its
  // declarations section, within the run of procedures that share its path). List n is
  // procListItems from procListStart[n - 1] up to procListStart[n].
  ScopedIdMap procListOf;
  std::vector<int> procListStart;
  std::vector<int> procListItems;
  std::vector<int> firstProcOfFile;  // the module scope's range; last < first when empty
  std::vector<int> lastProcOfFile;
};

// The names of the first procs, idents and locals records of the tables, interned as
// the files were entered (with the locals' procedures): the index build at the start
// of phase 2 then only interns those of the records that came after (the declared
// procedures) and the modules.
struct TableNames {
  NameIds names;
  std::vector<std::uint8_t> nameFlags;  // by id
  std::vector<int> procNameId = {0};    // by table index, each table's names' ids
  std::vector<int> identNameId = {0};
  std::vector<int> localNameId = {0};
  std::vector<int> localProc = {0};  // by local index: its ProcIndex
  int procs = 0;
  int idents = 0;
  int locals = 0;
};

inline constexpr std::uint8_t kKnownNameFlag = 1;
inline constexpr std::uint8_t kFrequentKeywordFlag = 2;

// One entry of the hypertext style table: a colour of the 16-colour palette and
// whether links of that entry are underlined.
struct HypertextStyle {
  std::uint8_t colorIndex = 0;
  bool underline = false;
};

// The entries' defaults, indexed by display kind (0 normal code .. 9).
inline constexpr std::array<HypertextStyle, 10> kDefaultHypertextStyles = {{
    {0, false}, {2, true}, {5, true}, {12, true}, {5, true},
    {2, true}, {3, false}, {12, false}, {6, false}, {0, false},
}};

struct XrefState {
  XrefIndexes indexes;

  // What the hypertext view's display lists are built with.
  std::array<HypertextStyle, 10> styles = kDefaultHypertextStyles;
  bool strikeOutDead = true;
};

}  // namespace qm
