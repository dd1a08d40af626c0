// State of the cross-reference resolver that outlives one word: the scope stack, the
// last lookup result, the name indexes of the resolver and the display list of the
// hypertext view with its style table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "xref/display_ref.h"
#include "xref/name_ids.h"

namespace qm {

enum ScopeKind : std::uint8_t {
  kGlobalScope = 0,
  kModuleScope = 1,      // index: a file
  kProcedureScope = 2,   // index: a procedure
  kWithPlaceholder = 4,  // a With block whose object is not resolved yet
  kMemberScope = 5,      // index: the owner file; only memberName resolves in it
};

struct ScopeEntry {
  int index = 0;
  std::uint8_t kind = kGlobalScope;
  int firstProc = 0;  // module scopes: the file's procedures after its declarations
  int lastProc = 0;
  bool temporary = false;  // stands for one qualifier; removed after the next lookup
  bool isWith = false;     // opened by With: only words beginning with "." resolve here
  std::string memberName;  // member scopes only
  std::uint8_t memberOwnerKind = kModuleScope;
};

// Entry 1 is the bottom; top is the index of the top entry (0 = empty).
struct ScopeStack {
  std::vector<ScopeEntry> entries = std::vector<ScopeEntry>(1);
  int top = 0;
};

enum LookupKind : std::uint8_t {
  kNotFound = 0,
  kOtherFileProcedure = 1,  // outside the current file, or found in the global index
  kFileName = 2,
  kNonLocalIdent = 3,
  kSameFileProcedure = 4,
  kLocalIdent = 5,
};

struct LookupResult {
  std::uint8_t kind = kNotFound;
  int procIndex = 0;
  int identIndex = 0;
  int fileIndex = 0;
};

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
  ScopedIdMap firstLocalInProc;  // (proc, id) -> first local of the procedure
  std::vector<int> localNameId;  // by local index: its name's id
  ScopedIdMap userControlOfControl;  // (form file, id) -> the user control a control is
  // (file, id) -> 1 + position in procLists of the file's procedures of that name
  // (after its declarations section, within the run of procedures that share its path).
  ScopedIdMap procListOf;
  std::vector<std::vector<int>> procLists;
  std::vector<int> firstProcOfFile;  // the module scope's range; last < first when empty
  std::vector<int> lastProcOfFile;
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
  ScopeStack scopes;
  LookupResult lookup;
  XrefIndexes indexes;

  // The hypertext view's side: what the next display list is built with, and the list.
  std::array<HypertextStyle, 10> styles = kDefaultHypertextStyles;
  bool strikeOutDead = true;
  std::string highlightName;  // set by the view; cleared by ListProcedureReferences
  DisplayList display;
};

}  // namespace qm
