// What a baseline holds, for the files that read it and those that mark a run against
// it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "findings/baseline.h"

namespace qm {

// Where a baseline's items are kept until they are made into findings: the document
// they were read from, or the text they are in, each read again on its own.
class EntrySource {
 public:
  virtual ~EntrySource() = default;
  // The items as findings, those of unknown rules left out.
  virtual std::vector<Finding> Make(const std::vector<size_t>& items, const std::string& folder,
                                    const CodePage& codePage) const = 0;
};

// Every fingerprint of a baseline, and its items, which its source keeps.
struct Baseline::Impl {
  struct Entry {
    std::string_view fingerprint;  // in fingerprintText
    size_t first;                  // the first entry with the same fingerprint
    size_t item;                   // in source
  };
  std::string fingerprintText;  // every item's fingerprint, one after another
  std::vector<Entry> entries;   // in the file's order
  std::unordered_map<std::string_view, size_t> firstWith;  // each fingerprint's first entry

  std::unique_ptr<EntrySource> source;

  // The entries whose first entry is not found (all of them without found).
  std::vector<Finding> Make(const std::vector<char>* found, const std::string& folder,
                            const CodePage& codePage) const {
    std::vector<size_t> items;
    for (const Entry& entry : entries)
      if (!found || !(*found)[entry.first]) items.push_back(entry.item);
    return source->Make(items, folder, codePage);
  }
};

}  // namespace qm
