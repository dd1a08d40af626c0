// The sorted global indexes: the quicksorts that order them and the power-of-two binary
// searches over them. Which of two same-named entries a search finds depends on both.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/context.h"

namespace qm {

// Rebuilds the global identifier index from the global non-local identifiers, sorted.
void SortGlobalIdents(Context& ctx);
// Sorts entries lo..hi of a table of identifier records by Name (median-of-three
// quicksort); also used by the reports on copies of the identifier tables.
void SortIdentRecords(Table<IdentRecord>& table, int lo, int hi);
// Sorts the global procedure index by Name, letting events run at every partition.
void SortGlobalProcs(Context& ctx);

// The non-local index (SelfIndex) of a global identifier named name; 0 when not found.
int FindGlobalIdentifier(const Context& ctx, std::string_view name);
// The procedure index of an entry of the global procedure index; 0 when not found.
int FindGlobalProcedure(const Context& ctx, std::string_view name);

// FindGlobalProcedure and FindGlobalIdentifier for many names, with the same answers:
// the indexes' names are folded once, so that a step of a search compares bytes. Valid
// while the indexes stay as they are.
class GlobalIndexSearches {
 public:
  explicit GlobalIndexSearches(const Context& ctx);
  int Procedure(std::string_view name) const;
  int Identifier(std::string_view name) const;

 private:
  struct Folded {
    std::string texts;              // every entry's name folded, one after another
    std::vector<size_t> starts;     // entry k's text: texts[starts[k], starts[k + 1])
    std::vector<size_t> trimmed;    // entry k's name without its trailing blanks: its length
    std::vector<std::uint64_t> prefixes;  // entry k's first eight bytes, blank-padded
  };
  template <typename Index>
  static Folded FoldIndex(const Index& index);
  int Search(const Folded& index, std::string_view name) const;

  const Context& ctx_;
  Folded procs_;
  Folded idents_;
  mutable std::string folded_;  // the name searched for, folded
};

}  // namespace qm
