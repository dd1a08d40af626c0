// What one analysis keeps between its steps so that it does not ask the file system
// twice: the bytes each source file had in phase 1 (phase 2 scans the same text), and
// where each library named by a Declare statement was found; and the names of the
// records entered, interned while phase 1 waits for its files.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/symbol_index.h"
#include "model/xref_state.h"

namespace qm {

class SourcePrefetch;

struct AnalysisCache {
  // The phase-1 loop's reader of the files ahead; null when files are read as parsed.
  SourcePrefetch* prefetch = nullptr;
  // By file index; a file that was not read in phase 1 has no entry.
  std::vector<std::optional<std::string>> sourceBytes;
  // Library name as written (upper case) -> the path it resolved to.
  std::unordered_map<std::string, std::string> libraryPaths;
  // Events among the non-local identifiers 1..through: the window's statistics after
  // each file count only the identifiers that file added.
  struct EventsCounted {
    int through = 0;
    long long events = 0;
  } eventsCounted;
  // The names and the type names of the records entered so far, for the steps after
  // phase 1's file loop.
  TableNames tableNames;
  TypeNames typeNames;

  void Clear() { *this = AnalysisCache{}; }
  void KeepSource(int fileIndex, std::string bytes) {
    if (fileIndex < 0) return;
    if (sourceBytes.size() <= static_cast<size_t>(fileIndex)) sourceBytes.resize(fileIndex + 1);
    sourceBytes[static_cast<size_t>(fileIndex)] = std::move(bytes);
  }
  // The kept bytes of a file, left in place; null when none were kept.
  const std::string* KeptSource(int fileIndex) const {
    if (fileIndex < 0 || static_cast<size_t>(fileIndex) >= sourceBytes.size()) return nullptr;
    const std::optional<std::string>& bytes = sourceBytes[static_cast<size_t>(fileIndex)];
    return bytes ? &*bytes : nullptr;
  }
  // The kept bytes of a file, handed over once; nullopt when none were kept.
  std::optional<std::string> TakeSource(int fileIndex) {
    if (fileIndex < 0 || static_cast<size_t>(fileIndex) >= sourceBytes.size()) return std::nullopt;
    std::optional<std::string> bytes = std::move(sourceBytes[static_cast<size_t>(fileIndex)]);
    sourceBytes[static_cast<size_t>(fileIndex)].reset();
    return bytes;
  }
};

}  // namespace qm
