// Reads the project's source files on a second thread, ahead of the phase-1 loop that
// parses them: opening and reading the next files overlaps the parsing of this one.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_system.h"

namespace qm {

class SourcePrefetch {
 public:
  struct File {
    int index = 0;     // file table index
    std::string name;  // DOS path as in the file table
  };

  // Starts reading files, in the given order, through the readers the file system
  // hands out; files it has none for are left to the caller's own ReadFile.
  SourcePrefetch(FileSystem& fs, const std::vector<File>& files);
  ~SourcePrefetch();  // stops reading and waits for the thread
  SourcePrefetch(const SourcePrefetch&) = delete;
  SourcePrefetch& operator=(const SourcePrefetch&) = delete;

  // The successful read of file index under name, waiting for it when the thread has
  // not got there; nullopt when it was not read ahead, failed, or was handed out
  // before. Files of the list before this one that were never asked for are dropped,
  // since the loop has passed them.
  std::optional<ReadResult> Take(int index, const std::string& name);

 private:
  struct Item {
    std::string name;
    std::function<ReadResult()> reader;
    bool done = false;
    std::optional<ReadResult> result;
  };
  void ReadAll();

  // Reading stops this far ahead of the loop, so that a stopped analysis of a huge
  // project does not read it all first.
  static constexpr std::int64_t kMaxBytesAhead = 32 << 20;

  std::vector<Item> items_;
  std::vector<int> positionOf_;  // by file index; -1 when not in the list
  std::mutex mutex_;
  std::condition_variable changed_;
  // Items before this were handed out or dropped, except the last, which the loop may
  // be waiting for.
  size_t consumed_ = 0;
  std::int64_t bytesAhead_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace qm
