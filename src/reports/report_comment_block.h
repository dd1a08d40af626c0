// The comment block of a procedure in a report: its leading comments and header line
// read from the source, or the Declare statement of a DLL procedure.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/context.h"
#include "output/report_writer.h"
#include "parser/source_prefetch.h"
#include "project/source_reader.h"
#include "symbols/procedure_table.h"

namespace qm {

// The source file that comment blocks were last read from, kept for the next one: a
// report over many procedures reads each file once instead of once per procedure.
class CommentSource {
 public:
  CommentSource();
  ~CommentSource();
  CommentSource(const CommentSource&) = delete;
  CommentSource& operator=(const CommentSource&) = delete;

  // Reads these files on a second thread, in this order, ahead of the report that will
  // ask for them in it: the report writes one file's blocks while the next is read.
  void ReadAhead(FileSystem& fs, const std::vector<SourcePrefetch::File>& files);

  // A reader over the file of the table; the same one again for the same file; nullptr
  // when the file cannot be read.
  SourceReader* Reader(const Context& ctx, int fileIndex);

 private:
  int fileIndex_ = 0;  // 0 = none read yet
  bool ok_ = false;
  SourceReader reader_;
  std::unique_ptr<SourcePrefetch> ahead_;
};

// Prints what stands in the source from startPos (1-based) up to the procedure's first
// code line: comments and attributes as comment lines, the header in bold. A declarations
// section prints no code line. A file that cannot be read prints nothing. The file is
// read through source when given, else read anew.
void ReportCommentBlock(const Context& ctx, ReportWriter& w, int procIndex, std::int64_t startPos,
                        CommentSource* source = nullptr);

}  // namespace qm
