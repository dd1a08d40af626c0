#include "reports/report_comment_block.h"

#include <optional>
#include <string>
#include <string_view>

#include "parser/lexical.h"
#include "parser/version5_declarations.h"
#include "platform/ansi_text.h"
#include "project/source_reader.h"

namespace qm {

namespace {

bool IsCodeLine(std::string_view line) {
  std::string_view t = TrimBlanksAndTabs(line);
  if (t.empty() || t.front() == '\'') return false;
  constexpr std::string_view kAttribute = "attribute ";
  return !(t.size() >= kAttribute.size() && TextEquals(t.substr(0, kAttribute.size()), kAttribute));
}

}  // namespace

CommentSource::CommentSource() = default;
CommentSource::~CommentSource() = default;

void CommentSource::ReadAhead(FileSystem& fs, const std::vector<SourcePrefetch::File>& files) {
  ahead_.reset();  // one reading thread at a time
  if (!files.empty()) ahead_ = std::make_unique<SourcePrefetch>(fs, files);
}

SourceReader* CommentSource::Reader(const Context& ctx, int fileIndex) {
  if (fileIndex != fileIndex_) {
    fileIndex_ = fileIndex;
    const std::string& name = ctx.files[fileIndex].Name;
    std::optional<ReadResult> readAhead = ahead_ ? ahead_->Take(fileIndex, name) : std::nullopt;
    ReadResult file = readAhead ? std::move(*readAhead) : ctx.svc.fs->ReadFile(name);
    ok_ = file.ok;
    reader_ = SourceReader(ok_ ? std::move(file.bytes) : std::string());
  }
  return ok_ ? &reader_ : nullptr;
}

void ReportCommentBlock(const Context& ctx, ReportWriter& w, int procIndex, std::int64_t startPos,
                        CommentSource* source) {
  if (procIndex < 1 || procIndex > ctx.ProcCount()) return;
  const ProcRecord& proc = ctx.procs[procIndex];
  if (proc.IsDeclare) {
    int d = DeclareOfProcedure(ctx, procIndex);
    w.SetLineKind(2);
    w.ReportBoldLine(d ? TrimBlanksAndTabs(ctx.declares[d].DeclText) : std::string_view{});
    w.ReportLine("");
    w.SetLineKind(0);
    return;
  }
  w.SetLineKind(1);
  if (proc.FileIndex >= 1 && proc.FileIndex <= ctx.FileCount() && ctx.svc.fs) {
    CommentSource once;
    if (SourceReader* found = (source ? source : &once)->Reader(ctx, proc.FileIndex)) {
      SourceReader& reader = *found;
      reader.Seek(startPos);
      const int codeLinesAllowed = proc.IsDeclarations ? 0 : 1;
      int codeLinesPrinted = 0;
      // Visual Basic 5/6 continues a line that ends in " _": a header with all its lines,
      // a comment over the lines it is continued over, whatever they look like.
      const bool version5 = ctx.project.VbVersion >= 5;
      bool continuesComment = false;
      bool continuesHeader = false;
      std::string line;
      while (reader.ReadLine(line)) {
        const std::string_view trimmed = TrimLine(line);
        if (continuesHeader) {
          w.SetLineKind(2);
          w.ReportBoldLine(line);
          w.SetLineKind(1);
          continuesHeader = ContinuesOnNextLine(trimmed);
          continue;
        }
        if (continuesComment || !IsCodeLine(line)) {
          w.ReportLine(line);
          continuesComment = version5 && (continuesComment ? ContinuesOnNextLine(trimmed)
                                                           : CommentContinuesOnNextLine(trimmed));
          continue;
        }
        if (codeLinesPrinted == codeLinesAllowed) break;
        w.SetLineKind(2);
        w.ReportBoldLine(line);
        w.SetLineKind(1);
        ++codeLinesPrinted;
        continuesHeader = version5 && ContinuesOnNextLine(trimmed);
      }
    }
  }
  w.SetLineKind(0);
}

}  // namespace qm
