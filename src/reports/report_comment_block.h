// The comment block of a procedure in a report: its leading comments and header line
// read from the source, or the Declare statement of a DLL procedure.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/context.h"
#include "output/report_writer.h"
#include "parser/source_prefetch.h"
#include "reports/comment_block_lines.h"
#include "symbols/procedure_table.h"

namespace qm {

template <typename Result>
class OrderedFileWork;

// The source files that comment blocks are read from, for a report over many
// procedures: each file is read once, the current one kept for its next blocks.
class CommentSource {
 public:
  // A block the report will print: the procedure and where its block starts (1-based).
  struct Block {
    int proc = 0;
    std::int64_t startPos = 0;
    bool declarations = false;
  };
  // A file the report will come to, with its blocks in the order they are printed.
  struct File {
    int index = 0;     // file table index
    std::string name;  // DOS path as in the file table
    std::vector<Block> blocks;
  };

  CommentSource();
  ~CommentSource();
  CommentSource(const CommentSource&) = delete;
  CommentSource& operator=(const CommentSource&) = delete;

  // The report will come to these files in this order. With threads > 1 they are read
  // and their blocks' lines found on worker threads, a few files ahead of the report;
  // else one second thread reads them ahead and the lines are found as they are asked
  // for. The files are read when the report is written, as a report reading them one
  // by one would read them.
  void ReadAhead(const Context& ctx, std::vector<File> files, int threads);

  // The text of the file of the table; nullptr when it cannot be read. The text stays
  // until another file is asked for.
  const std::string* Text(const Context& ctx, int fileIndex);

  // The lines of the block that starts at startPos of the file last asked for: found
  // ahead when the block was planned, else now.
  std::span<const CommentBlockLine> Lines(const Block& block, bool version5);

  // Holds this text of the file as read elsewhere and reads no file itself: a source
  // for the blocks of one file written on a thread apart, which must not use the file
  // system. Another file has no text.
  void Hold(int fileIndex, ReadResult file);

  // DeclareOfProcedure, from a table of all procedures made at the first call, or from
  // DeclaresOfProcedures made elsewhere and kept alive meanwhile.
  int DeclareOf(const Context& ctx, int procIndex);
  void ShareDeclares(const std::vector<int>* declares) { sharedDeclares_ = declares; }

 private:
  // A file read and its blocks' lines found on a worker.
  struct Prepared {
    bool attempted = false;  // false: no detached reader, or it threw: read it here
    ReadResult file;
    std::vector<CommentBlockLine> lines;
    std::vector<size_t> ends;  // by block of the plan: one past its last line
  };
  // Neighbouring files go to the workers together: waking a worker for every small
  // file took the report more time than the reading saved.
  using Batch = std::vector<Prepared>;
  Batch PrepareBatch(int batch) const;
  Prepared Prepare(size_t position) const;
  const Prepared* TakePrepared(int fileIndex);

  std::vector<File> plan_;
  std::vector<size_t> positionOf_;   // by file index: 1 + its position in plan_; 0: not in it
  std::vector<size_t> batchStarts_;  // position of each batch's first file, and the end
  std::vector<std::function<ReadResult()>> readers_;  // by position
  bool version5_ = false;

  int fileIndex_ = 0;          // 0 = none read yet
  const Prepared* prepared_ = nullptr;  // the current file's, when a worker prepared it
  size_t nextBlock_ = 0;       // the next planned block of the current file
  bool ok_ = false;
  std::string text_;           // the current file, when read here
  int batch_ = 0;              // the batch taken last (1-based), held in batchFiles_
  Batch batchFiles_;
  std::vector<CommentBlockLine> scanned_;
  bool readsFiles_ = true;
  std::vector<int> declares_;  // empty until the first DeclareOf
  const std::vector<int>* sharedDeclares_ = nullptr;
  std::unique_ptr<SourcePrefetch> prefetch_;
  std::unique_ptr<OrderedFileWork<Batch>> work_;  // last: its workers read the plan
};

// Prints what stands in the source from startPos (1-based) up to the procedure's first
// code line: comments and attributes as comment lines, the header in bold. A declarations
// section prints no code line. A file that cannot be read prints nothing. The file is
// read through source when given, else read anew.
void ReportCommentBlock(const Context& ctx, ReportWriter& w, int procIndex, std::int64_t startPos,
                        CommentSource* source = nullptr);

}  // namespace qm
