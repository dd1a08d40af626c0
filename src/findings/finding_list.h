// The findings of a run in order, kept in the blocks they were made in: a large run's
// findings are made in parts on several threads, and are never moved into one array.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace qm {

struct Finding;

class FindingList {
 public:
  // The findings of one part; a block added is never moved, so its findings stay where
  // they are.
  using Block = std::vector<Finding>;

  FindingList() = default;
  FindingList(const FindingList& other);
  FindingList& operator=(const FindingList& other);
  FindingList(FindingList&&) noexcept = default;
  FindingList& operator=(FindingList&&) noexcept = default;

  size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }
  // Index 0-based, in the order the findings were added. Reads only the finding's own
  // slot of the index: another thread may add blocks meanwhile (see ReserveIndex).
  Finding& operator[](size_t i) { return *index_[i]; }
  const Finding& operator[](size_t i) const { return *index_[i]; }
  Finding& back() { return *index_.back(); }

  void push_back(Finding f);
  // Appends the block's findings without moving them.
  void AddBlock(Block block);
  // Room for count findings in all, so that adding blocks up to it moves nothing that a
  // reader on another thread may be reading.
  void ReserveIndex(size_t count) { index_.reserve(count); }
  void clear();

  template <typename Finding_>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Finding;
    using difference_type = std::ptrdiff_t;
    using pointer = Finding_*;
    using reference = Finding_&;

    Iterator() = default;
    explicit Iterator(Finding* const* at) : at_(at) {}
    reference operator*() const { return **at_; }
    pointer operator->() const { return *at_; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator was = *this;
      ++at_;
      return was;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    friend class FindingList;
    Finding* const* at_ = nullptr;
  };
  Iterator<Finding> begin() { return Iterator<Finding>(index_.data()); }
  Iterator<Finding> end() { return Iterator<Finding>(index_.data() + index_.size()); }
  Iterator<const Finding> begin() const { return Iterator<const Finding>(index_.data()); }
  Iterator<const Finding> end() const { return Iterator<const Finding>(index_.data() + index_.size()); }
  // Takes the finding out of the list; those after it move up one place.
  void erase(Iterator<Finding> at) { index_.erase(index_.begin() + (at.at_ - index_.data())); }

 private:
  std::vector<Block> blocks_;
  std::vector<Finding*> index_;  // every finding of the blocks, in order
};

}  // namespace qm
