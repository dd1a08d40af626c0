/*
 * Finds and prints the comment block of a procedure, with CommentSource supplying the file text.
 * ReadAhead takes the plan and, with several threads, cuts it into batches for workers. Text then
 * makes a file current, from a prepared batch, the prefetch or a read on the spot, and Lines gives
 * the blocks of that current file, so Text must come before Lines. Batches are taken in rising
 * order; files or blocks that depart from the plan are read or scanned when asked for.
 */
#include "reports/report_comment_block.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "analysis/ordered_file_work.h"
#include "platform/ansi_text.h"

namespace qm {

namespace {

// A batch of files goes to a worker once it holds this many source lines, or this many
// files: a few hundred batches for a large project, and the batches waiting to be
// printed stay a few megabytes.
constexpr std::int64_t kBatchLines = 4000;
constexpr size_t kBatchFiles = 16;

}  // namespace

CommentSource::CommentSource() = default;
CommentSource::~CommentSource() = default;

void CommentSource::ReadAhead(const Context& ctx, std::vector<File> files, int threads) {
  // The workers read plan_, readers_ and batchStarts_, so the old work is dropped before these
  // change. Setting fileIndex_ to 0 below makes the next Text call fetch its file afresh.
  work_.reset();  // one plan at a time
  prefetch_.reset();
  fileIndex_ = 0;
  prepared_ = nullptr;
  batch_ = 0;
  batchFiles_.clear();
  plan_ = std::move(files);
  version5_ = ctx.project.VbVersion >= 5;
  if (plan_.empty() || !ctx.svc.fs) return;
  if (threads <= 1) {
    std::vector<SourcePrefetch::File> names;
    for (const File& f : plan_) names.push_back({f.index, f.name});
    prefetch_ = std::make_unique<SourcePrefetch>(*ctx.svc.fs, names);
    return;
  }
  positionOf_.assign(static_cast<size_t>(ctx.FileCount()) + 1, 0);
  readers_.clear();
  batchStarts_.clear();
  std::int64_t batchLines = 0;
  for (size_t p = 0; p < plan_.size(); ++p) {
    const int index = plan_[p].index;
    if (index < 1 || index > ctx.FileCount()) {
      readers_.emplace_back();
      continue;
    }
    if (positionOf_[static_cast<size_t>(index)] == 0) positionOf_[static_cast<size_t>(index)] = p + 1;
    const SourceReaders::Reader* kept = ctx.sourceReaders.Find(index, plan_[p].name);
    readers_.push_back(kept ? *kept : ctx.svc.fs->DetachedReader(plan_[p].name));
    // The limits are tested before the file is added, so a batch may pass the line limit: with
    // files of 3000, 1500 and 200 lines the first two make a batch of 4500 and the third opens the
    // next. A file with no code lines counts as one line.
    if (batchStarts_.empty() || batchLines >= kBatchLines || p - batchStarts_.back() >= kBatchFiles) {
      batchStarts_.push_back(p);
      batchLines = 0;
    }
    batchLines += std::max<std::int64_t>(ctx.files[index].CodeLines, 1);
  }
  if (batchStarts_.empty()) return;
  // The end of the plan closes the last batch, so N batches have N + 1 entries. With starts 0 and
  // 16 and an end of 20, batch 2 covers positions 16 to 19.
  batchStarts_.push_back(plan_.size());
  work_ = std::make_unique<OrderedFileWork<Batch>>(static_cast<int>(batchStarts_.size()) - 1, threads,
                                                   [this](int batch) { return PrepareBatch(batch); });
}

CommentSource::Batch CommentSource::PrepareBatch(int batch) const {
  Batch files;
  const size_t from = batchStarts_[static_cast<size_t>(batch) - 1];
  const size_t to = batchStarts_[static_cast<size_t>(batch)];
  for (size_t p = from; p < to; ++p) files.push_back(Prepare(p));
  return files;
}

CommentSource::Prepared CommentSource::Prepare(size_t position) const {
  Prepared prepared;
  if (!readers_[position]) return prepared;
  try {
    prepared.file = readers_[position]();
    if (prepared.file.ok) {
      for (const Block& block : plan_[position].blocks) {
        FindCommentBlockLines(prepared.file.bytes, block.startPos, block.declarations, version5_,
                              prepared.lines);
        // One end is stored per block, even for a block without lines, so that ends stays parallel
        // to the planned blocks and Lines can cut out its share.
        prepared.ends.push_back(prepared.lines.size());
      }
    }
    prepared.attempted = true;
  } catch (const std::exception&) {
    // (out of memory for a huge file) Left to the report's own read, which reports it.
    prepared = Prepared{};
  }
  return prepared;
}

const CommentSource::Prepared* CommentSource::TakePrepared(int fileIndex) {
  if (!work_ || fileIndex < 1 || static_cast<size_t>(fileIndex) >= positionOf_.size()) return nullptr;
  const size_t position = positionOf_[static_cast<size_t>(fileIndex)];
  if (position == 0) return nullptr;
  // The batch that holds the position: batches are taken in order, so the report that
  // comes back to a file it has passed reads it itself.
  const auto next = std::upper_bound(batchStarts_.begin(), batchStarts_.end(), position - 1);
  // With batchStarts_ of 0, 16 and 20, a stored position of 17 means plan position 16. upper_bound
  // lands on entry 2, so the batch is 2, and the file is element 17 - 1 - 16 = 0 of it.
  const int batch = static_cast<int>(next - batchStarts_.begin());
  if (batch < batch_) return nullptr;
  if (batch > batch_) {
    // The batch given back holds the file that prepared_ may still point to. Text overwrites
    // prepared_ with the result of this call, and callers must be done with text and lines they
    // got from the earlier batch.
    if (batch_ != 0) work_->Discard(batch_, std::move(batchFiles_));
    batchFiles_ = work_->Take(batch);
    batch_ = batch;
  }
  const Prepared& prepared = batchFiles_[position - 1 - batchStarts_[static_cast<size_t>(batch) - 1]];
  return prepared.attempted && prepared.file.ok ? &prepared : nullptr;
}

void CommentSource::Hold(int fileIndex, ReadResult file) {
  readsFiles_ = false;
  fileIndex_ = fileIndex;
  prepared_ = nullptr;
  nextBlock_ = 0;
  ok_ = file.ok;
  text_ = ok_ ? std::move(file.bytes) : std::string();
}

const std::string* CommentSource::Text(const Context& ctx, int fileIndex) {
  if (fileIndex != fileIndex_) {
    if (!readsFiles_) return nullptr;
    fileIndex_ = fileIndex;
    nextBlock_ = 0;
    prepared_ = TakePrepared(fileIndex);
    if (prepared_) {
      ok_ = true;
      return &prepared_->file.bytes;
    }
    const std::string& name = ctx.files[fileIndex].Name;
    std::optional<ReadResult> readAhead =
        prefetch_ ? prefetch_->Take(fileIndex, name) : std::nullopt;
    ReadResult file = readAhead ? std::move(*readAhead) : ctx.svc.fs->ReadFile(name);
    // A failed read is remembered in ok_: asking again for the same file returns nullptr without
    // another try.
    ok_ = file.ok;
    text_ = ok_ ? std::move(file.bytes) : std::string();
  }
  if (!ok_) return nullptr;
  return prepared_ ? &prepared_->file.bytes : &text_;
}

std::span<const CommentBlockLine> CommentSource::Lines(const Block& block, bool version5) {
  if (prepared_ && version5 == version5_) {
    const size_t position = positionOf_[static_cast<size_t>(fileIndex_)] - 1;
    const std::vector<Block>& planned = plan_[position].blocks;
    if (nextBlock_ < planned.size() && planned[nextBlock_].proc == block.proc &&
        planned[nextBlock_].startPos == block.startPos &&
        planned[nextBlock_].declarations == block.declarations) {
      const size_t begin = nextBlock_ == 0 ? 0 : prepared_->ends[nextBlock_ - 1];
      const size_t end = prepared_->ends[nextBlock_];
      ++nextBlock_;
      return std::span<const CommentBlockLine>(prepared_->lines).subspan(begin, end - begin);
    }
  }
  // The span returned from here refers to scanned_ and holds until the next scan clears it.
  scanned_.clear();
  FindCommentBlockLines(prepared_ ? prepared_->file.bytes : text_, block.startPos,
                        block.declarations, version5, scanned_);
  return scanned_;
}

int CommentSource::DeclareOf(const Context& ctx, int procIndex) {
  if (!sharedDeclares_ && declares_.empty()) declares_ = DeclaresOfProcedures(ctx);
  const std::vector<int>& declares = sharedDeclares_ ? *sharedDeclares_ : declares_;
  if (procIndex < 1 || static_cast<size_t>(procIndex) >= declares.size()) return 0;
  return declares[static_cast<size_t>(procIndex)];
}

void ReportCommentBlock(const Context& ctx, ReportWriter& w, int procIndex, std::int64_t startPos,
                        CommentSource* source) {
  if (procIndex < 1 || procIndex > ctx.ProcCount()) return;
  const ProcRecord& proc = ctx.procs[procIndex];
  if (proc.IsDeclare) {
    // An index of 0 means that no Declare was found and prints an empty bold line. A source
    // answers from its table of all procedures, which pays off when many are reported.
    const int d = source ? source->DeclareOf(ctx, procIndex) : DeclareOfProcedure(ctx, procIndex);
    w.SetLineKind(2);
    w.ReportBoldLine(d ? TrimBlanksAndTabs(ctx.declares[d].DeclText) : std::string_view{});
    w.ReportLine("");
    w.SetLineKind(0);
    return;
  }
  w.SetLineKind(1);
  if (proc.FileIndex >= 1 && proc.FileIndex <= ctx.FileCount() && ctx.svc.fs) {
    CommentSource once;
    CommentSource& from = source ? *source : once;
    if (const std::string* text = from.Text(ctx, proc.FileIndex)) {
      const CommentSource::Block block{procIndex, startPos, proc.IsDeclarations};
      PrintCommentBlockLines(w, *text, from.Lines(block, ctx.project.VbVersion >= 5));
    }
  }
  w.SetLineKind(0);
}

}  // namespace qm
