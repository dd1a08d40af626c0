// How phase 1 read each source file on another thread, kept after it: an output that
// reads the same files again on threads of its own need not find every one of them on
// the disk again first, on the one thread the file system may be used on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace qm {

class SourceReaders {
 public:
  using Reader = std::function<ReadResult()>;

  // Keeps the reader of file index, found under the DOS name.
  void Keep(int fileIndex, const std::string& name, Reader reader) {
    if (fileIndex < 1 || !reader) return;
    if (entries_.size() <= static_cast<size_t>(fileIndex)) entries_.resize(static_cast<size_t>(fileIndex) + 1);
    entries_[static_cast<size_t>(fileIndex)] = {name, std::move(reader)};
  }
  // The reader kept for file index when it was found under this name, else nullptr (none
  // kept, or the table holds another file there now).
  const Reader* Find(int fileIndex, const std::string& name) const {
    if (fileIndex < 1 || static_cast<size_t>(fileIndex) >= entries_.size()) return nullptr;
    const Entry& e = entries_[static_cast<size_t>(fileIndex)];
    return e.reader && e.name == name ? &e.reader : nullptr;
  }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::string name;
    Reader reader;
  };
  std::vector<Entry> entries_;  // by file index
};

}  // namespace qm
