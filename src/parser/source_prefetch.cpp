#include "parser/source_prefetch.h"

#include <algorithm>
#include <exception>

namespace qm {

SourcePrefetch::SourcePrefetch(FileSystem& fs, const std::vector<File>& files) {
  int maxIndex = 0;
  for (const File& f : files) maxIndex = std::max(maxIndex, f.index);
  positionOf_.assign(static_cast<size_t>(maxIndex) + 1, -1);
  for (const File& f : files) {
    if (f.index < 1 || positionOf_[static_cast<size_t>(f.index)] >= 0) continue;
    std::function<ReadResult()> reader = fs.DetachedReader(f.name);
    if (!reader) continue;
    positionOf_[static_cast<size_t>(f.index)] = static_cast<int>(items_.size());
    items_.push_back(Item{f.name, std::move(reader), false, std::nullopt});
  }
  if (!items_.empty()) thread_ = std::thread([this] { ReadAll(); });
}

SourcePrefetch::~SourcePrefetch() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SourcePrefetch::ReadAll() {
  for (size_t i = 0; i < items_.size(); ++i) {
    std::function<ReadResult()> reader;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // The item the loop waits for is item consumed_ - 1; the ones before it were
      // passed, and past the limit the thread reads nothing further ahead.
      changed_.wait(lock, [&] {
        return stopping_ || bytesAhead_ < kMaxBytesAhead || i + 1 <= consumed_;
      });
      if (stopping_) return;
      if (i + 1 < consumed_) {
        items_[i].done = true;
        continue;
      }
      reader = std::move(items_[i].reader);
    }
    ReadResult result;
    try {
      result = reader();
    } catch (const std::exception&) {
      // (out of memory for a huge file) Left to the loop, whose own read reports it.
      result = ReadResult{};
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      Item& item = items_[i];
      item.done = true;
      if (i + 1 >= consumed_ && result.ok) {
        bytesAhead_ += static_cast<std::int64_t>(result.bytes.size());
        item.result = std::move(result);
      }
    }
    changed_.notify_all();
  }
}

std::optional<ReadResult> SourcePrefetch::Take(int index, const std::string& name) {
  if (index < 1 || static_cast<size_t>(index) >= positionOf_.size()) return std::nullopt;
  const int position = positionOf_[static_cast<size_t>(index)];
  if (position < 0) return std::nullopt;
  const size_t at = static_cast<size_t>(position);
  std::optional<ReadResult> taken;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    if (at < consumed_) return std::nullopt;  // handed out or dropped before
    for (; consumed_ < at; ++consumed_) {
      Item& skipped = items_[consumed_];
      if (skipped.result) bytesAhead_ -= static_cast<std::int64_t>(skipped.result->bytes.size());
      skipped.result.reset();
    }
    consumed_ = at + 1;
    changed_.notify_all();  // the reader may be waiting for this item's turn or for room
    changed_.wait(lock, [&] { return items_[at].done; });
    if (items_[at].result) {
      bytesAhead_ -= static_cast<std::int64_t>(items_[at].result->bytes.size());
      taken = std::move(items_[at].result);
      items_[at].result.reset();
    }
  }
  changed_.notify_all();
  if (taken && items_[at].name != name) return std::nullopt;
  return taken;
}

}  // namespace qm
