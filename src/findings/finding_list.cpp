#include "findings/finding_list.h"

#include <algorithm>
#include <utility>

#include "findings/finding.h"

namespace qm {

FindingList::FindingList(const FindingList& other) { *this = other; }

FindingList& FindingList::operator=(const FindingList& other) {
  if (this == &other) return *this;
  Block copy;
  copy.reserve(other.size());
  for (const Finding& f : other) copy.push_back(f);
  clear();
  AddBlock(std::move(copy));
  return *this;
}

void FindingList::push_back(Finding f) {
  // A block that is full gets no more: growing it would move the findings the index
  // points at.
  if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity()) {
    Block block;
    block.reserve(std::max<size_t>(16, size()));
    blocks_.push_back(std::move(block));
  }
  Block& last = blocks_.back();
  last.push_back(std::move(f));
  index_.push_back(&last.back());
}

void FindingList::AddBlock(Block block) {
  if (block.empty()) return;
  for (Finding& f : block) index_.push_back(&f);
  blocks_.push_back(std::move(block));  // the findings stay in the block's own memory
}

void FindingList::clear() {
  index_.clear();
  blocks_.clear();
}

}  // namespace qm
