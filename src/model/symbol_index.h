// Lookup indexes over the identifier tables. Each answers exactly what a scan of the
// table from index 1 upwards answers: the first entry of a name in a file, in a
// procedure, or among the globals. They catch up with the tables on every lookup, so
// records appended by any code are found; ResetSymbolTables empties them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qm {

struct SymbolIndexHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Keys are the folded (lower-case) trimmed name, followed for scoped maps by the four
// bytes of the file or procedure index. Values are table indexes.
using SymbolKeyMap = std::unordered_map<std::string, int, SymbolIndexHash, std::equal_to<>>;

struct SymbolIndex {
  int identsIndexed = 0;  // entries 1..identsIndexed of the non-local table are in the maps
  int localsIndexed = 0;  // entries 1..localsIndexed of the local table
  SymbolKeyMap firstGlobalByName;  // first non-local entry with IsGlobal
  SymbolKeyMap firstInFile;        // first non-local entry with that FileIndex
  SymbolKeyMap firstInProc;        // first local entry with that ProcIndex
  std::string scratch;             // key buffer reused by lookups

  void Clear() { *this = SymbolIndex{}; }
};

}  // namespace qm
