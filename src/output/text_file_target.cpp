/*
 * Emits each report line as it stands, with no escaping or styling; End flushes the text and
 * returns false when nothing was open or the file had failed.
 */
#include "output/text_file_target.h"

namespace qm {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
}  // namespace

ReportTarget::Opening TextFileTarget::Begin(std::string* error) {
  if (!s_.StartFile(error)) return Opening::Failed;
  s_.fileOpen = true;
  return Opening::Opened;
}

bool TextFileTarget::End() {
  if (!s_.fileOpen) return false;
  s_.Flush();
  s_.fileOpen = false;
  return !s_.fileFailed;
}

void TextFileTarget::Line(std::string_view text) {
  s_.Emit(text);
  s_.Emit(kLineEnd);
}

void TextFileTarget::Pair(std::string_view label, std::string_view value) {
  s_.Emit(label);
  s_.Emit("\t");
  s_.Emit(value);
  s_.Emit(kLineEnd);
}

}  // namespace qm
