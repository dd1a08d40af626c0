#include "analysis/file_parses_ahead.h"

#include <algorithm>
#include <string>

#include "model/gauge.h"
#include "platform/event_pump.h"
#include "project/file_table.h"

namespace qm {

namespace {

// The file system's detached reader (detached then set), else (a file system that has
// none, or a file that is not there) the file read here and now.
std::function<ReadResult()> ReaderOf(FileSystem* fs, const std::string& name, bool& detached) {
  detached = false;
  if (!fs) return [] { return ReadResult{}; };
  if (std::function<ReadResult()> reader = fs->DetachedReader(name)) {
    detached = true;
    return reader;
  }
  return [read = fs->ReadFile(name)] { return read; };
}

// Copying a large project's records and finding each file on the disk takes a while:
// the window handles events in it.
FileParsesAhead::Inputs InputsOf(Context& ctx, int fileCount) {
  FileParsesAhead::Inputs inputs;
  inputs.project = ctx.project;
  inputs.project.MisreadFiles.clear();  // the file loop adds to the context's own list
  inputs.codePage = ctx.run.codePage;
  inputs.files.resize(static_cast<size_t>(fileCount) + 1);
  inputs.readers.resize(static_cast<size_t>(fileCount) + 1);
  inputs.detached.resize(static_cast<size_t>(fileCount) + 1);
  for (int i = 1; i <= fileCount; ++i) {
    PumpEvents(ctx);
    const FileRecord& file = ctx.files[i];
    inputs.files[static_cast<size_t>(i)] = file;
    if (IsBasicFileName(file.Name, ctx.run.codePage)) {
      bool detached = false;
      inputs.readers[static_cast<size_t>(i)] = ReaderOf(ctx.svc.fs, file.Name, detached);
      inputs.detached[static_cast<size_t>(i)] = detached;
    }
  }
  return inputs;
}

}  // namespace

FileParsesAhead::FileParsesAhead(Context& ctx, int fileCount, int threads)
    : inputs_(InputsOf(ctx, fileCount)),
      work_(fileCount, threads, [this](int i) {
        const size_t at = static_cast<size_t>(i);
        // A stopped analysis's files end after the line their workers are at.
        const FileWorkControl control{nullptr, nullptr, &abandoned_};
        return ParseFileApart(inputs_.project, inputs_.codePage, inputs_.files[at], inputs_.readers[at],
                              control);
      }) {
  if (HandlesEvents(ctx.svc.events)) {
    work_.WhileWaiting([&ctx] { PumpEvents(ctx); });
    work_.PrepareHereWhen([this](int i) { return inputs_.files[static_cast<size_t>(i)].QuickToPrepare(); });
  }
}

}  // namespace qm
