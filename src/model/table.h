// A table of the analysis indexed from 1, as the design numbers its entries: index 0
// names no entry, so 0 can stand for "none" in every record that points into a table.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace qm {

template <typename T>
class Table {
 public:
  int Count() const { return static_cast<int>(items_.size()) - 1; }
  // Entries 1..Count().
  T& operator[](int i) { return items_[static_cast<size_t>(i)]; }
  const T& operator[](int i) const { return items_[static_cast<size_t>(i)]; }
  T& Last() { return items_.back(); }
  const T& Last() const { return items_.back(); }

  // Adds an entry after the last; its index is the new Count().
  T& Append() { return items_.emplace_back(); }
  T& Append(const T& item) { return items_.emplace_back(item); }
  T& Append(T&& item) { return items_.emplace_back(std::move(item)); }
  // Adds the entries first..last after the last, in order.
  template <typename It>
  void Append(It first, It last) {
    items_.insert(items_.end(), first, last);
  }
  // Empties the table.
  void Clear() { items_.assign(1, T{}); }
  // Keeps the first count entries, or adds empty ones up to count.
  void Resize(int count) { items_.resize(static_cast<size_t>(count) + 1); }
  // Room for count entries without moving them.
  void Reserve(int count) { items_.reserve(static_cast<size_t>(count) + 1); }
  // How many entries fit before the table moves to a larger block.
  int Capacity() const { return static_cast<int>(items_.capacity()) - 1; }

  // The entries 1..Count() in order, for range loops and the standard algorithms.
  T* begin() { return items_.data() + 1; }
  T* end() { return items_.data() + items_.size(); }
  const T* begin() const { return items_.data() + 1; }
  const T* end() const { return items_.data() + items_.size(); }

 private:
  std::vector<T> items_ = std::vector<T>(1);
};

}  // namespace qm
