// The lines of a procedure's comment block as they stand in its source text: what the
// reports print above a procedure's call sections.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "output/report_writer.h"

namespace qm {

// One line of a comment block, as an offset into the source text: a comment line, or a
// code line (the header, with the lines it is continued over) shown in bold.
struct CommentBlockLine {
  size_t start = 0;
  size_t length = 0;
  bool code = false;
};

// Appends the lines of the block that starts at startPos (1-based) of text: the lines
// before the procedure's first code line, that line, and the comments after it up to
// the next code line. A declarations section (declarations) takes no code line. With
// version5, a line that ends in " _" continues a header or a comment over the next one.
// Only reads text, so several threads may find blocks at once.
void FindCommentBlockLines(std::string_view text, std::int64_t startPos, bool declarations,
                           bool version5, std::vector<CommentBlockLine>& lines);

// Prints the lines in the comment look, the code lines in bold; the caller has set the
// comment line kind.
void PrintCommentBlockLines(ReportWriter& w, std::string_view text,
                            std::span<const CommentBlockLine> lines);

}  // namespace qm
