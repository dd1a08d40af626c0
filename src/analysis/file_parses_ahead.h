// Phase 1 on several threads: the files are parsed apart on worker threads, ahead of the
// file loop, which enters each parse into the tables in file order (EnterParsedFile).
#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "analysis/ordered_file_work.h"
#include "model/context.h"
#include "parser/parsed_file.h"

namespace qm {

class FileParsesAhead {
 public:
  // Takes all that the parses read of the context before the workers start.
  FileParsesAhead(Context& ctx, int fileCount, int threads);
  // The workers' parses end after their current line.
  ~FileParsesAhead() { abandoned_.store(true); }
  FileParsesAhead(const FileParsesAhead&) = delete;
  FileParsesAhead& operator=(const FileParsesAhead&) = delete;

  // Enters file i's parse into the tables (EnterParsedFile); what its parse threw is
  // thrown here. Entering a file again (a retry) parses it again, reading it anew.
  // While it waits for a worker, the context's window handles events.
  void Enter(Context& ctx, int fileIndex) {
    ParsedFile parsed = work_.Take(fileIndex);
    EnterParsedFile(ctx, fileIndex, parsed);
    work_.Discard(fileIndex, std::move(parsed));
  }

  // Keeps the readers that read a Basic file when called (not the bytes read before
  // the parses began) for later readers of the same files.
  void KeepReaders(SourceReaders& kept) const {
    for (size_t i = 1; i < inputs_.readers.size(); ++i)
      if (inputs_.detached[i]) kept.Keep(static_cast<int>(i), inputs_.files[i].Name, inputs_.readers[i]);
  }

  // What the parses read: the project data, the records of files 1..fileCount as they
  // stand before phase 1, and a reader of each Basic file that works on any thread.
  struct Inputs {
    ProjectInfo project;
    CodePage codePage;
    std::vector<FileRecord> files;                      // by file index
    std::vector<std::function<ReadResult()>> readers;  // by file index; empty: not Basic
    std::vector<bool> detached;  // by file index: the reader reads the file when called
  };

 private:
  const Inputs inputs_;
  std::atomic<bool> abandoned_{false};
  OrderedFileWork<ParsedFile> work_;  // last: its workers read inputs_ and abandoned_
};

}  // namespace qm
