// A 1-based list of table indexes that grows as it is written: the callees of a
// procedure, the files a file uses or is used by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qm {

// Holds only the slots written so far. Most procedures call a handful of others, and a
// full 51-slot array in every procedure record made the procedure table three times its
// size: copied at every growth and faulted in page by page on a large project.
// Unwritten slots read as 0, as in a fixed list.
class CalleeList {
 public:
  using value_type = std::int32_t;

  value_type& operator[](std::size_t slot) {
    if (slot >= slots_.size()) {
      if (slots_.empty()) slots_.reserve(4);  // slot 0 and the first callees
      slots_.resize(slot + 1);
    }
    return slots_[slot];
  }
  value_type operator[](std::size_t slot) const {
    return slot < slots_.size() ? slots_[slot] : 0;
  }

  // Slot 0 and every slot written so far (the used part starts at begin() + 1).
  std::size_t size() const { return slots_.size(); }
  auto begin() const { return slots_.begin(); }
  auto end() const { return slots_.end(); }

 private:
  std::vector<value_type> slots_;
};

}  // namespace qm
