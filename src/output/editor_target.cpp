/*
 * Finishes the report in the file target picked by the chosen type, then opens the written file
 * for the user.
 */
#include "output/editor_target.h"

#include "output/word_dde.h"
#include "output/editor_launch.h"

namespace qm {

ReportTarget& EditorTarget::File() const {
  switch (s_.choices.fileType) {
    case kFileWrite: return write_;
    case kFileRichText: return richText_;
    default: return text_;
  }
}

bool EditorTarget::End() {
  const bool delivered = File().End();
  if (delivered && !s_.stream) {
    const std::string& path = s_.choices.outputFileName;
    // LaunchEditor is also the fallback when OpenInWord returns false.
    if (!s_.choices.useWordStyles || !OpenInWord(s_.ctx, path)) LaunchEditor(s_.ctx, path);
  }
  s_.SelectDisplayOption();
  return delivered;
}

}  // namespace qm
