// Lookup indexes over the identifier tables. Each answers exactly what a scan of the
// table from index 1 upwards answers: the first entry of a name in a file, in a
// procedure, or among the globals. They catch up with the tables on every lookup, so
// records appended by any code are found; ResetSymbolTables empties them.
#pragma once

#include <string>
#include <vector>

#include "model/name_ids.h"

namespace qm {

// Names are interned folded (lower case) and trimmed; the maps hold table indexes by
// name id. A project's merge looks a parameter up for every one it enters, and slots of
// ids stay in the cache where a map of strings allocated a node for each entry.
struct SymbolIndex {
  int identsIndexed = 0;  // entries 1..identsIndexed of the non-local table are in the maps
  int localsIndexed = 0;  // entries 1..localsIndexed of the local table
  NameIds names;                   // the folded names of the entries indexed
  std::vector<int> firstGlobalOf;  // by name id: the first non-local entry with IsGlobal
  ScopedIdMap firstInFile;         // (FileIndex, name id): the first non-local entry
  ScopedIdMap firstInProc;         // (ProcIndex, name id): the first local entry
  std::string scratch;             // key buffer reused by lookups

  void Clear() { *this = SymbolIndex{}; }
};

// The type names of the first idents and locals records of the tables, folded and
// trimmed, interned as the files were entered: tying the identifiers to the modules
// their types name after phase 1 then looks each record's type up by id.
struct TypeNames {
  NameIds names;
  std::vector<int> identTypeId = {0};  // by table index; 0: no type written
  std::vector<int> localTypeId = {0};
  int idents = 0;
  int locals = 0;
};

}  // namespace qm
