/*
 * Collects the report in the shared display buffer, which Begin empties, and builds the whole
 * document only in End.
 */
#include "output/write_target.h"

#include "output/write_file.h"
#include "model/context.h"

namespace qm {

ReportTarget::Opening WriteTarget::Begin(std::string*) {
  s_.displayBuffer.clear();
  return Opening::Opened;
}

bool WriteTarget::End() {
  std::string_view text = s_.displayBuffer;
  if (join_) {
    // A changed file name starts a new joined text; otherwise each End writes all the joined
    // reports so far again.
    if (joinedFile_ != s_.choices.outputFileName) joinedText_.clear();
    joinedFile_ = s_.choices.outputFileName;
    joinedText_ += s_.displayBuffer;
    text = joinedText_;
  }
  if (s_.stream) {
    *s_.stream << BuildWriteDocument(text);
    return true;
  }
  std::string error;
  if (WriteWriteFile(*s_.ctx.svc.fs, s_.choices.outputFileName, text, &error)) return true;
  s_.Warn(kWriteFailedMessage, error);
  return false;
}

void WriteTarget::Line(std::string_view text) { s_.BufferLine(text); }

void WriteTarget::Pair(std::string_view label, std::string_view value) { s_.BufferPair(label, value); }

}  // namespace qm
